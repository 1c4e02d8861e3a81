// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaDevice.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/prctl.h>

namespace {

using Samples = std::vector<std::int16_t>;

// A folder for one run of the probe (ALSA_PROBE): its runtime folder, its
// ALSA configuration, its recordings and what its device wrote.
class ProbeRun {
public:
    ProbeRun()
    {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        // ALSA's configuration may ask a PulseAudio of its own to start
        // (the hook PulseAudio's package installs); no test starts one.
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dir.filePath(QStringLiteral("client.conf")));
        QFile client(dir.filePath(QStringLiteral("client.conf")));
        if (client.open(QIODevice::WriteOnly))
            client.write("autospawn = no\n");
        QDir().mkpath(dir.filePath(QStringLiteral("tones")));
    }

    bool Valid() const { return dir.isValid(); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // No server at all: PULSE_SERVER names a socket that is not there.
    void NoServer()
    {
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + Path(QStringLiteral("none")));
    }

    Samples Tone(int number, double hertz, double seconds) const
    {
        return alsadevice::WriteTone(Path(QStringLiteral("tones/%1.wav").arg(number)), hertz, seconds);
    }

    // Runs the probe on the numbers; false if it did not end well.
    // appendTo: the file its device writes to, none for the device the
    // configuration names.
    bool Run(const QStringList& numbers, const QString& appendTo = QString())
    {
        QStringList arguments;
        if (!appendTo.isEmpty())
            arguments << QStringLiteral("--append-to") << appendTo;
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        probe.start(QStringLiteral(ALSA_PROBE), arguments + QStringList{Path(QStringLiteral("tones"))} + numbers);
        if (!probe.waitForFinished(60000)) {
            probe.kill();
            probe.waitForFinished(3000);
            return false;
        }
        errors = QString::fromLocal8Bit(probe.readAllStandardError());
        return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }

    QStringList ErrorLines() const { return errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString errors;

private:
    QTemporaryDir dir;
};

TEST(AlsaProbe, WhenNothingCanPlayOneLineTellsWhatWasTriedOnce)
{
    ProbeRun run;
    ASSERT_TRUE(run.Valid());
    run.NoServer();
    ASSERT_TRUE(alsadevice::WriteDefault(run.Path(QStringLiteral("config")), alsadevice::MissingCard()));
    for (int number : {1, 2})
        ASSERT_FALSE(run.Tone(number, 700, 1.5).empty());
    // Six sounds, each with a player of its own, one of them waited for.
    ASSERT_TRUE(run.Run({"1", "2", "1", "wait", "2", "1", "2"})) << run.errors.toStdString();
    const QStringList lines = run.ErrorLines();
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    // It names both outputs, in the order they were tried.
    const QString& line = lines.front();
    const auto server = line.indexOf(QLatin1String("sound server"));
    const auto alsa = line.indexOf(QLatin1String("ALSA"));
    EXPECT_GE(server, 0) << line.toStdString();
    EXPECT_GT(alsa, server) << line.toStdString();
}

TEST(AlsaProbe, WhenTheDevicePlaysNothingIsTold)
{
    ProbeRun run;
    ASSERT_TRUE(run.Valid());
    run.NoServer();
    const QString out = run.Path(QStringLiteral("out.raw"));
    const Samples tone = run.Tone(1, 700, 0.5);
    ASSERT_TRUE(run.Run({"1", "wait", "1"}, out)) << run.errors.toStdString();
    EXPECT_EQ(run.ErrorLines().size(), 0) << run.errors.toStdString();
    Samples twice = tone;
    twice.insert(twice.end(), tone.begin(), tone.end());
    EXPECT_TRUE(alsadevice::ReadRaw(out) == twice);
}

// PipeWire and WirePlumber, without PipeWire's PulseAudio service, in a
// runtime folder of their own: the session as a desktop without a
// PulseAudio server has it. (Debian's plugin that routes ALSA to PipeWire
// cannot be installed beside PulseAudio, which the other tests need; ALSA's
// default is set to the test's file instead.)
class CPipeWireSession {
public:
    explicit CPipeWireSession(const ProbeRun& run) : runtime(run.Path(QString()))
    {
        QProcessEnvironment env = run.environment;
        const QString bus = run.Path(QStringLiteral("bus"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
        env.remove(QStringLiteral("PULSE_SERVER"));
        Start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--address=unix:path=") + bus},
              env);
        ready = Until([&] { return QFileInfo::exists(bus); });
        Start(QStringLiteral("pipewire"), {}, env);
        ready = ready && Until([&] { return QFileInfo::exists(run.Path(QStringLiteral("pipewire-0"))); });
        Start(QStringLiteral("wireplumber"), {}, env);
    }
    ~CPipeWireSession()
    {
        for (auto it = processes.rbegin(); it != processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(3000))
                (*it)->kill();
            (*it)->waitForFinished(3000);
        }
    }

    // Whether every process runs and PipeWire listens.
    bool Running() const
    {
        if (!ready)
            return false;
        for (const auto& p : processes)
            if (p->state() != QProcess::Running)
                return false;
        return true;
    }

private:
    void Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments);
        process->waitForStarted(5000);
        processes.push_back(std::move(process));
    }

    template <typename Condition> static bool Until(Condition condition)
    {
        const QDeadlineTimer deadline(15000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    QString runtime;
    std::vector<std::unique_ptr<QProcess>> processes;
    bool ready = false;
};

TEST(AlsaProbe, WithPipeWireButNoPulseAudioServiceTheSoundsReachTheDevice)
{
    ProbeRun run;
    ASSERT_TRUE(run.Valid());
    // As on such a desktop: no PULSE_SERVER; the client library looks in
    // the runtime folder, where nothing answers for PulseAudio.
    run.environment.remove(QStringLiteral("PULSE_SERVER"));
    CPipeWireSession session(run);
    ASSERT_TRUE(session.Running()) << "PipeWire did not start";
    // WirePlumber connects a moment after it starts; it must still run.
    QThread::msleep(300);
    ASSERT_TRUE(session.Running()) << "WirePlumber did not stay";
    ASSERT_FALSE(QFileInfo::exists(run.Path(QStringLiteral("pulse/native"))));
    const QString out = run.Path(QStringLiteral("out.raw"));
    const Samples intro = run.Tone(101, 500, 1.0);
    const Samples word = run.Tone(109, 700, 0.6);
    const Samples brrr = run.Tone(102, 900, 0.25);
    const Samples waited = run.Tone(110, 1100, 0.5);
    ASSERT_TRUE(run.Run({"101", "109", "102", "wait", "110"}, out)) << run.errors.toStdString();
    ASSERT_TRUE(session.Running());
    Samples expected = intro;
    for (const Samples* s : {&word, &brrr, &waited})
        expected.insert(expected.end(), s->begin(), s->end());
    const Samples heard = alsadevice::ReadRaw(out);
    EXPECT_EQ(heard.size(), expected.size());
    EXPECT_TRUE(heard == expected);
}

} // namespace
