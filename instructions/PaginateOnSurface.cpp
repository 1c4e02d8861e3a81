// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaginateOnSurface.h"

#include "platform/DrawingSurface.h"
#include "platform/FontRequest.h"

#include <cstdlib>

namespace verbolandia {

namespace {

// A pixel is 64 of the toolkit's units; a width rounds half up, as
// GetTextExtent rounds it.
constexpr long long unitsPerPixel = 64;
// Far more than the rounding of a sum of pieces can move a width.
constexpr int pixelsMeasuredWhole = 2;

// Adds half a pixel and divides towards minus infinity, where plain integer division would cut
// towards zero: 96 units give 128 / 64 = 2, and -96 give -((64 + 63) / 64) = -1.
int RoundedPixels(long long units)
{
    const long long shifted = units + unitsPerPixel / 2;
    return static_cast<int>(shifted >= 0 ? shifted / unitsPerPixel
                                         : -((-shifted + unitsPerPixel - 1) / unitsPerPixel));
}

// Paginates with font selected on the surface, measured by pieces, and
// selects the surface's font again afterwards.
void PaginateInFont(const CInstructionLines& text, CDrawingSurface& surface, const CFontObject& font,
                    int usableWidth, int usableHeight, int linesPerPageCap, CPageBuffer& pages)
{
    const CFontObject* previous = surface.SelectFont(&font);
    // Made anew for each run, because the widths it caches hold only for the font selected now.
    CPieceMeasure measure(surface, usableWidth);
    Paginate(text, measure, usableWidth, usableHeight, linesPerPageCap, pages);
    surface.SelectFont(previous);
}

} // namespace

// For "ab cd " this adds Piece("ab "), Join(' ', 'c') and Piece("cd "), and rounds once, on the
// sum, so rounding errors do not grow with each word.
int CPieceMeasure::Width(std::string_view text)
{
    long long units = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space + 1;
        if (start > 0)
            units += Join(text[start - 1], text[start]);
        units += Piece(text.substr(start, end - start));
        start = end;
    }
    const int width = RoundedPixels(units);
    // With decisionWidth_ 500, sums that round to 498 up to 502 are replaced by the surface's own
    // measure.
    if (std::abs(width - decisionWidth_) <= pixelsMeasuredWhole)
        return surface_.GetTextExtent(text).cx;
    return width;
}

int CPieceMeasure::Height(std::string_view text) { return surface_.GetTextExtent(text).cy; }

// The map compares views with strings directly, so a string is built only for a piece not measured
// before.
long long CPieceMeasure::Piece(std::string_view piece)
{
    auto found = pieces_.find(piece);
    if (found == pieces_.end())
        found = pieces_.emplace(std::string(piece), surface_.GetTextAdvance64(piece)).first;
    return found->second;
}

long long CPieceMeasure::Join(char left, char right)
{
    const auto key = std::make_pair(left, right);
    auto found = joins_.find(key);
    if (found == joins_.end()) {
        const char pair[2] = {left, right};
        // What the pair's advance differs by from its two characters alone: 1500 - 800 - 740 = -40
        // sets them 40 units closer.
        const long long kerning = surface_.GetTextAdvance64(std::string_view(pair, 2)) -
            Piece(std::string_view(&left, 1)) - Piece(std::string_view(&right, 1));
        found = joins_.emplace(key, kerning).first;
    }
    return found->second;
}

void PaginateForScreen(const CInstructionLines& text, int W, int H, CDrawingSurface& surface,
                       CFontObject& bodyFont, CPageBuffer& screenPages)
{
    // Multiplied before dividing to keep precision: W = 1000 gives 16000 / 17 = 941, while 1000 /
    // 17 * 16 would give 928.
    const int usableWidth = (W * 16) / 17;
    const int usableHeight = (H * 16) / 17;
    bodyFont.Create(FixedFont(FixedFace::ArialBold, H / 27));
    PaginateInFont(text, surface, bodyFont, usableWidth, usableHeight, screenLinesPerPageCap, screenPages);
}

void PaginateForPrinter(const CInstructionLines& text, int usableWidth, int usableHeight, int fontHeight,
                        CDrawingSurface& printer, CFontObject& printHeadingFont, CFontObject& printBodyFont,
                        CPageBuffer& printPages)
{
    // Half as high again as the body, so 25 gives 37. Only printBodyFont measures the text, so
    // line breaks and lineHeight take no account of this larger size.
    printHeadingFont.Create(FixedFont(FixedFace::ArialBold, (fontHeight * 3) / 2, FW_DONTCARE, true));
    printBodyFont.Create(FixedFont(FixedFace::ArialBold, fontHeight));
    PaginateInFont(text, printer, printBodyFont, usableWidth, usableHeight, printerLinesPerPageCap, printPages);
}

} // namespace verbolandia
