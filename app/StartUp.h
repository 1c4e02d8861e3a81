// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

#include "screens/StartUpPhase.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QMainWindow;

namespace verbolandia {

class CSizeSettleWatch;
class CVerbolandiaView;
class IStartUpTrace;

// The main window's start-up, from the window made to the game's first
// paint, as one sequence: its steps and the events that move them are the
// table of StartUpPhase.h (startUpMoves), and what is done at each move is
// here. The view offers only a picture at a size (DrawPicture) and the
// beginning of the game (Begin); the window system, how the window is
// prepared and shown (IWindowSystem); the settle watch, when the size is
// the one the window keeps (CSizeSettleWatch).
//
//   made      the window system prepares the window: its hints, and where it
//             can, the question which size it will give the window. The
//             view is held: every exposure until the release paints the
//             Menu as a picture, at the size it finds.
//   Show      mapped at the screen's available area, shown as the window
//             system shows a window (maximized, or at a fixed size where it
//             cannot maximize); on Wayland the Menu is drawn ahead meanwhile.
//   Unseen    while the window is not yet exposed, the Menu's cold work is
//             done at the size the view has (on Wayland, the picture drawn
//             ahead is taken).
//   Foretold  the window system tells, before the exposure, the size it will
//             give the window (an X11 window manager's frame, asked for
//             before the mapping and read as it comes, never waited for):
//             the view is given that size and the Menu prepared for it.
//   Release   the size has settled: the game's first paint, which draws the
//             same pixels and starts the introduction; the size fixed where
//             the window system allows; the icon.
//   SizeRefused  a size rule ended the run (the view tells it).
//
// At each change the window system tells before the size settles, the
// settle rule is applied again, and a window left running past the screen's
// edge is asked to fit the work area once nothing has changed for a while.
class CStartUp final : public QObject, private IStartUpPicture {
public:
    // The view is the window's central widget, made held at its first
    // paint (CVerbolandiaView::FirstPaint::AtBegin). Prepares the window.
    CStartUp(QMainWindow& window, CVerbolandiaView& view, IWindowSystem& windowSystem);
    ~CStartUp() override;
    CStartUp(const CStartUp&) = delete;
    CStartUp& operator=(const CStartUp&) = delete;

    StartUpStep Step() const { return step_; }
    // Shows the window (the Show move); the steps from here on go to trace,
    // which follows the window until the first paint.
    void Show(IStartUpTrace& trace);
    // True once the window system has settled the window's size and the
    // view's first paint has been let through.
    bool Settled() const;

private:
    // Moves by the table; false where event does not apply to the step.
    bool Move(StartUpEvent event);
    void DrawAhead() override;
    void PrepareUnseen() override;
    // A change the window system told before the size settled.
    void OnWindowSystemChange(EWindowSystemChange change);
    void Foretell();
    void Release();
    void Trace(const char* what) const;

    QMainWindow& window_;
    CVerbolandiaView& view_;
    IWindowSystem& windowSystem_;
    StartUpStep step_ = StartUpStep::Made;
    CSizeSettleWatch* settle_ = nullptr;
    // What the window system said, read once for the rule's tiled and its
    // placed, which the watch asks together.
    CWindowSystemSaid said_;
    bool saidFresh_ = false;
    std::optional<QRect> foretold_;
    // What the frame takes of its size around the view.
    std::optional<QSize> frameMargin_;
    QTimer keepOnScreen_;
    IStartUpTrace* trace_ = nullptr;
};

// The geometry the main window is mapped at: the screen's work area, the
// size the window returns to should it leave the maximized state, a new
// size, which ends the game (Openbox lets the player do so). Empty without
// a screen.
QRect MappedGeometry();

} // namespace verbolandia
