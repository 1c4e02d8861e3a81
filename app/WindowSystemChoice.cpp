// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystemChoice.h"

#include "PlainWindowSystem.h"
#include "WaylandWindowSystem.h"
#include "X11WindowSystem.h"

#include <QGuiApplication>

namespace verbolandia {

// Goes by the toolkit's platform name and ends in the plain implementation for any name not
// matched, so a caller need not test for null.
std::unique_ptr<IWindowSystem> MakeWindowSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // A null from MakeX11WindowSystem falls through to the plain one below.
        if (std::unique_ptr<IWindowSystem> x11 = MakeX11WindowSystem())
            return x11;
    } else if (platform == QLatin1String("wayland"))
        return std::make_unique<CWaylandWindowSystem>();
    return std::make_unique<CPlainWindowSystem>();
}

} // namespace verbolandia
