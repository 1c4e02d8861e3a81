#include "Paginator.h"

#include "platform/DrawingSurface.h"

// Kept apart from the paginator's rules so that code paginating with its own
// measure needs no drawing surface.
namespace {

// The width and height of text as drawn on a surface in its selected font.
class SurfaceMeasure : public ITextMeasure {
public:
    explicit SurfaceMeasure(const CDrawingSurface& surface) : surface_(surface) {}
    int Width(std::string_view text) override { return surface_.GetTextExtent(text).cx; }
    int Height(std::string_view text) override { return surface_.GetTextExtent(text).cy; }

private:
    const CDrawingSurface& surface_;
};

} // namespace

void PaginateForScreen(const CInstructionLines& text, int W, int H, CDrawingSurface& surface,
                       CFontObject& bodyFont, CPageBuffer& screenPages)
{
    const int usableWidth = (W * 16) / 17;
    const int usableHeight = (H * 16) / 17;
    bodyFont.Create(FontRequest{"Arial Bold", H / 27, FW_DONTCARE, false, FontParameters::Fixed});
    const CFontObject* previous = surface.SelectFont(&bodyFont);
    SurfaceMeasure measure(surface);
    Paginate(text, measure, usableWidth, usableHeight, screenLinesPerPageCap, screenPages);
    surface.SelectFont(previous);
}

void PaginateForPrinter(const CInstructionLines& text, int usableWidth, int usableHeight,
                        int fontHeight, CDrawingSurface& printer, CFontObject& printHeadingFont,
                        CFontObject& printBodyFont, CPageBuffer& printPages)
{
    printHeadingFont.Create(
        FontRequest{"Arial Bold", (fontHeight * 3) / 2, FW_DONTCARE, true, FontParameters::Fixed});
    printBodyFont.Create(FontRequest{"Arial Bold", fontHeight, FW_DONTCARE, false, FontParameters::Fixed});
    const CFontObject* previous = printer.SelectFont(&printBodyFont);
    SurfaceMeasure measure(printer);
    Paginate(text, measure, usableWidth, usableHeight, printerLinesPerPageCap, printPages);
    printer.SelectFont(previous);
}
