// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformServices.h"

#include "platform/WinSoundPlayer.h"

namespace verbolandia {

std::unique_ptr<ISoundPlayer> MakeSoundPlayer() { return std::make_unique<CWinSoundPlayer>(); }

void ConnectSessionBus() {}

} // namespace verbolandia
