// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProfileSettings.h"

#include <QApplication>

#include <memory>
#include <thread>

namespace verbolandia {

class CFaceNamesResolvedAhead;
class CMainFrame;
class CVerbolandiaDoc;
class ISoundPlayer;
class IStartUpTrace;

// The application: start-up in its fixed order (the toolkit, the settings,
// the document, the frame with its view, the window shown maximized; its first
// paint lays the game out once the maximized size has settled), the message
// loop and the normal end.
class CVerbolandiaApp {
public:
    // The steps of the start-up are written to trace, which is the caller's
    // and outlives the application.
    CVerbolandiaApp(int& argc, char** argv, IStartUpTrace& trace);
    ~CVerbolandiaApp();

    // False when the window could not be made; the program then ends.
    bool InitInstance();
    // Runs the message loop; after a normal end writes the settings back.
    // Returns the exit status.
    int Run();

private:
    IStartUpTrace& trace_;
    // Made before the application, done before it ends.
    std::unique_ptr<CFaceNamesResolvedAhead> facesAhead_;
    QApplication application_;
    // Opened while the window is built: the menu bar asks the session bus
    // whether a global menu is there, and connecting takes longer than asking.
    std::jthread sessionBusAhead_;
    // Memory for the first picture of the Menu, made ready while the window
    // is built (ReserveFrameMemory).
    std::jthread frameMemoryAhead_;
    CProfileSettings profile_;
    std::unique_ptr<ISoundPlayer> sounds_;
    std::unique_ptr<CVerbolandiaDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace verbolandia
