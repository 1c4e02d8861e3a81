// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QWindow>

#include <memory>

namespace verbolandia {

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

// The window that has the keyboard: an open menu, else the focus window (or,
// where the platform names none, the active one).
QWindow* KeyboardWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        if (QWindow* window = popup->windowHandle())
            return window;
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

class CKeyOrder final : public QObject {
public:
    explicit CKeyOrder(QObject& owner) : QObject(&owner) { qApp->installEventFilter(this); }
    ~CKeyOrder() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        // A window's key event that the window system did not send: a key
        // the bridge held and hands back. The window system's own reach the
        // window as spontaneous events, and the bridge takes them there.
        if (type != QEvent::ShortcutOverride && watched->isWindowType() && !event->spontaneous()) {
            handedBack_ = true;
            // A window closed meanwhile (a menu the keys before closed):
            // the key goes where the keyboard is now.
            QWindow* now = static_cast<QWindow*>(watched)->isVisible() ? nullptr : KeyboardWindow();
            if (now && now != watched) {
                const std::unique_ptr<QEvent> copy(event->clone());
                QCoreApplication::sendEvent(now, copy.get());
                return true;
            }
            return false;
        }
        // Keys are held while an assistive technology listens; where the
        // platform does not say so, from the first key handed back.
        if (!(handedBack_ || QAccessible::isActive()) || !watched->isWidgetType() || !event->spontaneous())
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Taken here: the shortcut is tried when the key press is
            // handed back (the toolkit tries it for every key press it did
            // not get from the window system).
            overrideTaken_ = true;
            event->accept();
            return true;
        }
        if (type == QEvent::KeyPress && overrideTaken_) {
            // The bridge let this one through at once (nobody reads the
            // keys): handed on as the bridge would, so that its shortcut is
            // tried.
            overrideTaken_ = false;
            const auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                            static_cast<quint16>(key->count()));
            QCoreApplication::sendEvent(watched, &again);
            event->setAccepted(again.isAccepted());
            return true;
        }
        return false;
    }

private:
    // Keys have been handed back: the bridge holds them.
    bool handedBack_ = false;
    // A key's shortcut was left for when the key is handed back.
    bool overrideTaken_ = false;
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

QObject* KeepShortcutsInKeyOrder(QObject& owner) { return new CKeyOrder(owner); }

} // namespace verbolandia
