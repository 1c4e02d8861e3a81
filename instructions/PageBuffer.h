// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verbolandia {

// A paginated text: pages of lines, each line the words set on it, each word
// followed by one space ("" for an empty line). The pages and lines grow as
// the text needs, so no text is ever cut off, whatever the page size.
struct CPageBuffer {
    struct Page {
        std::vector<std::string> lines; // lines[0..lastLine] make the page
        std::int32_t lastLine = 0;
    };

    std::vector<Page> pages; // pages.size() == pageCount
    std::int32_t pageCount = 1;
    std::int32_t linesPerPage = 0;
    std::int32_t lineHeight = 0;
    std::int32_t usableWidth = 0;
    std::int32_t usableHeight = 0;

    // Line i of page p, or "" if it was never set.
    const std::string& Line(int page, int line) const;
};

} // namespace verbolandia
