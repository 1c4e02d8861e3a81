// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemFontNames.h"

#include <windows.h>

namespace verbolandia {

namespace {

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names)
{
    reinterpret_cast<std::vector<QString>*>(names)->push_back(QString::fromWCharArray(font->lfFaceName));
    return 1;
}

} // namespace

std::vector<QString> SystemFamilyNames()
{
    // The font mapper's families in every character set: a family is listed
    // once per set it covers, under the name it has there.
    std::vector<QString> names;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return names;
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &all, AddFamily, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    return names;
}

// The font mapper holds the system's fonts before the program starts.
void LoadSystemFontConfiguration() {}

} // namespace verbolandia
