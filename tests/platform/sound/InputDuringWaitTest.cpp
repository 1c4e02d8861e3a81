// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

// Input has to come from a real window system to test this: events that a
// test posts itself skip the window system's queue, which is exactly where a
// wait must leave them. So the test starts an X server of its own and runs
// the probe on it, which clicks and types with xdotool while a sound plays.

// A private X server without a window manager: with none, Qt gives the
// window the keyboard focus itself.
class XServer {
public:
    XServer()
    {
        x.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -displayfd picks a free display and tells which: parallel tests
        // each get their own.
        x.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QDeadlineTimer deadline(15000);
        while (!x.canReadLine() && x.state() != QProcess::NotRunning && !deadline.hasExpired())
            x.waitForReadyRead(100);
        display = QString::fromLatin1(x.readLine()).trimmed();
    }
    ~XServer()
    {
        if (x.state() != QProcess::NotRunning) {
            x.terminate();
            if (!x.waitForFinished(3000))
                x.kill();
            x.waitForFinished(3000);
        }
    }
    QString display;

private:
    QProcess x;
};

TEST(InputDuringAWait, IsHeldUntilTheSoundEndsThenDeliveredInOrder)
{
    XServer server;
    ASSERT_FALSE(server.display.isEmpty()) << "Xvfb did not start";

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + server.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(INPUT_WAIT_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(60000)) << "the probe did not finish";
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    ASSERT_EQ(probe.exitCode(), 0) << errors.toStdString();

    std::vector<std::string> lines;
    for (const QString& line :
         QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        lines.push_back(line.toStdString());
    ASSERT_FALSE(lines.empty());
    const std::string paints = lines.back();
    lines.pop_back();
    // Nothing while the sound played, everything afterwards, in the order sent.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"wait over", "left press at 20,30", "key a", "key b",
                                        "right press at 150,90"}));
    // Paints were served meanwhile.
    EXPECT_TRUE(paints.starts_with("paints during wait: ")) << paints;
    EXPECT_NE(paints, "paints during wait: 0");
}

} // namespace
