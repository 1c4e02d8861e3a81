// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUpTrace.h"
#include "VerbolandiaApp.h"

#include <cstdlib>
#include <memory>

using namespace verbolandia;

int main(int argc, char** argv)
{
    const std::unique_ptr<IStartUpTrace> trace = StartUpTraceFromEnvironment();
    trace->Step("main");
    CVerbolandiaApp app(argc, argv, *trace);
    if (!app.InitInstance())
        return EXIT_FAILURE;
    // Once the message loop has ended and the settings are written, nothing
    // is left to do: the program ends with the C library's exit, as it does
    // at the end of a game (CMainFrame::EndProgram), and the application is
    // not taken down. Taking down the toolkit's Wayland connection waits for
    // its event thread, which may wait in turn for a read that never comes:
    // the window gone, the process would never end.
    std::exit(app.Run());
}
