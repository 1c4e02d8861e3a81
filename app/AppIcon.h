// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace verbolandia {

// The program's icon, from the images built into it: the window's icon and
// the About box's.
QIcon AppIcon();

} // namespace verbolandia
