// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built without the toolkit's platform interface, through which the marker's
// key event would be queued.

#include "WindowSystemOrder.h"

#include <QObject>

std::unique_ptr<QObject> KeepInputInX11Order(xcb_connection_t*, CVerbolandiaView&, QWidget&) { return nullptr; }
