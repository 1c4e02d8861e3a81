// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintInstructions.h"

#include "instructions/InstructionsScreen.h"
#include "instructions/PaginateOnSurface.h"
#include "platform/FontRequest.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdio>

namespace verbolandia {

CPrintLayout CPrintLayout::FromDrawRect(const Rect& rectDraw)
{
    // Each quotient is taken on its own, in this order, so the margins come
    // out the same on every printer of the same resolution.
    CPrintLayout l;
    l.pageWidth = rectDraw.right - rectDraw.left;
    l.usableWidth = (l.pageWidth * 9) / 10;
    l.leftMargin = (l.pageWidth - l.usableWidth) / 2;
    l.rightEdge = l.usableWidth + l.leftMargin;
    l.pageHeight = rectDraw.bottom - rectDraw.top;
    l.usableHeight = (l.pageHeight * 9) / 10;
    l.fontHeight = l.usableHeight / 45;
    l.topMargin = ((l.pageHeight - l.usableHeight) * 3) / 4;
    return l;
}

void PrintInstructions(CDrawingSurface& printer, const Rect& rectDraw, const CInstructionLines& text,
                       const std::string& windowTitle, CPrintJobState& state)
{
    state.layout = CPrintLayout::FromDrawRect(rectDraw);
    PaginateForPrinter(text, state.layout.usableWidth, state.layout.usableHeight, state.layout.fontHeight, printer,
                       state.printHeadingFont, state.printBodyFont, state.printPages);
    const int pageCount = state.printPages.pageCount;
    for (state.printPageIndex = 0; state.printPageIndex < pageCount; ++state.printPageIndex) {
        PrintInstructionsPage(printer, windowTitle, state);
        // The caller ends the last page, as it opened the first.
        if (state.printPageIndex + 1 < pageCount) {
            printer.EndPage();
            printer.StartPage();
        }
    }
}

void PrintInstructionsPage(CDrawingSurface& printer, const std::string& windowTitle, CPrintJobState& state)
{
    const CPrintLayout& layout = state.layout;
    const int lh = state.printPages.lineHeight;
    const int f = layout.fontHeight;
    const Rect headerBox{layout.leftMargin - lh, lh, layout.rightEdge + lh, lh + f};

    state.printHeaderFont.Create(FixedFont(FixedFace::Arial, (f * 4) / 5));
    const CFontObject* previous = printer.SelectFont(&state.printHeaderFont);
    printer.DrawText(windowTitle + "    ", headerBox, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (state.printPageIndex > 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%2i", state.printPageIndex + 1);
        printer.DrawText(number, headerBox, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }

    DrawPageLines(printer, state.printPages, state.printPageIndex, layout.leftMargin, layout.topMargin,
                  &state.printBodyFont, &state.printHeadingFont);

    printer.SelectFont(previous);
}

namespace {

// What the dialog lets the user change, carried between the printer of the
// job and the printer the reused dialog was made for.
void CopyPrintSettings(const QPrinter& from, QPrinter& to)
{
    to.setOutputFormat(from.outputFormat());
    if (from.outputFormat() == QPrinter::NativeFormat)
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setPrintRange(from.printRange());
    to.setFromTo(from.fromPage(), from.toPage());
}

// The dialog of a window, made once with a printer of its own and kept as the
// window's child: a dialog made afresh for every job leaves some of its
// memory behind in the toolkit.
struct COwnPrinter {
    QPrinter own{QPrinter::HighResolution};
};

// The printer comes first among the bases, so it is made before the dialog
// that is given it.
class CReusedPrintDialog : private COwnPrinter, public QPrintDialog {
public:
    explicit CReusedPrintDialog(QWidget* parent) : QPrintDialog(&own, parent) {}

    static CReusedPrintDialog& For(QWidget& parent)
    {
        for (QObject* child : parent.children())
            if (auto* dialog = dynamic_cast<CReusedPrintDialog*>(child))
                return *dialog;
        return *new CReusedPrintDialog(&parent);
    }
};

bool Confirm(QPrintDialog& dialog)
{
    // A job has one page of its own, the one RunPrintJob opens, and that page
    // carries every page of the instructions, so only the range 1 to 1 is
    // offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool ShowPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (!parent) {
        QPrintDialog dialog(&printer);
        return Confirm(dialog);
    }
    CReusedPrintDialog& dialog = CReusedPrintDialog::For(*parent);
    CopyPrintSettings(printer, *dialog.printer());
    if (!Confirm(dialog))
        return false;
    CopyPrintSettings(*dialog.printer(), printer);
    return true;
}

Rect PrintableArea(const QPrinter& printer)
{
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    return {0, 0, static_cast<std::int32_t>(printable.width()), static_cast<std::int32_t>(printable.height())};
}

bool RunPrintJob(QPrinter& printer, const std::function<void(CDrawingSurface&, const Rect&)>& onPrint)
{
    // The surface borrows this painter; opening it here is what tells
    // whether the printer (or the output file) could be opened at all.
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const Rect rectDraw = PrintableArea(printer);
    {
        CDrawingSurface surface(printer);
        onPrint(surface, rectDraw);
    }
    return painter.end();
}

bool RunPrintJob(IPrintHooks& hooks, QPrinter& printer, bool showDialog)
{
    if (!hooks.OnPreparePrinting(printer, showDialog))
        return false;
    return RunPrintJob(printer, [&hooks](CDrawingSurface& surface, const Rect& rectDraw) {
        hooks.OnPrint(surface, rectDraw);
    });
}

void RunPrintCommand(IPrintHooks& hooks)
{
    QPrinter printer(QPrinter::HighResolution);
    (void)RunPrintJob(hooks, printer, true);
}

} // namespace verbolandia
