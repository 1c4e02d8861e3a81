// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace verbolandia {

// Where a view is in its start-up. The layout is made once, at the first
// paint, so the window that holds the view may hold that paint back until
// the window system has settled the size.
//
//   Held     every paint draws the Menu laid out for the size it finds, as
//            a picture only: no sound, no input, no size fixed, no size
//            rule applied; a paint at another size lays the Menu out anew
//            (the session font stays the one chosen). At the size of the
//            Menu in the back buffer, with nothing changed since it was
//            drawn, a paint shows the buffer as it is.
//   Running  the game: every paint runs the paint routine; the first lays
//            the screen out, starts the introduction, and input counts.
//   Ending   a size rule failed: nothing more is drawn or done.
//
// A view nobody holds starts Running.
enum class StartUpPhase { Held, Running, Ending };

enum class StartUpEvent {
    Hold,        // the window holds the first paint (before any layout)
    Release,     // the size has settled: the first paint may come
    SizeRefused, // a size rule ended the run
    // The window's own steps, which leave the view held:
    Show,     // the window is shown, as its window system shows a window
    Unseen,   // the window is not yet exposed: the Menu's cold work may be done unseen
    Foretold, // the window system told, before the exposure, the size the view will get
};

// The phase after event in phase. Events that do not apply leave it as it is.
constexpr StartUpPhase NextStartUpPhase(StartUpPhase phase, StartUpEvent event)
{
    if (phase == StartUpPhase::Ending || event == StartUpEvent::SizeRefused)
        return StartUpPhase::Ending;
    switch (event) {
    case StartUpEvent::Hold: return phase == StartUpPhase::Running ? StartUpPhase::Held : phase;
    case StartUpEvent::Release: return StartUpPhase::Running;
    case StartUpEvent::SizeRefused: break;
    case StartUpEvent::Show:
    case StartUpEvent::Unseen:
    case StartUpEvent::Foretold: return phase;
    }
    return StartUpPhase::Ending;
}

// The start-up of the window that holds a view (CStartUp), step by step:
// the view's phases, with the held one told apart by what the window has
// done so far.
enum class StartUpStep {
    Made,     // the window made, its hints given and its events watched; the view held
    Shown,    // shown: every exposure paints the Menu as a picture at the size it finds
    Prepared, // the Menu laid out and drawn unseen, for the size the view then has
    Running,  // the size settled: the game's first paint, and the size fixed
    Ending,   // a size rule ended the run
};

// The view's phase in step.
constexpr StartUpPhase PhaseOf(StartUpStep step)
{
    switch (step) {
    case StartUpStep::Running: return StartUpPhase::Running;
    case StartUpStep::Ending: return StartUpPhase::Ending;
    case StartUpStep::Made:
    case StartUpStep::Shown:
    case StartUpStep::Prepared: break;
    }
    return StartUpPhase::Held;
}

// Which event moves which step; what is done at each is in StartUp.cpp. A
// size foretold again (a window manager may tell a plain frame first, then
// the maximized one) prepares the Menu anew. A window shown by the toolkit
// alone (the tests' frames) is released from the step it was made in.
struct CStartUpMove {
    StartUpStep from;
    StartUpEvent event;
    StartUpStep to;
};
inline constexpr CStartUpMove startUpMoves[] = {
    {StartUpStep::Made, StartUpEvent::Show, StartUpStep::Shown},
    {StartUpStep::Made, StartUpEvent::Foretold, StartUpStep::Prepared},
    {StartUpStep::Shown, StartUpEvent::Unseen, StartUpStep::Prepared},
    {StartUpStep::Shown, StartUpEvent::Foretold, StartUpStep::Prepared},
    {StartUpStep::Prepared, StartUpEvent::Show, StartUpStep::Prepared},
    {StartUpStep::Prepared, StartUpEvent::Foretold, StartUpStep::Prepared},
    {StartUpStep::Made, StartUpEvent::Release, StartUpStep::Running},
    {StartUpStep::Shown, StartUpEvent::Release, StartUpStep::Running},
    {StartUpStep::Prepared, StartUpEvent::Release, StartUpStep::Running},
    {StartUpStep::Made, StartUpEvent::SizeRefused, StartUpStep::Ending},
    {StartUpStep::Shown, StartUpEvent::SizeRefused, StartUpStep::Ending},
    {StartUpStep::Prepared, StartUpEvent::SizeRefused, StartUpStep::Ending},
    {StartUpStep::Running, StartUpEvent::SizeRefused, StartUpStep::Ending},
};

// The move of event from step, or nullptr where the table has none: the
// event does not apply, and the step stays as it is.
constexpr const CStartUpMove* StartUpMoveOf(StartUpStep step, StartUpEvent event)
{
    for (const CStartUpMove& move : startUpMoves)
        if (move.from == step && move.event == event)
            return &move;
    return nullptr;
}

// The step after event in step.
constexpr StartUpStep NextStartUpStep(StartUpStep step, StartUpEvent event)
{
    const CStartUpMove* move = StartUpMoveOf(step, event);
    return move ? move->to : step;
}

} // namespace verbolandia
