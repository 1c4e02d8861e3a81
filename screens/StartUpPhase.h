// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a view is in its start-up. The layout is made once, at the first
// paint, so the window that holds the view may hold that paint back until
// the window system has settled the size.
//
//   Held     paints show the back buffer as it is (black); nothing is laid
//            out, no title is set, no size rule is applied.
//   Prepared the Menu is laid out for the size the window has and drawn into
//            the back buffer, so the cold work (fonts, pages) is done while
//            the window system places the window; paints show black.
//   Picture  the size is very likely final: paints draw the Menu laid out for
//            the size they find, as a picture only (no sound, no input, no
//            size fixed; a paint at another size lays out anew). At the
//            size of the Menu in the back buffer, with nothing changed since
//            it was drawn, a paint shows the buffer as it is.
//   Running  the game: every paint runs the paint routine; the first lays
//            the screen out, starts the introduction, and input counts.
//   Ending   a size rule failed: nothing more is drawn or done.
//
// A view nobody holds starts Running.
enum class StartUpPhase { Held, Prepared, Picture, Running, Ending };

enum class StartUpEvent {
    Hold,          // the window holds the first paint (before any layout)
    Prepare,       // the window is mapped: lay the Menu out unseen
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
    case StartUpEvent::Prepare: return phase == StartUpPhase::Held ? StartUpPhase::Prepared : phase;
    case StartUpEvent::SizeConfirmed:
        return phase == StartUpPhase::Held || phase == StartUpPhase::Prepared ? StartUpPhase::Picture : phase;
    case StartUpEvent::Release: return StartUpPhase::Running;
    case StartUpEvent::SizeRefused: break;
    }
    return StartUpPhase::Ending;
}
