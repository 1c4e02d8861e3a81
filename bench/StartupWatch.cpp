// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a program from its start until the Menu's ivory is on the screen,
// reads its resident memory then, and optionally its CPU use while idle.
//
//   verbolandia_startup_watch [--idle SECONDS] PROGRAM [ARGS...]
//   verbolandia_startup_watch --flushed PROGRAM [ARGS...]
//
// Runs on the X server of DISPLAY (bench/run-benchmarks.sh starts Xvfb and a
// window manager). Prints "painted_ms N rss_kib N [idle_cpu_percent N]".
// With VERBOLANDIA_STARTUP_TRACE set, the program is given the watch's clock
// reading at its start in that variable, so the program's own trace of its
// start-up counts from the same moment as painted_ms. With --flushed, where
// the screen cannot be read back (Wayland), painted_ms is the moment the
// program's own trace says the ivory was flushed to the window system
// (its "ivory flushed" line), which the game and the bare window both tell.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr QRgb ivory = qRgb(248, 244, 202);
// Long enough for a start on a loaded machine; a program that never paints
// is reported, not waited for.
constexpr qint64 paintDeadlineMs = 30000;

long ResidentKib(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// User and system time of the process in clock ticks.
long long CpuTicks(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // Fields after the name, from the state (field 3): utime is 14, stime 15.
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            utime = std::stoll(field);
        if (n == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
}

// The program's stderr is read for its trace; painted_ms is what the trace
// says, counted from the watch's clock reading just before the start.
int WatchFlushed(const QStringList& args)
{
    if (args.isEmpty())
        return 2;
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VERBOLANDIA_STARTUP_TRACE"), QString::number(timer.msecsSinceReference()));
    program.setProcessEnvironment(environment);
    program.start(args.first(), args.mid(1));
    if (!program.waitForStarted(paintDeadlineMs)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    double paintedMs = -1;
    QByteArray pending;
    while (paintedMs < 0 && timer.elapsed() < paintDeadlineMs && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        pending += program.readAllStandardError();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).simplified();
            pending.remove(0, end + 1);
            const QList<QByteArray> words = line.split(' ');
            if (line.endsWith("ivory flushed") && words.size() >= 3 && words.at(0) == "startup")
                paintedMs = words.at(1).toDouble();
        }
    }
    if (paintedMs < 0) {
        std::fprintf(stderr, "the program never told of its ivory\n");
        program.kill();
        program.waitForFinished();
        return 1;
    }
    std::printf("painted_ms %.1f rss_kib %ld\n", paintedMs, ResidentKib(program.processId()));
    std::fflush(stdout);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("--flushed"))
        return WatchFlushed(args.mid(1));
    double idleSeconds = 0;
    if (args.size() >= 2 && args.first() == QLatin1String("--idle")) {
        idleSeconds = args.at(1).toDouble();
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: verbolandia_startup_watch [--idle SECONDS] PROGRAM [ARGS...]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QPoint probe = area.center();

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    if (qEnvironmentVariableIsSet("VERBOLANDIA_STARTUP_TRACE")) {
        // The elapsed timer runs on the monotonic clock, as the program's trace does.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VERBOLANDIA_STARTUP_TRACE"),
                           QString::number(timer.msecsSinceReference()));
        program.setProcessEnvironment(environment);
    }
    program.start(args.first(), args.mid(1));
    if (!program.waitForStarted(paintDeadlineMs)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    qint64 paintedMs = -1;
    while (timer.elapsed() < paintDeadlineMs && program.state() == QProcess::Running) {
        const QImage pixel = screen->grabWindow(0, probe.x(), probe.y(), 1, 1).toImage();
        if (!pixel.isNull() && (pixel.pixel(0, 0) & 0xFFFFFF) == (ivory & 0xFFFFFF)) {
            paintedMs = timer.elapsed();
            break;
        }
        QThread::usleep(500);
    }
    if (paintedMs < 0) {
        std::fprintf(stderr, "the ivory never showed\n");
        program.kill();
        program.waitForFinished();
        return 1;
    }
    const long rss = ResidentKib(program.processId());
    std::printf("painted_ms %lld rss_kib %ld", static_cast<long long>(paintedMs), rss);
    if (idleSeconds > 0) {
        // Settle first: the start-up's own work (the introduction) is not idling.
        QThread::sleep(2);
        const long long before = CpuTicks(program.processId());
        QThread::usleep(static_cast<unsigned long>(idleSeconds * 1e6));
        const long long after = CpuTicks(program.processId());
        const double percent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
        std::printf(" idle_cpu_percent %.2f", percent);
    }
    std::printf("\n");
    std::fflush(stdout);
    // The program's trace goes on past the painted Menu, to its first real paint.
    if (qEnvironmentVariableIsSet("VERBOLANDIA_STARTUP_TRACE"))
        QThread::sleep(1);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    return 0;
}
