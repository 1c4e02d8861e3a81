// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace verbolandia {

constexpr int fontFaceCount = 35;

// The decorative faces a run may draw its words in, tried in a random order.
// The instruction text lists them in this order, so that a player sees which
// faces to install; a face added here is listed there too.
extern const char* const FontFaceList[fontFaceCount];

} // namespace verbolandia
