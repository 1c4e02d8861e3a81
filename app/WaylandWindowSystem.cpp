// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandWindowSystem.h"

#include "StartUpTrace.h"

#include <QLayout>
#include <QMainWindow>

namespace verbolandia {

ECaptionDrawer CWaylandWindowSystem::CaptionDrawer() const
{
    // An answer comes within two round trips; the bound is for a compositor
    // that has stopped answering, which would hold the toolkit up as well.
    return ChooseCaptionDrawer(AskCompositorAboutDecoration(std::chrono::milliseconds{2000}));
}

void CWaylandWindowSystem::Prepare(QMainWindow& window, const QRect&, std::function<void(EWindowSystemChange)>)
{
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.winId();
}

void CWaylandWindowSystem::Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace)
{
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.ensurePolished();
    if (QLayout* frameLayout = window.layout())
        frameLayout->activate();
    picture.DrawAhead();
    window.show();
    trace.Step("shown");
    picture.PrepareUnseen();
}

CWindowSystemSaid CWaylandWindowSystem::Said(QWidget& window) const
{
    return {.tiled = window.windowState() == Qt::WindowNoState};
}

void CWaylandWindowSystem::FixSize(QMainWindow& window)
{
    // The toolkit sends the compositor the window's minimum and maximum
    // size; the size itself stays as it is. A tiling compositor may still
    // configure the window smaller (sway 1.10), which Qt 6.8 then takes; the
    // client area keeps the size it was laid out at and is cut off at the
    // window's edge until the tile grows again.
    window.setFixedSize(window.size());
    if (QWidget* client = window.centralWidget())
        client->setFixedSize(client->size());
}

} // namespace verbolandia
