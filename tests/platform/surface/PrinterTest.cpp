// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

using namespace verbolandia;

namespace {

// Prints to a PDF in a temporary directory through a CDrawingSurface, then reads the page count
// and page texts back with the pdfinfo and pdftotext command-line tools. The surface has to close
// before the tools run on its file. Two further tests pin what a printer surface measures and
// refuses to read, and that page calls leave an image surface's drawing alone.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program cannot be started, so a missing tool gives the
    // bracketed message instead of an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& file)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    // "Pages:" is six characters long, so mid(6) leaves the padded number, which trimmed() strips
    // before the conversion.
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    // A failure message from RunTool has no such line either, so it ends up here and is shown; -1
    // matches no page count.
    ADD_FAILURE() << "pdfinfo said: " << info.toStdString();
    return -1;
}

class PrintedPages : public ::testing::TestWithParam<int> {};

// The print loop calls StartPage and EndPage around every page, while the
// first page is already open when the surface opens.
TEST_P(PrintedPages, EachStartedPageIsOnePageOfTheDocument)
{
    const int pages = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("pages.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const CFontObject font = MakeFont("Arial Bold", 200);
    {
        // The block closes the surface before the file is read, since a PDF is complete only once
        // painting on the printer has ended.
        CDrawingSurface surface(printer);
        surface.SelectFont(&font);
        surface.SetBkModeTransparent();
        for (int page = 1; page <= pages; ++page) {
            surface.StartPage();
            // The octal escape stops after three digits; a hexadecimal one would swallow the A
            // that follows.
            const std::string text = "PAGE " + std::to_string(page) + " MA\321ANA";
            surface.TextOut(300, 300, text);
            surface.EndPage();
        }
    }
    EXPECT_EQ(PdfPages(file), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString n = QString::number(page);
        const QString text = RunTool(QStringLiteral("pdftotext"), {"-f", n, "-l", n, file, "-"});
        EXPECT_TRUE(text.contains(QStringLiteral("PAGE %1 MAÑANA").arg(page))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PrintedPages, ::testing::Values(1, 2, 3));

TEST(PrinterSurface, MeasuresInPrinterPixelsAndCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("measure.pdf")));
    const CFontObject font = MakeFont("Arial Bold", 183);
    CDrawingSurface surface(printer);
    surface.SelectFont(&font);
    EXPECT_NEAR(surface.GetTextExtent("W").cy, 183, 1);
    EXPECT_EQ(surface.GetTextFace(), "Liberation Sans Bold");
    surface.FillRect(Rect{0, 0, 100, 100}, CBrush(RGB(0, 0, 0)));
    // The point was just filled with black, yet the answer must be CLR_INVALID and not 0.
    EXPECT_EQ(surface.GetPixel(50, 50), CLR_INVALID);
}

TEST(ImageSurface, TakesPageCallsWithoutEffect)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    CDrawingSurface surface(image);
    surface.FillRect(Rect{0, 0, 10, 10}, CBrush(RGB(9, 9, 9)));
    surface.EndPage();
    surface.StartPage();
    surface.FillRect(Rect{10, 10, 20, 20}, CBrush(RGB(7, 7, 7)));
    EXPECT_EQ(surface.GetPixel(5, 5), RGB(9, 9, 9));
    EXPECT_EQ(surface.GetPixel(15, 15), RGB(7, 7, 7));
}

} // namespace
