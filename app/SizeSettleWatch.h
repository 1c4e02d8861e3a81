// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace verbolandia {

// Tells once when a top-level window has reached the size it will keep: it
// is exposed, and neither its size, place nor state has changed for a quiet
// interval. The interval is short once the window system shows that it has
// placed the window (on X11: the window manager has taken the window in
// and framed it, and the window with its frame lies wholly on the screen),
// and long where nothing shows it. A window gets its final size from the
// window system some time after it is mapped: on X11 at a time and size
// that differ per window manager (some first map it at the size it asked
// for and maximize it a moment later, some add their decoration afterwards,
// some tile it, some leave it as it asked), on Wayland with the
// compositor's first configure. An upper bound, counted from the first
// show, ends the wait where the window system never gets ready, so no
// window system can hold the program back for ever.
//
// The rule, at each change of the window before it has settled ("-" is
// either):
//
// | exposed | tiled | placed | wait      |
// |---------|-------|--------|-----------|
// | no      | -     | -      | none      |
// | yes     | yes   | -      | confirmed |
// | yes     | no    | yes    | confirmed |
// | yes     | no    | no     | quiet     |
//
// tiled: the window system has given the window a place of its own choosing
// in place of the maximized state it was asked for, and keeps it (a tiling
// Wayland compositor's tile). placed: the window system has taken the
// window in, framed it, and the window with its frame lies on the screen at
// the size the toolkit knows (X11); a window whose frame runs past the
// screen's edge is still being placed (it is mapped at the size it asked
// for, and the window manager maximizes it a moment later), or is one the
// window manager left at the size it asked for, which the program then asks
// to fit (IWindowSystem::KeepOnScreen). Nothing in the rule asks for
// a maximized state: some window managers never set one, some take it off.
// wait: none stops the interval; quiet and confirmed start that interval
// anew, and the window has settled when it passes with no further change,
// once the window system is ready (framed). Where nothing tells the size
// (a compositor's configure, which Weston's panel, drawn a while after the
// compositor starts, may still shrink), the long interval stands.
// The bound counts from the first show and settles whatever the case.
enum class ESettleWait { None, Quiet, Confirmed };
struct CSettleCase {
    bool exposed = false;
    bool tiled = false;
    bool placed = false;
};
ESettleWait SettleWaitFor(const CSettleCase& now);

class CSizeSettleWatch final : public QObject {
public:
    struct Intervals {
        std::chrono::milliseconds quiet;     // while nothing shows the window placed
        std::chrono::milliseconds confirmed; // once it is placed
        std::chrono::milliseconds bound;     // from the first show, whatever happens
    };
    // ready: a further condition of the window system, asked when the quiet
    // interval has passed (on X11: the window manager has framed the window).
    // placed: asked at every change, whether the window system has placed
    // the window (the rule's "placed").
    CSizeSettleWatch(QWidget& window, Intervals intervals, std::function<bool()> ready,
                     std::function<bool()> placed, std::function<void()> settled);

    bool Settled() const { return settled_; }
    // tiled: asked at every change, whether the window system has given the
    // window a place of its own choosing (the rule's "tiled").
    void AskTiled(std::function<bool()> tiled) { tiled_ = std::move(tiled); }
    // The window system has changed something of the window that the
    // toolkit sends no event for (on X11 a property: the window manager's
    // state, its frame): the rule is applied again.
    void Reconsider();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restart();
    void QuietIntervalPassed();
    void Settle();

    QWidget& window_;
    Intervals intervals_;
    std::function<bool()> ready_;
    std::function<bool()> placed_;
    std::function<void()> onSettled_;
    std::function<bool()> tiled_;
    QTimer quiet_;
    QTimer bound_;
    bool settled_ = false;
};

// The intervals of the rule for the program's main window, the one place
// they are stated. A window manager gives the maximized size in a few steps
// close together after the mapping (some map at the size asked for and
// maximize a moment later, some add their frame afterwards, Mutter toggles
// the maximized state once more at the same size). Once the window is placed
// the size is the maximized one, and the short interval only has to outlast
// those last steps; where nothing confirms the size the long one leaves room
// for a loaded machine and for a compositor that shrinks the window later.
inline constexpr CSizeSettleWatch::Intervals mainWindowSettle{
    .quiet = std::chrono::milliseconds{500},
    .confirmed = std::chrono::milliseconds{120},
    // The longest the first paint waits for a window system that never
    // confirms the size; the size at that moment is then taken as final.
    .bound = std::chrono::milliseconds{5000},
};

} // namespace verbolandia
