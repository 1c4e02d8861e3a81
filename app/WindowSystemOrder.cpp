// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystemOrder.h"

#include "screens/VerbolandiaView.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>

namespace {

// The marker is a key press of key code 0, which no keyboard has (X key
// codes start at 8): an input event, so the toolkit holds it with the
// others while a sound is waited for, and one no window ever gets from a key.
constexpr std::uint8_t markerKeyCode = 0;

// The toolkit's key event that follows a marker: no key, a virtual key
// code no keyboard sends, and the request's number in its modifiers.
constexpr quint32 heldVirtualKey = 0x56424c44;

class CWindowSystemOrder final : public QObject, public QAbstractNativeEventFilter {
public:
    CWindowSystemOrder(xcb_connection_t* c, CVerbolandiaView& view, QWidget& window)
        : c_(c), view_(view), window_(window)
    {
    }
    ~CWindowSystemOrder() override;

    void Hold(std::function<void()> request);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    xcb_connection_t* c_;
    CVerbolandiaView& view_;
    QWidget& window_;
    std::uint32_t next_ = 1;
    std::map<std::uint32_t, std::function<void()>> waiting_;
};

CWindowSystemOrder::~CWindowSystemOrder()
{
    view_.HoldInputWith({});
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(this);
        app->removeEventFilter(this);
    }
}

void CWindowSystemOrder::Hold(std::function<void()> request)
{
    const std::uint32_t id = next_++;
    waiting_.emplace(id, std::move(request));
    xcb_key_press_event_t marker;
    std::memset(&marker, 0, sizeof marker);
    marker.response_type = XCB_KEY_PRESS;
    marker.detail = markerKeyCode;
    // The request's number rides in the time field.
    marker.time = id;
    marker.event = static_cast<xcb_window_t>(window_.winId());
    marker.same_screen = 1;
    // With no event mask the server sends it to the window's creator: us.
    xcb_send_event(c_, 0, marker.event, 0, reinterpret_cast<const char*>(&marker));
    xcb_flush(c_);
}

bool CWindowSystemOrder::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->detail != markerKeyCode || key->event != static_cast<xcb_window_t>(window_.winId()))
        return false;
    // Queued behind what the toolkit has read, for the window that has the
    // focus when it comes (a dialog opened meanwhile blocks the others); with
    // no window in focus, for the game's, or the toolkit would drop it.
    QWindow* target = QGuiApplication::focusWindow() ? nullptr : window_.windowHandle();
    // Qt 6.4 takes a last flag that keeps the marker from being tried as a
    // shortcut first; later releases have no such flag. Key_unknown with no
    // modifier matches no shortcut, so the marker is queued either way.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QWindowSystemInterface::handleExtendedKeyEvent(target, QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0,
                                                   heldVirtualKey, key->time, QString(), false, 1, false);
#else
    QWindowSystemInterface::handleExtendedKeyEvent(target, QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0,
                                                   heldVirtualKey, key->time, QString(), false, 1);
#endif
    return true;
}

bool CWindowSystemOrder::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_unknown || key->nativeVirtualKey() != heldVirtualKey || key->nativeScanCode() != 0)
        return false;
    const auto found = waiting_.find(key->nativeModifiers());
    if (found != waiting_.end()) {
        std::function<void()> request = std::move(found->second);
        waiting_.erase(found);
        view_.TakeHeldInput(std::move(request));
    }
    return true;
}

} // namespace

std::unique_ptr<QObject> KeepInputInX11Order(xcb_connection_t* connection, CVerbolandiaView& view, QWidget& window)
{
    auto order = std::make_unique<CWindowSystemOrder>(connection, view, window);
    QCoreApplication::instance()->installNativeEventFilter(order.get());
    QCoreApplication::instance()->installEventFilter(order.get());
    view.HoldInputWith([o = order.get()](std::function<void()> request) { o->Hold(std::move(request)); });
    return order;
}
