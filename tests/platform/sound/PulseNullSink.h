// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WaveFile.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

using namespace verbolandia;

// A private PulseAudio server with one null sink, for tests that need to hear
// what the program plays. It runs in its own runtime folder, so tests running
// in parallel never meet, and needs no desktop (it works as root).
// The process's PULSE_SERVER and cookie point at it from the first call to
// Shared() on, which must come before anything in the process touches audio.
class CPulseNullSink {
public:
    // The one server of this test process, started on first use; null if it
    // could not be started.
    static CPulseNullSink* Shared();

    ~CPulseNullSink();

    // Records the sink's monitor until StopCapture.
    bool StartCapture();
    std::optional<CWaveSound> StopCapture();

    // Runs pactl against this server; true if it succeeded.
    bool Pactl(const QStringList& arguments);

    // Sends the server a signal: SIGSTOP leaves it hung with its socket
    // still accepting, SIGCONT lets it go on.
    bool Signal(int signal);
    // Kills the server outright, as a crash would; Start brings up a new one
    // on the same socket, with the same null sink as the default.
    void Kill();
    bool Start();

    QString Failure() const { return failure; }
    // The server's address, as PULSE_SERVER names it; pactl and parec are
    // always given it, whatever the process's PULSE_SERVER says later.
    QString Address() const { return address; }

private:
    CPulseNullSink();

    QTemporaryDir dir;
    QProcess server;
    QProcess recorder;
    QString failure;
    QString address;
};
