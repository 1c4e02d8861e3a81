// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace verbolandia {

// The zero timer fires from the event loop and is dropped if window is destroyed first; picture is
// held by reference and must live until then.
void PrepareOnceTheEventsAreRead(QWidget& window, IStartUpPicture& picture)
{
    QTimer::singleShot(0, &window, [&window, &picture] {
        const QWindow* native = window.windowHandle();
        if (native && !native->isExposed())
            picture.PrepareUnseen();
    });
}

} // namespace verbolandia
