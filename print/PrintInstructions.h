// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instructions/InstructionText.h"
#include "instructions/PageBuffer.h"
#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace verbolandia {

// The printed page's geometry, from the printable area in printer pixels.
struct CPrintLayout {
    std::int32_t pageWidth = 0;
    std::int32_t usableWidth = 0;
    std::int32_t leftMargin = 0;
    std::int32_t rightEdge = 0;
    std::int32_t pageHeight = 0;
    std::int32_t usableHeight = 0;
    std::int32_t fontHeight = 0;
    std::int32_t topMargin = 0;

    static CPrintLayout FromDrawRect(const Rect& rectDraw);
};

// Everything one print job makes; the view keeps it between jobs, and every
// job computes it afresh.
struct CPrintJobState {
    CPrintLayout layout;
    CPageBuffer printPages;
    CFontObject printBodyFont;
    CFontObject printHeadingFont;
    CFontObject printHeaderFont;
    std::int32_t printPageIndex = 0;
};

// The body of the print hook: lays the page out from rectDraw, paginates for
// the printer and prints every page, opening a new page between them. The last
// page is left open for the caller to end.
void PrintInstructions(CDrawingSurface& printer, const Rect& rectDraw, const CInstructionLines& text,
                       const std::string& windowTitle, CPrintJobState& state);

// One page: the running header (title, and from page 2 on the page number)
// and the body lines of page state.printPageIndex.
void PrintInstructionsPage(CDrawingSurface& printer, const std::string& windowTitle, CPrintJobState& state);

// The standard print dialog offering pages 1 to 1, showing the printer's
// settings and leaving the chosen ones in it; true when confirmed. A parent
// window's dialog is made once and shown again for every later job.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

// The printable area of the printer's page in device pixels, with its origin
// at 0, 0: the rectangle a job lays its pages out in.
Rect PrintableArea(const QPrinter& printer);

// Runs one job on a printer that is already set up: opens a surface on it
// (page 1 open), calls onPrint with the surface and the printable area in
// device pixels (PrintableArea), and ends the job. Returns false when the
// printer could not be opened.
bool RunPrintJob(QPrinter& printer, const std::function<void(CDrawingSurface&, const Rect&)>& onPrint);

// The printing hooks of the window that prints, in the order a job calls them.
class IPrintHooks {
public:
    // Whether to print; when showDialog is true, the print dialog decides too.
    virtual bool OnPreparePrinting(QPrinter& printer, bool showDialog) = 0;
    // Prints every page on the open printer surface, in the printable area rectDraw.
    virtual void OnPrint(CDrawingSurface& printer, const Rect& rectDraw) = 0;

protected:
    ~IPrintHooks() = default;
};

// One job through the hooks: the preparation, then the page loop on printer
// (RunPrintJob). False when either refuses.
bool RunPrintJob(IPrintHooks& hooks, QPrinter& printer, bool showDialog);
// The Print command: the job on the system's printer at its full
// resolution, with the dialog.
void RunPrintCommand(IPrintHooks& hooks);

} // namespace verbolandia
