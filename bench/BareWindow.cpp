// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a bare maximized main window with a menu bar
// whose client area is painted in the Menu screen's ivory. The start-up
// watch times the game and this program the same way. With
// VERBOLANDIA_STARTUP_TRACE set to a reading of the monotonic clock it says
// on stderr, as the game's trace does, the steps of its start (the same
// names as the game's, where they are the same steps) and when its first
// ivory is flushed to the window system, in milliseconds from that reading
// (where no screen can be read back: on Wayland).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

void TraceStep(const char* what)
{
    if (!qEnvironmentVariableIsSet("VERBOLANDIA_STARTUP_TRACE"))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double ms = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 -
        qEnvironmentVariable("VERBOLANDIA_STARTUP_TRACE").toDouble();
    std::fprintf(stderr, "startup %7.1f ms %s\n", ms, what);
}

class CIvory final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(248, 244, 202));
        if (!told_ && qEnvironmentVariableIsSet("VERBOLANDIA_STARTUP_TRACE")) {
            told_ = true;
            // Runs once the toolkit has flushed the paint to the window system.
            QTimer::singleShot(0, this, [] { TraceStep("ivory flushed"); });
        }
    }

private:
    bool told_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    TraceStep("main");
    QApplication app(argc, argv);
    TraceStep("application made");
    QMainWindow window;
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.setCentralWidget(new CIvory);
    TraceStep("frame made");
    window.showMaximized();
    TraceStep("shown");
    return QApplication::exec();
}
