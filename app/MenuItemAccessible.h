// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QAction;
class QWidget;

namespace verbolandia {

// The items of the menus (File's, Sounds' and Help's, not the menu bar's own
// titles) as assistive technologies are told of them:
// - the name is the text as the menu draws it, without the mnemonic's marker
//   and without the column the shortcut is set out in ("&Print...\tCtrl+P"
//   reads "Print..."); the shortcut is told as the item's accelerator;
// - a greyed item is unavailable, and is reached by the arrows all the same;
// - a Sounds item reads as checked while it is the one in use.
// Nothing drawn changes.
QString MenuItemName(const QString& text);
// The item's shortcut as a key binding: "mnemonic;path;accelerator", the
// mnemonic and the accelerator in the desktop's notation ("p;;<Control>p"),
// either part empty where the item has none.
QString MenuItemKeyBinding(const QAction& action);

// The Sounds menu's items are a choice of one: the item in use is greyed,
// and nothing else marks it. An assistive technology is told so: the item
// reads as checked while inUse says it is the one in use. Nothing drawn
// changes (the menu draws no check mark).
void MarkAsChoice(QAction& action, std::function<bool()> inUse);
// Tells a listening assistive technology that the item's checked state may
// have changed; the frame calls it whenever it updates the commands.
void TellChoiceState(QAction& action);
// Tells a listening assistive technology, in words, a choice the player has
// just made (which sound is now in use): as a notification shown in the
// window, once the focus has come back from the menu the choice was made in
// and the window has told where it is, so that the words come last and are
// not cut short.
void TellChoiceMade(QWidget& window, const QString& words);

// Installs the toolkit's accessibility factory for the menus' items; the
// program and the tests call it once, before the menus are first read.
void InstallMenuItemAccessibility();

// Where the choice's words are told: whether an assistive technology
// listens, and the sending. By default the toolkit's own; a test without an
// accessibility bus puts its own in place, and gets back the one it replaced.
struct CMenuAccessibilityOutlet {
    bool (*listening)();
    void (*send)(QAccessibleEvent* event);
};
CMenuAccessibilityOutlet ReplaceMenuAccessibilityOutlet(CMenuAccessibilityOutlet outlet);

} // namespace verbolandia
