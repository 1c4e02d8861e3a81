// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace verbolandia {

// What the font resolver asks of the system's own font configuration, beyond
// the toolkit's font database: fontconfig's on Linux
// (SystemFontNamesFontconfig.cpp), the font mapper's on Windows
// (SystemFontNamesWindows.cpp). The build picks the file.

// Every family name under which the system finds an installed font, the
// alternative and localised names included, in no particular order and
// possibly repeated. The toolkit's database lists one name per family; a
// face asked for by another of its names is still found by the system.
std::vector<QString> SystemFamilyNames();

// Loads the system's font configuration, which the toolkit loads on its first
// use of a font: called on a thread of its own before that, the loading is
// done beside the toolkit's start. Where there is nothing to load ahead, it
// does nothing.
void LoadSystemFontConfiguration();

} // namespace verbolandia
