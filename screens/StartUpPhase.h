// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a view is in its start-up. The layout is made once, at the first
// paint, so the window that holds the view may hold that paint back until
// the window system has settled the size.
//
//   Held     paints show the back buffer as it is (black); nothing is laid
//            out, no title is set, no size rule is applied.
//   Picture  the size is very likely final: paints draw the Menu laid out for
//            the size they find, as a picture only (no sound, no input, no
//            size fixed; a paint at another size lays out anew).
//   Running  the game: every paint runs the paint routine; the first lays
//            the screen out, starts the introduction, and input counts.
//   Ending   a size rule failed: nothing more is drawn or done.
//
// A view nobody holds starts Running.
enum class StartUpPhase { Held, Picture, Running, Ending };

enum class StartUpEvent {
    Hold,          // the window holds the first paint (before any layout)
    SizeConfirmed, // the window system confirmed the size
    Release,       // the size has settled: the first paint may come
    SizeRefused,   // a size rule ended the run
};

// The phase after event in phase. Events that do not apply leave it as it is.
constexpr StartUpPhase NextStartUpPhase(StartUpPhase phase, StartUpEvent event)
{
    if (phase == StartUpPhase::Ending || event == StartUpEvent::SizeRefused)
        return StartUpPhase::Ending;
    switch (event) {
    case StartUpEvent::Hold: return phase == StartUpPhase::Running ? StartUpPhase::Held : phase;
    case StartUpEvent::SizeConfirmed: return phase == StartUpPhase::Held ? StartUpPhase::Picture : phase;
    case StartUpEvent::Release: return StartUpPhase::Running;
    case StartUpEvent::SizeRefused: break;
    }
    return StartUpPhase::Ending;
}
