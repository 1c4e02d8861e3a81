// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace verbolandia {

// The main window's caption where the game draws it (see CaptionChoice.h):
// a strip across the top of the window that shows the window's title, in
// the palette's window colours. It has no button, and a press, a
// double-click, a drag or a right-click on it does nothing: the window
// cannot be moved, resized, restored or minimized from it.
class CCaptionStrip : public QWidget {
    Q_OBJECT
public:
    // Follows the title of window, its parent.
    explicit CCaptionStrip(QWidget& window);

    // The text shown, whole (the strip elides it where it is too wide).
    const QString& Title() const { return title_; }
    // About as high as a desktop's own caption for the same font.
    int PreferredHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetTitle(const QString& title);

    QString title_;
};

} // namespace verbolandia
