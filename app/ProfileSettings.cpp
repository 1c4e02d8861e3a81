// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileSettings.h"

#include <QSettings>

namespace verbolandia {

// Text that is not a number loads as 0, just like an absent key, and SaveAtEnd then leaves the
// stored text as it was.
void CProfileSettings::Load(QSettings& settings)
{
    bool ok = false;
    const int pages = settings.value(previewPagesKey, 0).toInt(&ok);
    previewPages_ = ok ? pages : 0;
}

void CProfileSettings::SaveAtEnd(QSettings& settings) const
{
    if (previewPages_ != 0) {
        settings.setValue(previewPagesKey, previewPages_);
        settings.sync();
    }
}

} // namespace verbolandia
