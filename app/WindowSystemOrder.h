// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class CVerbolandiaView;
class QObject;
class QWidget;
struct xcb_connection_t;

// Keeps what arrives over the accessibility bus while the view handles a
// press (a press on a button, a menu command) in order with the X server's
// input made before it, which the toolkit holds until the handler is done.
// Each such request sends the window a marker through the X server: a key
// event, which the server queues behind the input it had already sent and
// the toolkit holds with the rest of the input. When the toolkit reads the
// marker, a key event of the toolkit's own is queued behind the input read
// by then; when that comes in turn, the request is handed to the view.
//
// For as long as the returned object lives, on the toolkit's X connection.
// Empty in a build without the toolkit's platform interface
// (NoWindowSystemOrder.cpp): the view then carries out the requests as soon
// as the press is handled, before the window system's.
std::unique_ptr<QObject> KeepInputInX11Order(xcb_connection_t* connection, CVerbolandiaView& view,
                                             QWidget& window);
