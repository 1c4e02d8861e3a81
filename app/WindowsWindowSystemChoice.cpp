// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows build: the system's own window system, or, under the tests'
// offscreen platform, one that tells nothing.

#include "WindowSystemChoice.h"

#include "PlainWindowSystem.h"
#include "WindowsWindowSystem.h"

#include <QGuiApplication>

namespace verbolandia {

std::unique_ptr<IWindowSystem> MakeWindowSystem()
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        return std::make_unique<CWindowsWindowSystem>();
    return std::make_unique<CPlainWindowSystem>();
}

} // namespace verbolandia
