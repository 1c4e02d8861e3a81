// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace verbolandia {

// The game's text is 8-bit Windows-1252; the toolkit's is Unicode.

// Windows-1252 to Unicode, for everything that hands game text to the toolkit.
QString DecodeCp1252(std::string_view text);

// Unicode to Windows-1252, for text the toolkit hands back to the drawing
// code (face names). A character the code page lacks becomes '?', as the
// system's own conversion writes it.
std::string EncodeCp1252(const QString& text);

} // namespace verbolandia
