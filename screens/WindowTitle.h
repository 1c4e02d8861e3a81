// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>
#include <string>

namespace verbolandia {

// The date and time as the title shows them, e.g. 12/7/26 9:05:03:
// month, day and hour without a leading zero, minutes, seconds and the year
// in two digits, 24-hour clock. Formatted by hand because the C library's
// locale formats read differently here.
std::string FormatTitleTime(const std::tm& localTime);

// The caption: credit, time of this drawing, version. No time (nullptr) when
// the clock could not be converted leaves the time text empty.
std::string BuildWindowTitle(const std::tm* localTime);

// The caption for the current local time.
std::string CurrentWindowTitle();

} // namespace verbolandia
