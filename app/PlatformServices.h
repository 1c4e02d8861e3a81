// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace verbolandia {

class ISoundPlayer;

// What the application takes from the platform beside the window system: on
// Linux (LinuxServices.cpp) the sound server's player and the session bus;
// on Windows (WindowsServices.cpp) the system's own playback and no bus. The
// build picks the file.

// The player of the built-in recordings.
std::unique_ptr<ISoundPlayer> MakeSoundPlayer();

// Connects to the desktop's session bus, which the menu bar asks whether a
// global menu is there; run on a thread while the window is built, as
// connecting takes longer than asking. Where there is no bus, nothing.
void ConnectSessionBus();

} // namespace verbolandia
