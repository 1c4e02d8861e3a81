// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Geometry.h"

#include <QString>

#include <vector>

class CDrawingSurface;
class CFontObject;
class CGameSession;
class CVerbolandiaView;
class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
struct CMenuFonts;
struct CPageBuffer;
struct CScreenLayout;
struct CSessionFont;

// One thing the screen shows, as an assistive technology (a screen reader,
// a magnifier, a switch device) is told of it. The screens draw everything
// themselves, so nothing of them is a widget the toolkit could describe.
struct CScreenElement {
    enum class Kind { Text, Button };
    Kind kind = Kind::Text;
    QString name;
    // Where the screen draws it, in the view's coordinates.
    Rect box;
    // What the element is, where its name alone does not say it.
    QString description;
    // False for a button a click leaves alone (a category already played).
    bool available = true;
    // A heading of the Instructions.
    bool heading = false;
    // A button's point of the view where a left click has the button's
    // effect: inside the oval and off its text, whose pixels need not count
    // as the oval's.
    int pressX = 0;
    int pressY = 0;
    friend bool operator==(const CScreenElement&, const CScreenElement&) = default;
};

// Each screen's elements, in reading order, where the layout puts what the
// screen draws. The surface only measures text (it is any surface whose
// fonts match the view's, such as an image of its pixel ratio); nothing is
// drawn on it. The Menu's boxes are those of its last draw.
std::vector<CScreenElement> MenuElements(const CScreenLayout& layout, const CGameSession& session,
                                         const CSessionFont& sessionFont, const CMenuFonts& menuFonts);
std::vector<CScreenElement> PlayElements(CDrawingSurface& measure, const CScreenLayout& layout,
                                         const CGameSession& session, const CSessionFont& sessionFont);
std::vector<CScreenElement> InstructionsElements(CDrawingSurface& measure, const CScreenLayout& layout,
                                                 const CPageBuffer& pages, int currentPage,
                                                 const CFontObject& bodyFont);
// The elements of the screen the view shows now; none before its layout.
std::vector<CScreenElement> ScreenElements(const CVerbolandiaView& view);

// A screen's elements as one text, in the order a sighted player takes
// them in: the Menu's score line, then the first category still to play;
// the Play screen's points, category, Spanish word and the three choices;
// the Instructions' page number, then the page. A screen reader is told it
// when the screen comes.
QString ScreenSummary(int mode, const std::vector<CScreenElement>& elements);
// A drawn text as it is read: the runs of spaces that set it out on the
// screen are one space, and none at its ends.
QString SpokenText(const QString& drawn);

// The toolkit's accessibility factory for the view: an interface that holds
// the elements of the shown screen, which tells the accessibility bus when
// the screen changes and presses a button by a left click posted to
// the view. The toolkit calls it only when an assistive technology asks.
//
// The view holds one child, the screen shown (a pane named after it), which
// holds the elements. The accessibility focus is on one element: the pane,
// or one of its buttons. Every change of what the screen tells (a new
// screen, word or page, the points after a wrong answer) makes a new pane,
// described by the screen's summary (after a right answer, first that it
// was right), and moves the focus to it. While an assistive technology
// listens, Tab and Shift+Tab move the focus through the screen's buttons
// (nothing drawn changes) and Space and Return press the focused one, as its
// press action does; otherwise those keys reach the view untouched.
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
