// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionStrip.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace verbolandia {

CCaptionStrip::CCaptionStrip(QWidget& window) : QWidget(&window)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    setFont(font);
    // The height is fixed once: the game is laid out for the client below
    // the strip, and any later change of that client ends it.
    setFixedHeight(PreferredHeight());
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetTitle(window.windowTitle());
    connect(&window, &QWidget::windowTitleChanged, this, &CCaptionStrip::SetTitle);
}

int CCaptionStrip::PreferredHeight() const
{
    // Twice the font's line: a 9-point title line of 15 pixels gives 30,
    // the toolkit's own Wayland caption; a 10-point one gives the 36 or so
    // of GNOME's and KDE's. Logical pixels, so it scales with the
    // device-pixel ratio.
    return 2 * fontMetrics().height();
}

void CCaptionStrip::SetTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    update();
}

void CCaptionStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));
    // A line along the bottom sets the strip apart from the menu bar, which
    // has the same background.
    painter.fillRect(QRect(0, height() - 1, width(), 1), colours.color(QPalette::Mid));
    // Left-aligned, as the caption of a window with no system menu reads.
    const int margin = fontMetrics().height() / 2;
    const QRect text = rect().adjusted(margin, 0, -margin, -1);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(title_, Qt::ElideRight, text.width()));
}

// Every pointer event is taken here, so that none reaches the window or
// the window system: nothing moves, restores or opens a menu.
void CCaptionStrip::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CCaptionStrip::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CCaptionStrip::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void CCaptionStrip::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void CCaptionStrip::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

} // namespace verbolandia
