// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaitingSoundPlayer.h"

#include <QEventLoop>

void CWaitingSoundPlayer::StartSound(int number) { player_.StartSound(number); }

void CWaitingSoundPlayer::PlaySoundAndWait(int number)
{
    if (!player_.StartWaitedSound(number))
        return;
    // The end is told from the event loop, never from inside the call, so
    // the loop below is there to hear it.
    QEventLoop wait;
    QObject::connect(&player_, &ISignallingSoundPlayer::WaitedSoundEnded, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
