// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenuBar;
class QObject;

namespace verbolandia {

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

// Keeps the shortcuts (the menu bar's mnemonics, the lone Alt, the
// accelerators) in order with the keys typed before them while an assistive
// technology reads the keys. The toolkit's accessibility bridge then holds
// each key press and release until the screen reader has answered whether it
// takes the key, and hands it back to the window it first went to; but the
// toolkit tries a key's shortcut when the key arrives. A player typing faster
// than the screen reader answers (Escape, Escape, Alt+F) had Alt+F tried
// while the menu the Escapes close was still open, where it opens nothing,
// and the Escapes then reached a menu already gone. So, once keys are seen
// handed back: a shortcut is tried when its key is handed back, in turn, and
// a key handed back to a window closed meanwhile goes to the one that has the
// keyboard. Without an assistive technology nothing changes. For as long
// as the returned object lives (a child of owner).
QObject* KeepShortcutsInKeyOrder(QObject& owner);

} // namespace verbolandia
