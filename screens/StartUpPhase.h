// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
    }
    return StartUpPhase::Ending;
}
