// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InstructionText.h"
#include "PageBuffer.h"
#include "Paginator.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace verbolandia {

// Pagination measured on a drawing surface. It stands apart from the
// paginator's rules so that code paginating with its own measure needs no
// drawing surface and no toolkit.
class CDrawingSurface;
class CFontObject;

// The width of text on a surface in its selected font, as GetTextExtent
// gives it, worked out from pieces measured once.
//
// The paginator measures its line again after every word, and the line
// repeats the words measured before. Here a text is cut after each space
// into pieces ("word "), each distinct piece is measured once, and the
// widths are added in 64ths of a pixel, the toolkit's unit, with, at every
// cut, the kerning between the two characters that meet there (measured once
// for each pair). That sum is the width of the whole text as the toolkit
// shapes it, kerning between words included, wherever shaping acts between
// neighbouring characters only, as pair kerning does. A width that comes
// within two pixels of decisionWidth is measured whole all the same, so a
// decision "narrower than decisionWidth" is the whole line's own.
class CPieceMeasure : public ITextMeasure {
public:
    CPieceMeasure(const CDrawingSurface& surface, int decisionWidth)
        : surface_(surface), decisionWidth_(decisionWidth)
    {
    }
    int Width(std::string_view text) override;
    int Height(std::string_view text) override;

private:
    long long Piece(std::string_view piece);
    long long Join(char left, char right);

    const CDrawingSurface& surface_;
    const int decisionWidth_;
    std::map<std::string, long long, std::less<>> pieces_;
    std::map<std::pair<char, char>, long long> joins_;
};

// For a client area of W x H: makes bodyFont ("Arial Bold", H / 27) and
// paginates on the given surface of the client area.
void PaginateForScreen(const CInstructionLines& text, int W, int H, CDrawingSurface& surface,
                       CFontObject& bodyFont, CPageBuffer& screenPages);

// For a printer page: makes printHeadingFont and printBodyFont from fontHeight
// and paginates on the printer surface; the surface's font is restored on return.
void PaginateForPrinter(const CInstructionLines& text, int usableWidth, int usableHeight, int fontHeight,
                        CDrawingSurface& printer, CFontObject& printHeadingFont, CFontObject& printBodyFont,
                        CPageBuffer& printPages);

} // namespace verbolandia
