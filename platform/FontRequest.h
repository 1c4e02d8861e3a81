// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

constexpr int FW_DONTCARE = 0;
constexpr int FW_BOLD = 700;

// How a font is asked for. The layout, menu and instruction fonts use the
// "fixed" set; the session-font candidates prefer outline faces; the session
// font's fallback is the fixed set with FW_BOLD.
enum class FontParameters { Fixed, Candidate };

struct FontRequest {
    std::string faceName; // a family ("Arial") or a full face name ("Arial Bold")
    int height = 0;       // cell height (ascent + descent) in device pixels
    int weight = FW_DONTCARE;
    bool underline = false;
    FontParameters parameters = FontParameters::Fixed;
};
