// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlainWindowSystem.h"

#include <QObject>

ECaptionDrawer CPlainWindowSystem::CaptionDrawer() const
{
    return ChooseCaptionDrawer("", EDecorationAnswer::NoAnswer);
}
