// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QAction;

// The Sounds menu's items are a choice of one: the item in use is greyed,
// and nothing else marks it. An assistive technology is told so: the item
// reads as checked while inUse says it is the one in use. Nothing drawn
// changes (the menu draws no check mark).
void MarkAsChoice(QAction& action, std::function<bool()> inUse);
// Tells a listening assistive technology that the item's checked state may
// have changed; the frame calls it whenever it updates the commands.
void TellChoiceState(QAction& action);
// Installs the toolkit's accessibility factory for the marked items; the
// program and the tests call it once, before the menus are first read.
void InstallChoiceItemAccessibility();
