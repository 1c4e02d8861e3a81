// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

namespace verbolandia {

QIcon AppIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/verbolandia-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace verbolandia
