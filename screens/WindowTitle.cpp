// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTitle.h"

#include "version/Version.h"

#include <cstdio>

namespace verbolandia {

namespace {
// Joins credit, time and version into the caption, reading the clock afresh at each
// CurrentWindowTitle call.
constexpr const char* credit = "Verbolandia, Spanish words for English speakers -- ";
constexpr const char* versionLead = " -- Version ";
}

std::string FormatTitleTime(const std::tm& t)
{
    char text[64];
    // A remainder keeps the sign of its dividend, so adding 100 brings a negative one into 0 to
    // 99: tm_year 126 gives 26, and -1901 gives -1, then 99.
    const int year = ((t.tm_year + 1900) % 100 + 100) % 100;
    std::snprintf(text, sizeof text, "%d/%d/%02d %d:%02d:%02d", t.tm_mon + 1, t.tm_mday, year, t.tm_hour, t.tm_min,
                  t.tm_sec);
    return text;
}

std::string BuildWindowTitle(const std::tm* localTime)
{
    std::string title = credit;
    if (localTime)
        title += FormatTitleTime(*localTime);
    title += versionLead;
    title += VERBOLANDIA_DISPLAYED_VERSION;
    return title;
}

std::string CurrentWindowTitle()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // time reports failure as -1 and localtime_r as null; local is not read then.
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return BuildWindowTitle(nullptr);
    return BuildWindowTitle(&local);
}

} // namespace verbolandia
