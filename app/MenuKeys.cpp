// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

namespace {

class CMenuKeysStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_MenuBar_AltKeyNavigation:
        case SH_Menu_AllowActiveAndDisabled: return 1;
        default: return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

// Watches the whole application for F10, and hands the key on to the menu
// bar as a lone Alt, which the toolkit's own rule then takes.
class CF10Watch final : public QObject {
public:
    explicit CF10Watch(QMenuBar& menuBar) : QObject(&menuBar), menuBar_(&menuBar)
    {
        qApp->installEventFilter(this);
    }
    ~CF10Watch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A key event reaches the window first and is then handed to the
        // widget with the focus: F10 is taken there, once. A menu that is
        // open, or a dialog, has a window of its own and keeps its keys.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !menuBar_ || widget->window() != menuBar_->window() || !menuBar_->isVisible())
            return false;
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            // A lone Alt at the focus widget: the press (which the toolkit
            // first offers the shortcuts, where the menu bar notes it), then
            // the release.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
            QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(focus, &altDown);
            QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(focus, &altUp);
        }
        event->accept();
        return true;
    }

private:
    QPointer<QMenuBar> menuBar_;
};

} // namespace

void UseMenuKeysStyle()
{
    if (dynamic_cast<CMenuKeysStyle*>(QApplication::style()))
        return;
    // The proxy takes the style in use as its base; the application owns it.
    QApplication::setStyle(new CMenuKeysStyle(QApplication::style()->name()));
}

QObject* TakeF10ForTheMenuBar(QMenuBar& menuBar) { return new CF10Watch(menuBar); }
