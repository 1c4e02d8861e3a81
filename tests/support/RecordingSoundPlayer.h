// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QCoreApplication>

#include <functional>
#include <set>
#include <vector>

using namespace verbolandia;

// A sound player that plays nothing and remembers every call, in order. A
// waited sound ends as a real one would: its end is told from the event
// loop, after whatever was posted while it played; or, with endsByItself
// off, when the test says (End).
class CRecordingSoundPlayer final : public ISoundPlayer {
public:
    enum class Mode { Start, Wait };
    struct Call {
        int number;
        Mode mode;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void StartSound(int number) override
    {
        calls.push_back({number, Mode::Start});
        StopWaited();
    }
    bool StartWaitedSound(int number) override
    {
        calls.push_back({number, Mode::Wait});
        StopWaited();
        const unsigned mine = ++waits;
        outstanding.insert(mine);
        // What happens while it plays comes from the event loop, once the
        // caller has begun to wait; the end follows what that posted.
        const auto whilePlaying = [this, mine, number] {
            if (whileWaiting && outstanding.contains(mine))
                whileWaiting(number);
            if (endsByItself) {
                const auto end = [this, mine] { EndIf(mine); };
                QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
            }
        };
        QMetaObject::invokeMethod(this, whilePlaying, Qt::QueuedConnection);
        return true;
    }

    // Whether the sound waited for last has not ended yet.
    bool Waiting() const { return outstanding.contains(waits); }
    // The waited sound ends now.
    void End() { EndIf(waits); }
    // Lets the event loop run until no sound is waited for: what was posted
    // meanwhile arrives first, then each end, as with a real player.
    void FinishWaits() const
    {
        QCoreApplication::processEvents();
        for (int round = 0; round < 1000 && !outstanding.empty(); ++round)
            QCoreApplication::processEvents();
    }

    std::vector<Call> calls;
    bool endsByItself = true;
    // Runs while a waited sound plays, from the event loop: what the player
    // does meanwhile (a key pressed, a click) is posted or sent here.
    std::function<void(int number)> whileWaiting;

private:
    // A newer sound stops the one waited for, whose end is told.
    void StopWaited()
    {
        if (Waiting()) {
            const auto end = [this, stopped = waits] { EndIf(stopped); };
            QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
        }
    }
    // Each waited sound's end is told once.
    void EndIf(unsigned which)
    {
        if (outstanding.erase(which) == 0)
            return;
        emit WaitedSoundEnded();
    }

    unsigned waits = 0;
    std::set<unsigned> outstanding;
};
