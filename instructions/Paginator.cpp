// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Paginator.h"

#include <algorithm>

namespace verbolandia {

namespace {

// A heading needs its own line, the empty line after it and one line of
// text. A heading with fewer lines than that left on its page starts the
// next page; a page shorter than that would push every heading to a new page
// forever, so a page always has room for them, even when they run past the
// bottom of a tiny area.
constexpr int headingLines = 3;
constexpr int minLinesPerPage = headingLines;

bool IsControlWord(const std::string& t) { return t == ",," || t == ".." || t == "..."; }

class PageWriter {
public:
    PageWriter(ITextMeasure& measure, int usableWidth, int linesPerPage, CPageBuffer& out)
        : measure_(measure), usableWidth_(usableWidth), L_(linesPerPage), out_(out)
    {
        out_.pages.assign(1, CPageBuffer::Page{});
        out_.pageCount = 1;
    }

    void Word(std::string t)
    {
        for (auto& c : t) {
            if (c != ':')
                break;
            c = ' ';
        }

        if (CInstructionLines::StartsHeading(t) && i_ > L_ - headingLines) {
            // The line being built is already stored on the old page; the
            // heading starts the new page on its own, so no word of that line
            // is written twice.
            NewPage();
            SetAtLineStart(t);
            return;
        }

        const bool control = IsControlWord(t);
        if (!control) {
            lineBuffer_ += t;
            lineBuffer_ += ' ';
            // The whole line is measured again, so kerning and the spaces
            // count exactly as they will be drawn.
            if (measure_.Width(lineBuffer_) < usableWidth_) {
                Store();
                return;
            }
        }

        lineBuffer_.clear();
        int& lastLine = Page().lastLine;
        if (t == "...") {
            i_ = L_ + 1;
            lastLine += 1;
        } else if (t == "..") {
            i_ += 2;
            lastLine += 2;
        } else {
            i_ += 1;
            lastLine += 1;
        }

        if (i_ < L_) {
            if (!control)
                SetAtLineStart(t);
            return;
        }

        lastLine = std::min(lastLine, L_) - 1;
        NewPage();
        // A break that fills the page is dropped here, so no page starts
        // with an empty line.
        if (!control)
            SetAtLineStart(t);
    }

    void Finish()
    {
        Page().lastLine = i_;
        for (auto& page : out_.pages)
            page.lines.resize(static_cast<std::size_t>(page.lastLine) + 1);
    }

private:
    CPageBuffer::Page& Page() { return out_.pages.back(); }

    void NewPage()
    {
        out_.pages.emplace_back();
        ++out_.pageCount;
        i_ = 0;
    }

    void SetAtLineStart(const std::string& t)
    {
        lineBuffer_ = t;
        lineBuffer_ += ' ';
        Store();
    }

    void Store()
    {
        auto& lines = Page().lines;
        const auto slot = static_cast<std::size_t>(i_);
        if (lines.size() <= slot)
            lines.resize(slot + 1);
        lines[slot] = lineBuffer_;
    }

    ITextMeasure& measure_;
    const int usableWidth_;
    const int L_;
    CPageBuffer& out_;
    int i_ = 0;
    std::string lineBuffer_;
};

} // namespace

void Paginate(const CInstructionLines& text, ITextMeasure& measure, int usableWidth, int usableHeight,
              int linesPerPageCap, CPageBuffer& out)
{
    out.usableWidth = usableWidth;
    out.usableHeight = usableHeight;
    out.lineHeight = measure.Height("MW");
    // A surface that measures nothing reports a height of 0; it counts as
    // one pixel here so the division stays defined.
    const int L = std::max(minLinesPerPage, std::min(usableHeight / std::max(1, out.lineHeight), linesPerPageCap));
    out.linesPerPage = L;

    PageWriter writer(measure, usableWidth, L, out);
    for (const auto& source : text.Slots()) {
        if (source == CInstructionLines::endMarker)
            break;
        std::size_t pos = 0;
        while (pos < source.size()) {
            const auto start = source.find_first_not_of(' ', pos);
            if (start == std::string::npos)
                break;
            auto end = source.find(' ', start);
            if (end == std::string::npos)
                end = source.size();
            writer.Word(source.substr(start, end - start));
            pos = end;
        }
    }
    writer.Finish();
}

} // namespace verbolandia
