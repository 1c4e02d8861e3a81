// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageBuffer.h"

namespace verbolandia {

// Gives bounds-checked access to the stored lines; a page or line outside them yields a static
// empty string, so the returned reference never points to a temporary.
const std::string& CPageBuffer::Line(int page, int line) const
{
    static const std::string empty;
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size())
        return empty;
    const auto& lines = pages[static_cast<std::size_t>(page)].lines;
    if (line < 0 || static_cast<std::size_t>(line) >= lines.size())
        return empty;
    return lines[static_cast<std::size_t>(line)];
}

} // namespace verbolandia
