// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by InputDuringWaitTest on a private X server: shows a window, plays a
// sound to its end while xdotool clicks and types into the window, and prints
// what the window received, one line per event, for the test to judge.
// Exits non-zero when it could not set the scene up.
#include "PulseNullSink.h"
#include "WaveBuilder.h"

#include "platform/QtSoundPlayer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class CInputLog : public QWidget {
public:
    std::vector<std::string> entries;
    int paintsWhileWaiting = 0;
    bool waiting = false;

    void Note(const std::string& entry) { entries.push_back(entry); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint at = e->position().toPoint();
        Note(std::string(waiting ? "during wait: " : "") + (e->button() == Qt::LeftButton ? "left" : "right") +
             " press at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        Note(std::string(waiting ? "during wait: " : "") + "key " + e->text().toStdString());
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::darkGreen);
        if (waiting)
            ++paintsWhileWaiting;
    }
};

int Fail(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CPulseNullSink* sink = CPulseNullSink::Shared();
    if (!sink)
        return Fail("no private sound server");
    QTemporaryDir tones;
    QFile file(tones.filePath(QStringLiteral("1.wav")));
    if (!tones.isValid() || !file.open(QIODevice::WriteOnly))
        return Fail("cannot write the tone");
    using namespace wavebuilder;
    const Bytes bytes = File({Fmt(1, 22050, 16), Data16(Tone(440, 1.5, 22050, 0.3))});
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    file.close();
    CQtSoundPlayer player(tones.path());

    CInputLog log;
    log.setFocusPolicy(Qt::StrongFocus);
    log.resize(200, 120);
    log.show();
    log.activateWindow();
    if (!QTest::qWaitForWindowExposed(&log) || !QTest::qWaitForWindowActive(&log))
        return Fail("the window was not shown with the focus");
    const QString window = QString::number(log.winId());

    bool sentDuringWait = false;
    bool sent = false;
    QTimer::singleShot(100, [&] {
        sentDuringWait = log.waiting;
        // Returns once the X server has the events; they are then on their
        // way to this process, which is still waiting.
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("20"),
                       QStringLiteral("30"), QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("key"),
                       QStringLiteral("a"), QStringLiteral("key"), QStringLiteral("b"),
                       QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("150"),
                       QStringLiteral("90"), QStringLiteral("click"), QStringLiteral("3")});
        sent = xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
        log.update();
    });

    log.waiting = true;
    player.PlaySoundAndWait(1);
    log.waiting = false;
    log.Note("wait over");
    if (!sent)
        return Fail("xdotool failed");
    if (!sentDuringWait)
        return Fail("the sound ended before the input was sent");

    // Four events are due; anything later than this is as good as lost.
    const QDeadlineTimer deadline(5000);
    while (log.entries.size() < 5 && !deadline.hasExpired())
        QTest::qWait(10);
    for (const std::string& entry : log.entries)
        std::printf("%s\n", entry.c_str());
    std::printf("paints during wait: %d\n", log.paintsWhileWaiting);
    return 0;
}
