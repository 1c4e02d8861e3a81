// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseNullSink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <memory>

#include <sys/prctl.h>

using namespace verbolandia;

namespace {

// Runs a private pulseaudio process whose output is a null sink, and records what is played into
// it with parec. Shared() makes the object and calls Start(), which points this process's
// environment at a socket in the temporary folder, launches the server and polls it through Pactl
// until it answers. StartCapture and StopCapture bracket one recording, which passes through
// capture.wav in that folder and is decoded at the end. The two child processes are members that
// each run reuses, so a server has to be ended with Kill before Start can launch another.
const char* const sinkName = "nul";

} // namespace

CPulseNullSink* CPulseNullSink::Shared()
{
    // Both statics are set once, in this order, so a failed start is not tried again: later calls
    // return null as well. The object's destructor, run at process exit, ends the child processes.
    static const std::unique_ptr<CPulseNullSink> sink(new CPulseNullSink);
    static const bool started = sink->Start();
    return started ? sink.get() : nullptr;
}

CPulseNullSink::CPulseNullSink()
{
    // The server and the recorder die with the test, even when it crashes.
    for (QProcess* p : {&server, &recorder})
        p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

CPulseNullSink::~CPulseNullSink()
{
    // The recorder goes first, while the server it is connected to still runs.
    for (QProcess* p : {&recorder, &server}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }
}

bool CPulseNullSink::Start()
{
    if (!dir.isValid()) {
        failure = QStringLiteral("no temporary folder");
        return false;
    }
    // The path depends on the folder alone, so a server started again after Kill is found at the
    // same address.
    const QString socket = dir.filePath(QStringLiteral("native"));
    // The client library of this process and of pactl/parec reads these; the
    // cookie is private so parallel tests do not race to write a shared one.
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    address = QStringLiteral("unix:") + socket;
    qputenv("PULSE_SERVER", address.toLocal8Bit());
    qputenv("PULSE_COOKIE", dir.filePath(QStringLiteral("cookie")).toLocal8Bit());

    // Copied after the qputenv calls above, so the server inherits them; HOME changes for the
    // server alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    server.setProcessEnvironment(env);
    // Puts the server's error output into what readAll returns for the failure text below.
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                  QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                  QStringLiteral("--load=module-null-sink sink_name=%1").arg(QLatin1String(sinkName)),
                  QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
    if (!server.waitForStarted(5000)) {
        failure = QStringLiteral("pulseaudio did not start: ") + server.errorString();
        return false;
    }
    // The deadline is looked at between tries only, so a slow Pactl call can run past it.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (server.state() == QProcess::NotRunning) {
            failure = QStringLiteral("pulseaudio ended: ") + QString::fromLocal8Bit(server.readAll());
            return false;
        }
        // A started process may not be listening yet; only an answered request shows that it is.
        if (Pactl({QStringLiteral("info")}))
            return Pactl({QStringLiteral("set-default-sink"), QLatin1String(sinkName)});
        QThread::msleep(50);
    }
    failure = QStringLiteral("pulseaudio did not answer");
    return false;
}

bool CPulseNullSink::Signal(int signal)
{
    // The state is checked first because processId() is 0 without a process, and kill() with 0
    // would signal the test's own process group.
    return server.state() == QProcess::Running && ::kill(pid_t(server.processId()), signal) == 0;
}

void CPulseNullSink::Kill()
{
    // SIGKILL also ends a server held by SIGSTOP, and the wait leaves both objects ready to be
    // started again.
    for (QProcess* p : {&recorder, &server}) {
        p->kill();
        p->waitForFinished(5000);
    }
}

bool CPulseNullSink::Pactl(const QStringList& arguments)
{
    QProcess pactl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address);
    pactl.setProcessEnvironment(env);
    pactl.start(QStringLiteral("pactl"), arguments);
    // A pactl that cannot be started or takes over five seconds counts as failed; one still
    // running is killed as the local QProcess is destroyed.
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

bool CPulseNullSink::StartCapture()
{
    // A file left by an earlier capture would satisfy the size check below at once.
    QFile::remove(dir.filePath(QStringLiteral("capture.wav")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address);
    recorder.setProcessEnvironment(env);
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("%1.monitor").arg(QLatin1String(sinkName)),
                    QStringLiteral("--latency-msec=20"), QStringLiteral("--file-format=wav"),
                    dir.filePath(QStringLiteral("capture.wav"))});
    if (!recorder.waitForStarted(5000))
        return false;
    // Samples reach the file a good while after parec has connected; the
    // capture counts as running once a tenth of a second has been written.
    const QFileInfo info(dir.filePath(QStringLiteral("capture.wav")));
    // The 44 bytes of the WAVE header plus a tenth of a second at 44100 frames of 4 bytes: 44 +
    // 17640 = 17684.
    const qint64 running = 44 + 44100 * 4 / 10;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // QFileInfo caches what it has read, so the size is fetched afresh on each round.
        QFileInfo now(info);
        now.refresh();
        if (now.exists() && now.size() >= running)
            return true;
        QThread::msleep(10);
    }
    return false;
}

std::optional<CWaveSound> CPulseNullSink::StopCapture()
{
    // parec finishes the file's header when it is asked to stop.
    recorder.terminate();
    // Also false when no recorder is running, so stopping without a capture gives nullopt too.
    if (!recorder.waitForFinished(5000)) {
        recorder.kill();
        recorder.waitForFinished(3000);
        return std::nullopt;
    }
    QFile file(dir.filePath(QStringLiteral("capture.wav")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return DecodeWave(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}
