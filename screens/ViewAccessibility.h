// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;

namespace verbolandia {

// The toolkit's accessibility factory for the view: an interface that holds
// what the shown screen tells (ScreenTells.h) as the toolkit's elements,
// which tells the accessibility bus when the screen changes and presses a
// button by a left click posted to the view. The toolkit calls it only when
// an assistive technology asks.
//
// The view holds one child, the screen shown (a pane named after it), which
// holds the elements. The accessibility focus is on one element: the pane,
// or one of its buttons. The elements are made again when the view says its
// screen changed, and only if what the screen tells is not what they tell;
// reading them changes nothing. Every such change (a new screen, word or
// page, the points after a wrong answer) makes a new pane, described by the
// screen's summary (after a right answer, first that it was right), and
// moves the focus to it. When the focus comes back to the view (a dialog
// closed, the window activated), the screen is told as it is: a pane that
// began with "Right." is made again without it. While an assistive
// technology listens, Tab and Shift+Tab move the focus through the screen's
// buttons (nothing drawn changes) and Space and Return press the focused
// one, as its press action does; otherwise those keys reach the view
// untouched. While a modal box blocks the view's window, a press from the
// bus is refused, as a click on the window is.
QAccessibleInterface* ViewAccessibleFactory(const QString& className, QObject* object);
// Installs the factory; the program and the tests call it once.
void InstallViewAccessibility();

// Where the view's changes are told: whether an assistive technology listens,
// and the sending. By default the toolkit's own, which answers only on a
// platform with an accessibility bus; a test that runs without one puts its
// own in place, and gets back the one it replaced.
struct CAccessibilityOutlet {
    bool (*listening)();
    void (*send)(QAccessibleEvent* event);
};
CAccessibilityOutlet ReplaceAccessibilityOutlet(CAccessibilityOutlet outlet);

} // namespace verbolandia
