// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace verbolandia {

// Command numbers of the menu bar and the accelerator table: one number per
// command, whichever of them invokes it. The standard commands carry the
// numbers of the framework's standard commands (from 0xE100); the program's
// own lie in the range from 0x8000 that is set apart for an application's
// commands.
enum CommandId : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT = 57607,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_SOUNDS_APPLAUSE = 32771,
    ID_SOUNDS_BEEP = 32772,
};

} // namespace verbolandia
