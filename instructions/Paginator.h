// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InstructionText.h"
#include "PageBuffer.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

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

// The screen keeps at most 36 lines a page, the printer 44.
constexpr int screenLinesPerPageCap = 36;
constexpr int printerLinesPerPageCap = 44;

// Flows the words of the text into pages. usableWidth, usableHeight and the
// cap are the caller's; lineHeight and linesPerPage are measured here.
void Paginate(const CInstructionLines& text, ITextMeasure& measure, int usableWidth, int usableHeight,
              int linesPerPageCap, CPageBuffer& out);

// For a client area of W x H: makes bodyFont ("Arial Bold", H / 27) and
// paginates on the given surface of the client area.
void PaginateForScreen(const CInstructionLines& text, int W, int H, CDrawingSurface& surface,
                       CFontObject& bodyFont, CPageBuffer& screenPages);

// For a printer page: makes printHeadingFont and printBodyFont from fontHeight
// and paginates on the printer surface; the surface's font is restored on return.
void PaginateForPrinter(const CInstructionLines& text, int usableWidth, int usableHeight, int fontHeight,
                        CDrawingSurface& printer, CFontObject& printHeadingFont, CFontObject& printBodyFont,
                        CPageBuffer& printPages);
