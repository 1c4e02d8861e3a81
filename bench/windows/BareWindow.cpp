// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window, built as the game is (static, the same Qt for Windows):
// a maximized main window with a menu bar and a client area filled with the
// Menu's ivory. startup-under-wine.sh times it beside the game, from the
// start of the process to the ivory on the screen.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class CIvory final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(248, 244, 202)); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* menu : {"&File", "&Sounds", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new CIvory);
    window.showMaximized();
    return QApplication::exec();
}
