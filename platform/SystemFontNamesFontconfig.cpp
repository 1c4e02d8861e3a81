// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemFontNames.h"

#include <fontconfig/fontconfig.h>

namespace verbolandia {

std::vector<QString> SystemFamilyNames()
{
    std::vector<QString> names;
    // The fonts of the configuration as they are, not FcFontList's copies of
    // them: listing matches every font against a pattern and builds a
    // deduplicated set, and the names alone are wanted here.
    for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* value = nullptr;
            for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &value) == FcResultMatch; ++n)
                names.push_back(QString::fromUtf8(reinterpret_cast<const char*>(value)));
        }
    }
    return names;
}

// fontconfig keeps the configuration it loads for the process.
void LoadSystemFontConfiguration() { (void)FcInit(); }

} // namespace verbolandia
