// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InstructionText.h"
#include "PageBuffer.h"

#include <string_view>

namespace verbolandia {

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
void Paginate(const CInstructionLines& text, ITextMeasure& measure, int usableWidth, int usableHeight,
              int linesPerPageCap, CPageBuffer& out);

} // namespace verbolandia
