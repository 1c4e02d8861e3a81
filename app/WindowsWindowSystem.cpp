// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsWindowSystem.h"

#include "StartUpTrace.h"

#include <QMainWindow>

#include <windows.h>

namespace verbolandia {

namespace {

HWND Handle(QWidget& window) { return reinterpret_cast<HWND>(window.winId()); }

// The caption's boxes as the game wants them, on the native window: the
// toolkit's flags have no form for "minimize and close, but no maximize"
// beside the caption the frame asks for, so the style is set here. The
// sizing border stays: the size limits (FixSize) keep the size, and a
// window manager under Wine keeps a window maximized only while it may be
// resized.
void SetCaptionStyle(HWND window)
{
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    style &= ~LONG_PTR(WS_MAXIMIZEBOX);
    SetWindowLongPtrW(window, GWL_STYLE, style);
    // The system menu keeps Move, Minimize and Close.
    if (HMENU menu = GetSystemMenu(window, FALSE))
        for (const UINT command : {UINT{SC_RESTORE}, UINT{SC_SIZE}, UINT{SC_MAXIMIZE}})
            DeleteMenu(menu, command, MF_BYCOMMAND);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void CWindowsWindowSystem::Prepare(QMainWindow& window, const QRect&, std::function<void(EWindowSystemChange)>)
{
    SetCaptionStyle(Handle(window));
}

void CWindowsWindowSystem::Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace)
{
    // Maximized before it is mapped, as showMaximized would.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.show();
    trace.Step("shown");
    PrepareOnceTheEventsAreRead(window, picture);
}

CWindowSystemSaid CWindowsWindowSystem::Said(QWidget& window) const
{
    CWindowSystemSaid said;
    said.framed = true;
    said.placed = window.isVisible() && IsZoomed(Handle(window)) != FALSE;
    return said;
}

void CWindowsWindowSystem::FixSize(QMainWindow& window)
{
    window.setFixedSize(window.size());
    if (QWidget* client = window.centralWidget())
        client->setFixedSize(client->size());
    // The toolkit sets the style again when the size limits change.
    SetCaptionStyle(Handle(window));
}

} // namespace verbolandia
