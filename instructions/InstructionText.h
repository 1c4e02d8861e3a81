// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbolandia {

// The built-in instruction text as source lines with their markup: leading
// colons indent, ",," breaks a line, ".." a paragraph, "..." a page, and a
// word starting with "[" begins a heading. The slot after the last text line
// holds the end marker; readers stop there.
class CInstructionLines {
public:
    static constexpr const char* endMarker = "???*???";
    // The first character of a heading's first word, kept with it in the
    // pages and left out where the heading is drawn.
    static constexpr char headingMarker = '[';
    static bool StartsHeading(std::string_view text) { return !text.empty() && text.front() == headingMarker; }

    // The built-in text.
    CInstructionLines();
    // Any other text (tests); the end marker is appended.
    explicit CInstructionLines(std::vector<std::string> textLines);

    // All slots, the end marker included as the last one.
    const std::vector<std::string>& Slots() const { return slots_; }

private:
    std::vector<std::string> slots_;
};

} // namespace verbolandia
