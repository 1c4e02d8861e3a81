// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instructions/InstructionText.h"
#include "instructions/PageBuffer.h"
#include "instructions/Paginator.h"

#include <string>
#include <vector>

using namespace verbolandia;

// Every character is charWidth wide and every text lineHeight high, so the
// tests can reason about widths in characters.
class FixedWidthMeasure : public ITextMeasure {
public:
    FixedWidthMeasure(int charWidth, int lineHeight) : charWidth_(charWidth), lineHeight_(lineHeight) {}
    int Width(std::string_view text) override { return static_cast<int>(text.size()) * charWidth_; }
    int Height(std::string_view) override { return lineHeight_; }

private:
    int charWidth_;
    int lineHeight_;
};

// The words a reader sees: the text's words after the colon rule, without
// the control words, in reading order.
inline std::vector<std::string> ReadableWords(const CInstructionLines& text)
{
    std::vector<std::string> words;
    for (const auto& source : text.Slots()) {
        if (source == CInstructionLines::endMarker)
            break;
        std::string word;
        auto flush = [&] {
            const auto start = word.find_first_not_of(':');
            if (start != std::string::npos && word != ",," && word != ".." && word != "...")
                words.push_back(word.substr(start));
            word.clear();
        };
        for (char c : source) {
            if (c == ' ')
                flush();
            else
                word += c;
        }
        flush();
    }
    return words;
}

// The words set on the pages, page after page, line after line up to each
// page's last line.
inline std::vector<std::string> WordsOnPages(const CPageBuffer& pages)
{
    std::vector<std::string> words;
    for (int p = 0; p < pages.pageCount; ++p) {
        for (int i = 0; i <= pages.pages[static_cast<std::size_t>(p)].lastLine; ++i) {
            std::string word;
            for (char c : pages.Line(p, i) + ' ') {
                if (c != ' ') {
                    word += c;
                } else if (!word.empty()) {
                    words.push_back(word);
                    word.clear();
                }
            }
        }
    }
    return words;
}
