// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by the tests of ALSA's default device in an environment they make:
// plays each recording named, from the folder named, with a player of its
// own, and waits for it to end; a number after "wait" is played as a sound
// waited for, whose end the player tells. With "--append-to FILE" first, ALSA's default device is
// made the file plugin adding all the probe plays to FILE (the folder
// $XDG_CONFIG_HOME is written). Prints nothing itself: what the player
// prints on standard error is the probe's. Exits 1 when a sound did not end
// within ten seconds, 2 on bad arguments or set-up.
#include "AlsaDevice.h"

#include "platform/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>

using namespace verbolandia;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("alsa-probe"));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() >= 2 && arguments.front() == QLatin1String("--append-to")) {
        const int fd =
            open(arguments[1].toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 ||
            !alsadevice::WriteDefault(qEnvironmentVariable("XDG_CONFIG_HOME"), alsadevice::FileOnDescriptor(fd)))
            return 2;
        arguments = arguments.mid(2);
    }
    if (arguments.size() < 2)
        return 2;
    bool waited = false;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("wait")) {
            waited = true;
            continue;
        }
        bool ok = false;
        const int number = argument.toInt(&ok);
        if (!ok)
            return 2;
        CQtSoundPlayer player(arguments.front());
        if (waited) {
            QSignalSpy ended(&player, &ISoundPlayer::WaitedSoundEnded);
            if (player.StartWaitedSound(number) && !ended.wait(10000))
                return 1;
        } else {
            player.StartSound(number);
        }
        waited = false;
        const QDeadlineTimer deadline(10000);
        while (player.IsPlaying() && !deadline.hasExpired())
            QTest::qWait(5);
        if (player.IsPlaying())
            return 1;
    }
    return 0;
}
