#pragma once

#include "InstructionText.h"
#include "PageBuffer.h"

#include <string_view>

class CDrawingSurface;
class CFontObject;

// How the paginator measures text: the surface with the body font selected,
// or a fixed-width measure in tests.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    virtual int Width(std::string_view text) = 0;
    virtual int Height(std::string_view text) = 0;
};

// The screen keeps at most 36 lines a page, the printer 44.
constexpr int screenLinesPerPageCap = 36;
constexpr int printerLinesPerPageCap = 44;

// Flows the words of the text into pages. usableWidth, usableHeight and the
// cap are the caller's; lineHeight and linesPerPage are measured here.
void Paginate(const CInstructionLines& text, ITextMeasure& measure, int usableWidth,
              int usableHeight, int linesPerPageCap, CPageBuffer& out);

// For a client area of W x H: makes bodyFont ("Arial Bold", H / 27) and
// paginates on the given surface of the client area.
void PaginateForScreen(const CInstructionLines& text, int W, int H, CDrawingSurface& surface,
                       CFontObject& bodyFont, CPageBuffer& screenPages);

// For a printer page: makes printHeadingFont and printBodyFont from fontHeight
// and paginates on the printer surface; the surface's font is restored on return.
void PaginateForPrinter(const CInstructionLines& text, int usableWidth, int usableHeight,
                        int fontHeight, CDrawingSurface& printer, CFontObject& printHeadingFont,
                        CFontObject& printBodyFont, CPageBuffer& printPages);
