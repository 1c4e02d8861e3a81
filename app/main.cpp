// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaApp.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    CVerbolandiaApp app(argc, argv);
    if (!app.InitInstance())
        return EXIT_FAILURE;
    // Once the message loop has ended and the settings are written, nothing
    // is left to do: the program ends with the C library's exit, as it does
    // at the end of a game (CMainFrame::EndProgram), and the application is
    // not taken down. Taking down the toolkit's Wayland connection waits for
    // its event thread, which now and then waits in turn for a read that
    // never comes (seen on sway under load: the window gone, the process
    // never ending).
    std::exit(app.Run());
}
