// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the paginator on any text and page. The first four bytes
// give the usable width and height, a character width and the line height;
// the rest is the text, one source line per newline. Whatever the input, the
// pages hold every word of the text, once and in order, and every page keeps
// within its line count.
#include "instructions/InstructionText.h"
#include "instructions/PageBuffer.h"
#include "instructions/Paginator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace verbolandia;

namespace {

// Characters of varying widths, so a line's width is not a multiple of its
// length.
class CVaryingMeasure : public ITextMeasure {
public:
    CVaryingMeasure(int charWidth, int lineHeight) : charWidth(charWidth), lineHeight(lineHeight) {}
    int Width(std::string_view text) override
    {
        int width = 0;
        for (const char c : text)
            width += charWidth + static_cast<unsigned char>(c) % 3;
        return width;
    }
    int Height(std::string_view) override { return lineHeight; }

private:
    int charWidth;
    int lineHeight;
};

bool IsControlWord(std::string_view w) { return w == ",," || w == ".." || w == "..."; }

// The words as a reader sees them: split at spaces, without the control words
// and the colons that stand at a word's start.
void AddWords(std::string_view line, bool source, std::vector<std::string>& words)
{
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        std::string_view word = line.substr(start, end - start);
        if (source && IsControlWord(word))
            word = {};
        const std::size_t text = word.find_first_not_of(source ? ':' : ' ');
        if (!word.empty() && text != std::string_view::npos)
            words.emplace_back(word.substr(text));
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const int width = 1 + data[0] * 16;
    const int height = 1 + data[1] * 16;
    const int charWidth = 1 + data[2] % 16;
    const int lineHeight = 1 + data[3] % 64;
    std::vector<std::string> lines(1);
    for (std::size_t i = 4; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (data[i] != 0)
            lines.back().push_back(char(data[i]));
    }
    const CInstructionLines text(lines);

    CVaryingMeasure measure(charWidth, lineHeight);
    CPageBuffer pages;
    Paginate(text, measure, width, height, screenLinesPerPageCap, pages);

    std::vector<std::string> given;
    for (const std::string& line : text.Slots()) {
        if (line == CInstructionLines::endMarker)
            break;
        AddWords(line, true, given);
    }
    std::vector<std::string> shown;
    if (pages.pageCount < 1 || pages.pages.size() != std::size_t(pages.pageCount))
        std::abort();
    for (int p = 0; p < pages.pageCount; ++p) {
        const int last = pages.pages[std::size_t(p)].lastLine;
        if (last < 0 || last > screenLinesPerPageCap)
            std::abort();
        for (int i = 0; i <= last; ++i)
            AddWords(pages.Line(p, i), false, shown);
    }
    if (shown != given)
        std::abort();
    return 0;
}
