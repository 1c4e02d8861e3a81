// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlainWindowSystem.h"

#include "StartUpTrace.h"

#include <QMainWindow>

namespace verbolandia {

void CPlainWindowSystem::Prepare(QMainWindow& window, const QRect&, std::function<void(EWindowSystemChange)>)
{
    window.winId();
}

void CPlainWindowSystem::Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace)
{
    // Maximized before it is mapped, as showMaximized would.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.show();
    trace.Step("shown");
    PrepareOnceTheEventsAreRead(window, picture);
}

} // namespace verbolandia
