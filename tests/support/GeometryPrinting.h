// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Geometry.h"

#include <ostream>

namespace verbolandia {

// How test output shows the drawing code's plain structs: a failed comparison
// and a test listing then read "{50, 40, 350, 160}" instead of a byte dump.
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
}

inline void PrintTo(const Extent& e, std::ostream* os) { *os << e.cx << " x " << e.cy; }

} // namespace verbolandia
