// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One cold measure per process: the fonts, the font caches and the font
// database are as a fresh start of the game finds them. Run it many times
// (bench/run-benchmarks.sh does) and take the median.
//
//   verbolandia_cold_paint paint [W H]   first paint of the view (layout,
//                                        pagination, session font, Menu)
//   verbolandia_cold_paint layout [W H]  the layout of the first paint alone,
//                                        and the screen's pagination in it
//   verbolandia_cold_paint printer [dpi] the first pagination of a print job
//                                        on an A4 page, and a second one
//
// Prints one line of "name milliseconds" pairs.
#include "SilentPlayer.h"

#include "game/GameSession.h"
#include "instructions/InstructionText.h"
#include "instructions/PageBuffer.h"
#include "instructions/PaginateOnSurface.h"
#include "platform/DrawingSurface.h"
#include "platform/FontRequest.h"
#include "print/PrintInstructions.h"
#include "screens/MenuScreen.h"
#include "screens/RunLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"
#include "screens/VerbolandiaView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace verbolandia;

namespace {

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

int FirstPaint(int W, int H)
{
    CSilentPlayer sounds;
    CVerbolandiaView view(sounds);
    view.resize(W, H);
    QImage window(view.size() * view.devicePixelRatioF(), QImage::Format_RGB32);
    window.setDevicePixelRatio(view.devicePixelRatioF());

    QElapsedTimer timer;
    timer.start();
    view.render(&window);
    const double first = Milliseconds(timer);
    timer.restart();
    view.render(&window);
    const double second = Milliseconds(timer);

    if (!view.Readout().LayoutDone()) {
        std::fprintf(stderr, "the first paint made no layout\n");
        return EXIT_FAILURE;
    }
    std::printf("first_paint %.3f second_paint %.3f face \"%s\"\n", first, second,
                view.Readout().SessionFont().sessionFaceName.c_str());
    return EXIT_SUCCESS;
}

// The layout the first paint makes, by the view's own routine, on an image
// of the client area: the fixed fonts, the screen's pagination, the
// rectangles and the session font. The Menu is not drawn.
int FirstLayout(int W, int H)
{
    QImage client(W, H, QImage::Format_RGB32);
    CDrawingSurface surface(client);
    const CInstructionLines text;
    CRunLayout run;
    run.layout.clientRect = Rect{0, 0, W, H};

    QElapsedTimer timer;
    timer.start();
    run.sessionFont.ComputeHeights(H);
    MakeRunLayout(run, text, surface, surface);
    const double first = Milliseconds(timer);
    // The same pagination again, its font made: what the text itself costs.
    CFontObject bodyAgain;
    CPageBuffer pagesAgain;
    QElapsedTimer pagination;
    pagination.start();
    PaginateForScreen(text, W, H, surface, bodyAgain, pagesAgain);
    const double secondPagination = Milliseconds(pagination);
    std::printf("first_layout %.3f second_pagination %.3f pages %d face \"%s\"\n", first, secondPagination,
                run.screenPages.pageCount, run.sessionFont.sessionFaceName.c_str());
    return EXIT_SUCCESS;
}

int PrinterPagination(int dpi)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("bench.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(dpi);
    CDrawingSurface surface(printer);
    // The page geometry of a print job on this printer.
    const CPrintLayout page = CPrintLayout::FromDrawRect(PrintableArea(printer));

    // A print job runs in a game that has painted: the font database is read
    // and the screen's fonts are made. Only what the job adds is timed.
    {
        QImage screen(64, 64, QImage::Format_RGB32);
        CDrawingSurface screenSurface(screen);
        CFontObject screenFont;
        screenFont.Create(FixedFont(FixedFace::ArialBold, 40));
        screenSurface.SelectFont(&screenFont);
        screenSurface.GetTextExtent("MW");
    }

    const CInstructionLines text;
    CFontObject heading;
    CFontObject body;
    CPageBuffer pages;
    QElapsedTimer timer;
    timer.start();
    PaginateForPrinter(text, page.usableWidth, page.usableHeight, page.fontHeight, surface, heading, body, pages);
    const double first = Milliseconds(timer);
    timer.restart();
    PaginateForPrinter(text, page.usableWidth, page.usableHeight, page.fontHeight, surface, heading, body, pages);
    const double second = Milliseconds(timer);
    std::printf("first_job %.3f second_job %.3f pages %d\n", first, second, pages.pageCount);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "paint";
    QApplication app(argc, argv);
    if (mode == "printer")
        return PrinterPagination(argc > 2 ? std::atoi(argv[2]) : 600);
    if (mode == "layout")
        return FirstLayout(argc > 3 ? std::atoi(argv[2]) : 1920, argc > 3 ? std::atoi(argv[3]) : 1080);
    if (mode == "paint")
        return FirstPaint(argc > 3 ? std::atoi(argv[2]) : 1920, argc > 3 ? std::atoi(argv[3]) : 1080);
    std::fprintf(stderr, "usage: %s paint [W H] | layout [W H] | printer [dpi]\n", argv[0]);
    return 2;
}
