// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <iterator>
#include <string>

namespace verbolandia {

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

// The faces every screen, the Instructions and the print job ask for by name,
// with the fixed parameters. Requests for them are made by FixedFont alone, and
// the start-up finds each face in fixedFaceNames before the first paint asks,
// so a face added here is found ahead with the others.
enum class FixedFace { ArialBold, Arial, count };

// Indexed by FixedFace. "Arial Bold" is a full face name asked for with no
// weight, not Arial made bold.
inline constexpr const char* fixedFaceNames[] = {"Arial Bold", "Arial"};
static_assert(std::size(fixedFaceNames) == static_cast<std::size_t>(FixedFace::count),
              "every fixed face has its name");

inline FontRequest FixedFont(FixedFace face, int height, int weight = FW_DONTCARE, bool underline = false)
{
    return {fixedFaceNames[static_cast<std::size_t>(face)], height, weight, underline, FontParameters::Fixed};
}

} // namespace verbolandia
