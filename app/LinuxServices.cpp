// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformServices.h"

#include "platform/QtSoundPlayer.h"

#include <QDBusConnection>

namespace verbolandia {

std::unique_ptr<ISoundPlayer> MakeSoundPlayer() { return std::make_unique<CQtSoundPlayer>(); }

void ConnectSessionBus() { (void)QDBusConnection::sessionBus().isConnected(); }

} // namespace verbolandia
