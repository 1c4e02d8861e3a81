// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built only into a program made for the leak checker.
//
// The leak check runs when the process ends, after the libraries that were
// loaded at run time have been unloaded again. Memory such a library keeps
// for its whole life (on Wayland the graphics driver that Qt's window
// decorations load) is then referenced from nowhere and counted as lost,
// with no library left to name in a suppression. Leaving every library
// mapped until the process ends keeps those references visible; memory
// the program itself loses is still found.
extern "C" int dlclose(void*) { return 0; }
