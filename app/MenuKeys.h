// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenuBar;
class QObject;

// The menu bar by keys, as on Windows. The toolkit's style on Linux leaves
// two things out, and the application's style is given them here (a proxy of
// the style in use, so nothing drawn changes otherwise):
// - a lone Alt, pressed and released with no other key between, puts the
//   focus on the menu bar, with its first menu marked; the arrows then move
//   through the menus and open them, Escape leaves, and the focus goes back
//   where it was;
// - the arrows in an open menu stop on a greyed item too, which cannot be
//   chosen (a screen reader is told of it, as of any other item).
// Called once per application, before the menu bar is first shown; a second
// call changes nothing.
void UseMenuKeysStyle();

// F10 does what a lone Alt does, wherever the focus is in the menu bar's
// window: on the menu bar, or back off it. No other key changes, and F10
// reaches no other widget of the window. For as long as the returned object
// lives (a child of the menu bar).
QObject* TakeF10ForTheMenuBar(QMenuBar& menuBar);
