// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontFaceList.h"

namespace verbolandia {

// clang-format off
const char* const FontFaceList[fontFaceCount] = {
    "Glowworm", "Yearbook Outline", "Comic Sans MS Bold", "DynameBlackSSK",
    "Franklin Gothic Heavy", "Bertram", "Challenge Extra Bold", "Ginko",
    "Mead Bold", "Ransom Bold", "Trebuchet MS Bold", "Artistik",
    "Bauhaus 93", "TRENDY", "Weltron Urban", "Impact",
    "Croobie", "Alba", "Pussycat", "Vrinda",
    "Cooper Black", "Forte", "Harrington", "Jokerman",
    "Westminster", "Playbill", "Matisse ITC", "ShoestringSSK",
    "Snap ITC", "Stencil", "Verdana", "JOAN",
    "BATAVIA", "MICRODOT", "HELTERSKELTER",
};
// clang-format on

} // namespace verbolandia
