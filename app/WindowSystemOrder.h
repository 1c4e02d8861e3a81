// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class CVerbolandiaView;
class QWidget;

// Keeps what arrives over the accessibility bus while the view handles a
// press (a press on a button, a menu command) in order with the window
// system's own input made before it, which the toolkit holds until the
// handler is done. Each such request sends the window a marker through the
// X server: a key event, which the server queues behind the input it had
// already sent and the toolkit holds with the rest of the input. When the
// toolkit reads the marker, a key event of the toolkit's own is queued
// behind the input read by then; when that comes in turn, the request is
// handed to the view.
//
// Only on X11: elsewhere Install gives nothing, and the view carries out the
// requests as soon as the press is handled, before the window system's.
class CWindowSystemOrder final : public QObject, public QAbstractNativeEventFilter {
public:
    static std::unique_ptr<CWindowSystemOrder> Install(CVerbolandiaView& view, QWidget& window);
    ~CWindowSystemOrder() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWindowSystemOrder(CVerbolandiaView& view, QWidget& window);
    void Hold(std::function<void()> request);

    CVerbolandiaView& view_;
    QWidget& window_;
    std::uint32_t next_ = 1;
    std::map<std::uint32_t, std::function<void()>> waiting_;
};
