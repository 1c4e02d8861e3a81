// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <utility>

class QWidget;

// Tells once when a top-level window has reached the size it will keep: it
// is exposed, in the maximized state, and neither its size nor its state has
// changed for a quiet interval. The interval is shorter while the window
// system confirms that the window has its maximized size (on X11: the window
// and its frame fill the screen's available area), and long where nothing
// confirms it. A window shown maximized gets its final size
// from the window system some time after it is mapped: on X11 at a time and
// size that differ per window manager (some first map it at the size it asked
// for and maximize it a moment later, some add their decoration afterwards),
// on Wayland with the compositor's first configure. An upper bound, counted
// from the first show, ends the wait where the maximized state is never
// confirmed, so no window system can hold the program back for ever.
//
// The rule, at each change of the window before it has settled (each row is
// a case; "-" is either):
//
// | exposed | state            | fills area | size given | wait      | picture |
// |---------|------------------|------------|------------|-----------|---------|
// | no      | -                | -          | -          | none      | no      |
// | yes     | neither          | -          | -          | none      | no      |
// | yes     | maximized        | no         | no         | quiet     | no      |
// | yes     | maximized        | no         | yes        | quiet     | yes     |
// | yes     | maximized        | yes        | -          | confirmed | yes     |
// | yes     | tiled            | -          | -          | confirmed | yes     |
//
// state: maximized, or tiled (the window system's own place for it in
// place of the maximized state). fills area: the window and its frame fill
// the screen's available area, the size of a maximized window (X11). size
// given: the window system has given the window the size it has now, though
// it may still change it (a Wayland compositor's configure; Weston's panel,
// drawn a while after the compositor starts, then shrinks the window, so the
// wait stays the long one). wait: none stops the interval; quiet and
// confirmed start that interval anew, and the window has settled when it
// passes with no further change, once the window system is ready (framed).
// picture: the Menu may be drawn early, as a picture only, at this size.
// The bound counts from the first show and settles whatever the case.
enum class ESettleWait { None, Quiet, Confirmed };
struct CSettleCase {
    bool exposed = false;
    bool maximized = false;
    bool tiled = false;
    bool fillsArea = false;
    bool sizeGiven = false;
};
struct CSettleStep {
    ESettleWait wait = ESettleWait::None;
    bool picture = false;
    bool operator==(const CSettleStep&) const = default;
};
CSettleStep SettleStepFor(const CSettleCase& now);

class CSizeSettleWatch final : public QObject {
public:
    struct Intervals {
        std::chrono::milliseconds quiet;     // with the maximized size unconfirmed
        std::chrono::milliseconds confirmed; // with the maximized size confirmed
        std::chrono::milliseconds bound;     // from the first show, whatever happens
    };
    // ready: a further condition of the window system, asked when the quiet
    // interval has passed (on X11: the window manager has framed the window).
    // confirmed: asked at every change, whether the window has the size the
    // window system gives a maximized window.
    CSizeSettleWatch(QWidget& window, Intervals intervals, std::function<bool()> ready,
                     std::function<bool()> confirmed, std::function<void()> settled);

    bool Settled() const { return settled_; }
    // Told each time a change, before the size has settled, leaves the window
    // exposed, maximized and at the size confirmed as the maximized one:
    // the size it will very likely keep.
    void WhenConfirmed(std::function<void()> confirmedNow) { onConfirmed_ = std::move(confirmedNow); }
    // tiled: asked at every change, whether the window system has given the
    // window a place of its own choosing in place of the maximized state it
    // was asked for (a tiling compositor's tile). Such a window counts as
    // maximized, at a confirmed size.
    void AskTiled(std::function<bool()> tiled) { tiled_ = std::move(tiled); }
    // given: asked at every change, whether the window system has given
    // the window its present size, though it may change it again (the
    // "size given" of the rule). Such a size lets the picture be drawn; it
    // does not shorten the wait. Told through WhenPicture.
    void AskSizeGiven(std::function<bool()> given) { given_ = std::move(given); }
    // Told each time a change, before the size has settled, leaves the
    // window at a size the Menu may be drawn at as a picture (the rule's
    // "picture"): a confirmed size, or one given by the window system.
    void WhenPicture(std::function<void()> pictureNow) { onPicture_ = std::move(pictureNow); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restart();
    void QuietIntervalPassed();
    void Settle();

    QWidget& window_;
    Intervals intervals_;
    std::function<bool()> ready_;
    std::function<bool()> confirmed_;
    std::function<void()> onSettled_;
    std::function<void()> onConfirmed_;
    std::function<bool()> tiled_;
    std::function<bool()> given_;
    std::function<void()> onPicture_;
    QTimer quiet_;
    QTimer bound_;
    bool settled_ = false;
};
