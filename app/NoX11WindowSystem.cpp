// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built without the xcb headers, or with a toolkit that has no X11 platform:
// the program runs on X11 with the toolkit's own hints alone.

#include "X11WindowSystem.h"

namespace verbolandia {

std::unique_ptr<IWindowSystem> MakeX11WindowSystem() { return nullptr; }

} // namespace verbolandia
