// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What the view needs from the window that holds it. The real frame sets its
// caption, shows a message box and ends the process; a test host records.
class IViewHost {
public:
    virtual ~IViewHost() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Modal (warning icon, OK, caption "Verbolandia"); returns when closed.
    virtual void ShowAbortMessage(const std::string& text) = 0;
    // Ends the program at once with status 0. A host that returns (tests)
    // leaves the view to draw nothing more.
    virtual void EndProgram() = 0;
};
