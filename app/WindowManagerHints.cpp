// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManagerHints.h"

#include "CaptionChoice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#if defined(VERBOLANDIA_WITH_XCB) && !QT_CONFIG(xcb)
#undef VERBOLANDIA_WITH_XCB
#endif

#ifdef VERBOLANDIA_WITH_XCB
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#endif

#include <cmath>

// What is given to each X11 window manager, and why. The window is to stay
// maximized at one size, and each window manager honours a different part
// of the hints:
//
// | window manager | Motif functions                  | fixed size hints once laid out |
// |----------------|----------------------------------|--------------------------------|
// | Openbox        | MOVE, RESIZE, MAXIMIZE, CLOSE    | no                             |
// | xfwm4          | MAXIMIZE, CLOSE                  | yes                            |
// | KWin           | MAXIMIZE, CLOSE                  | yes                            |
// | Mutter         | MAXIMIZE, MINIMIZE, CLOSE        | yes                            |
// | i3, others     | MAXIMIZE, CLOSE                  | yes                            |
//
// - Openbox keeps a window maximized only while moving, resizing and
//   maximizing are all allowed, and fixed size hints make it take the
//   window out of the maximized state, which would change the size; its
//   decorations are all or nothing, so its maximize button stays (and takes
//   the game out of the maximized state, which ends it).
// - xfwm4 maximizes only a window that allows MAXIMIZE; with the size fixed
//   it drops its maximize button and nothing of its own changes the size.
// - KWin and Mutter allow neither resizing nor maximizing a window whose
//   size is fixed. KWin takes the move function as given only for a window
//   without an EWMH type, and then puts a maximized window under the top
//   edge of the screen, so the window keeps its type and can be dragged by
//   its caption, at its size. Mutter honours the functions one by one, so
//   it gets MINIMIZE, without which the player could not hide the game.
// - KWin and Mutter bind Alt+F4 themselves and close only a window that
//   allows CLOSE, so every window manager gets it, and its close button with
//   it: that ends the game as Alt+F4 does.
// - The decorations are a border and the title, with no window menu and no
//   iconify or maximize buttons, for those that honour them one by one.
//
// When the size is the one the window keeps (see CSizeSettleWatch's rule):
// a window manager that lists _NET_FRAME_EXTENTS sets them once it has
// framed the window, and the window with its frame then fills the screen's
// available area when maximized. A tiling one that lists neither frame
// extents nor the maximized states (i3) gives the window its tile before
// the window is exposed and keeps it, so there the tile, once the toolkit
// knows its size, confirms the size. On Wayland, a tiling compositor (sway)
// answers the maximized state with a plain one at the size of its tile,
// which it keeps: that confirms the size (Tiled). Other compositors confirm
// nothing; the size of their configure is given (SizeGiven) but may change
// again, as Weston's does when its panel comes.
//
// The size a maximized window will get is known before the mapping where the
// window manager lists _NET_REQUEST_FRAME_EXTENTS: the available area less
// the frame it tells. Openbox and Mutter tell the frame of the window as it
// stands, maximized (its _NET_WM_STATE is written before the question, as
// the toolkit writes it only at the mapping). xfwm4 tells the frame of a
// plain window and maximizes without the borders (its borderless_maximize,
// on by default), which leaves the caption without the border above it, as
// high as the border below (MaximizedFrameOf). KWin lists no such request
// and answers none; i3 gives a tile, not the available area.
//
// On Wayland (the window frameless, see CaptionChoice.h) the minimum and
// maximum size are fixed at the laid-out size, as on the X11 window managers
// that keep such a window maximized: the compositors' tiling keys would
// otherwise give the window half the screen, and a new size ends the game.

namespace {

constexpr const char* openbox = "Openbox";

bool IsOpenbox(const std::string& name) { return name == openbox; }

bool IsXfwm4(const std::string& name) { return name == "Xfwm4"; }

// Mutter names itself "GNOME Shell" in a GNOME session.
bool IsMutter(const std::string& name) { return name == "Mutter" || name == "GNOME Shell"; }

#ifdef VERBOLANDIA_WITH_XCB

// Motif WM hints (_MOTIF_WM_HINTS), as Motif's MwmUtil.h numbers them.
constexpr std::uint32_t mwmHintsFunctions = 1u << 0;
constexpr std::uint32_t mwmHintsDecorations = 1u << 1;
constexpr std::uint32_t mwmFuncResize = 1u << 1;
constexpr std::uint32_t mwmFuncMove = 1u << 2;
constexpr std::uint32_t mwmFuncMinimize = 1u << 3;
constexpr std::uint32_t mwmFuncMaximize = 1u << 4;
constexpr std::uint32_t mwmFuncClose = 1u << 5;
constexpr std::uint32_t mwmDecorBorder = 1u << 1;
constexpr std::uint32_t mwmDecorTitle = 1u << 3;

// ICCCM WM_SIZE_HINTS flags.
constexpr std::uint32_t sizeHintsMinSize = 1u << 4;
constexpr std::uint32_t sizeHintsMaxSize = 1u << 5;
constexpr std::uint32_t sizeHintsWinGravity = 1u << 9;
constexpr std::uint32_t staticGravity = 10;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
}

xcb_window_t WindowOf(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

void SetCardinals(xcb_connection_t* c, xcb_window_t window, const char* property, const char* type,
                  const std::uint32_t* values, std::uint32_t count)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, property), Atom(c, type), 32, count, values);
    xcb_flush(c);
}

std::string ReadWindowManagerName()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return {};
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto checkReply = Property(c, RootWindow(c), check, XCB_ATOM_WINDOW);
    if (!checkReply || checkReply->format != 32 || xcb_get_property_value_length(checkReply.get()) < 4)
        return {};
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(checkReply.get()));
    const auto nameReply = Property(c, wm, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"));
    if (!nameReply || nameReply->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(nameReply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(nameReply.get())));
}

// The atoms the window manager lists in _NET_SUPPORTED on the root window.
std::set<xcb_atom_t> Supported(xcb_connection_t* c)
{
    std::set<xcb_atom_t> atoms;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, RootWindow(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return atoms;
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    atoms.insert(values, values + count);
    return atoms;
}

// The frame the window manager has put around the window (_NET_FRAME_EXTENTS:
// left, right, top, bottom, in the X server's pixels), once it has framed it.
std::optional<std::array<std::uint32_t, 4>> FrameExtents(xcb_connection_t* c, xcb_window_t window)
{
    const auto extents = Property(c, window, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) < 16)
        return std::nullopt;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    return std::array<std::uint32_t, 4>{values[0], values[1], values[2], values[3]};
}

// EWMH: a window manager that lists _NET_REQUEST_FRAME_EXTENTS answers this
// message about a window it has not yet mapped by setting the window's
// _NET_FRAME_EXTENTS to the frame it would give it, as the window's
// properties (its type, state and Motif hints) stand.
void RequestFrameExtents(xcb_connection_t* c, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, RootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// The answer is read back rather than waited for as an event: the toolkit's
// own thread reads the connection's events. A window manager answers within
// a few milliseconds; the bound keeps one that never answers from holding
// the window back for long, and a late answer costs only the time of laying
// the Menu out again at the size the window then gets.
constexpr auto frameExtentsWait = std::chrono::milliseconds{50};
constexpr auto frameExtentsPoll = std::chrono::microseconds{500};

std::optional<std::array<std::uint32_t, 4>> AwaitFrameExtents(xcb_connection_t* c, xcb_window_t window)
{
    const auto deadline = std::chrono::steady_clock::now() + frameExtentsWait;
    for (;;) {
        if (auto extents = FrameExtents(c, window))
            return extents;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(frameExtentsPoll);
    }
}

// ICCCM: the window manager puts WM_STATE on a window once it manages it.
// Where the frame extents were asked for before the mapping, they are set
// before the window manager has taken the window in; this tells the two apart.
bool Managed(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t state = Atom(c, "WM_STATE");
    const auto reply = Property(c, window, state, state);
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4;
}

// Written over the hints the toolkit made from the window flags when it
// created the window.
void WriteMotifHints(xcb_connection_t* c, xcb_window_t window, const std::string& name)
{
    std::uint32_t functions = mwmFuncMaximize | mwmFuncClose;
    if (IsOpenbox(name))
        functions |= mwmFuncMove | mwmFuncResize;
    else if (IsMutter(name))
        functions |= mwmFuncMinimize;
    const std::uint32_t hints[5] = {mwmHintsFunctions | mwmHintsDecorations, functions,
                                    mwmDecorBorder | mwmDecorTitle, 0, 0};
    SetCardinals(c, window, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS", hints, 5);
}

#endif

} // namespace

CSizeSignals SizeSignalsOf(bool supportsFrameExtents, bool supportsMaximizedStates)
{
    return {.frameExtents = supportsFrameExtents,
            .tileOnMapping = !supportsFrameExtents && !supportsMaximizedStates};
}

CWindowManagerHints::CWindowManagerHints()
{
#ifdef VERBOLANDIA_WITH_XCB
    name_ = ReadWindowManagerName();
    if (xcb_connection_t* c = Connection(); c && !name_.empty()) {
        const auto supported = Supported(c);
        const auto has = [&](const char* atom) { return supported.count(Atom(c, atom)) > 0; };
        signals_ = SizeSignalsOf(has("_NET_FRAME_EXTENTS"),
                                 has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"));
        requestsFrameExtents_ = has("_NET_REQUEST_FRAME_EXTENTS");
    }
#endif
}

void CWindowManagerHints::BeforeMapping([[maybe_unused]] QWidget& window)
{
#ifdef VERBOLANDIA_WITH_XCB
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_window_t id = WindowOf(window);
    WriteMotifHints(c, id, name_);
    if (!requestsFrameExtents_ || signals_.tileOnMapping)
        return;
    // The window manager answers for the state it finds, and the toolkit
    // writes the window's state only as it maps the window (adding to what
    // is there): the maximized state, the one the program's window is
    // always mapped in (CMainFrame::ShowMaximized), goes on first.
    const std::uint32_t maximized[2] = {Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                        Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    SetCardinals(c, id, "_NET_WM_STATE", "ATOM", maximized, 2);
    // Asked now, answered while the rest of the window is made.
    RequestFrameExtents(c, id);
    extentsAskedBeforeMapping_ = true;
#endif
}

std::optional<QRect> ClientWithin(const QRect& available, const CFrameExtents& frame, double ratio)
{
    if (ratio <= 0)
        return std::nullopt;
    // The toolkit sizes a window in whole logical pixels: the most that fit
    // in what the frame leaves of the area.
    const auto fitting = [ratio](double devicePixels) {
        return static_cast<int>(std::floor(devicePixels / ratio));
    };
    const auto at = [ratio](long devicePixels) {
        return static_cast<int>(std::lround(double(devicePixels) / ratio));
    };
    const int width = fitting(available.width() * ratio - double(frame.left + frame.right));
    const int height = fitting(available.height() * ratio - double(frame.top + frame.bottom));
    if (width < 1 || height < 1)
        return std::nullopt;
    return QRect(available.x() + at(frame.left), available.y() + at(frame.top), width, height);
}

CFrameExtents MaximizedFrameOf(const std::string& windowManager, const CFrameExtents& told)
{
    if (IsXfwm4(windowManager))
        return {.top = told.top > told.bottom ? told.top - told.bottom : 0};
    return told;
}

std::optional<QRect> CWindowManagerHints::MaximizedGeometry([[maybe_unused]] QWidget& window) const
{
#ifdef VERBOLANDIA_WITH_XCB
    xcb_connection_t* c = Connection();
    const QScreen* screen = window.screen();
    if (!c || !screen || !extentsAskedBeforeMapping_)
        return std::nullopt;
    const auto extents = AwaitFrameExtents(c, WindowOf(window));
    if (!extents)
        return std::nullopt;
    const auto& [left, right, top, bottom] = *extents;
    // The window asks for a border and a title (WriteMotifHints), so a frame
    // told as nothing at all is no estimate of its frame: a window manager
    // whose frames are drawn by a client of their own (Mutter with its
    // mutter-x11-frames) answers with zeros before that client has framed
    // the window, and the window then settles under a title bar.
    if (left == 0 && right == 0 && top == 0 && bottom == 0)
        return std::nullopt;
    // The toolkit reads the screen's available area from _NET_WORKAREA.
    const CFrameExtents frame =
        MaximizedFrameOf(name_, {.left = left, .right = right, .top = top, .bottom = bottom});
    return ClientWithin(screen->availableGeometry(), frame, window.devicePixelRatioF());
#else
    return std::nullopt;
#endif
}

bool CWindowManagerHints::Framed([[maybe_unused]] QWidget& window) const
{
#ifdef VERBOLANDIA_WITH_XCB
    xcb_connection_t* c = Connection();
    if (!c || name_.empty() || !signals_.frameExtents)
        return true;
    const xcb_window_t id = WindowOf(window);
    return FrameExtents(c, id).has_value() && (!extentsAskedBeforeMapping_ || Managed(c, id));
#else
    return true;
#endif
}

bool CoversAvailableLength(long covered, long available, double ratio)
{
    // KWin maximizes a window at a ratio of 2 to 1558 of 1559 device pixels
    // below its caption: the window keeps a whole number of logical pixels.
    const long shortfall = available - covered;
    return shortfall == 0 || (ratio > 1 && shortfall > 0 && static_cast<double>(shortfall) < ratio);
}

bool CWindowManagerHints::FillsAvailableArea([[maybe_unused]] QWidget& window) const
{
#ifdef VERBOLANDIA_WITH_XCB
    xcb_connection_t* c = Connection();
    const QScreen* screen = window.screen();
    if (!c || !screen)
        return false;
    if (signals_.tileOnMapping)
        return window.isVisible() && ToolkitKnowsTheSize(window);
    if (!Framed(window))
        return false;
    const xcb_window_t id = WindowOf(window);
    const auto frame = FrameExtents(c, id);
    if (!frame)
        return false;
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        return false;
    const QRect available = screen->availableGeometry();
    const qreal ratio = window.devicePixelRatioF();
    const long width = std::lround(available.width() * ratio);
    const long height = std::lround(available.height() * ratio);
    const auto& [left, right, top, bottom] = *frame;
    return CoversAvailableLength(long(geometry->width) + left + right, width, ratio) &&
        CoversAvailableLength(long(geometry->height) + top + bottom, height, ratio);
#else
    return false;
#endif
}

bool CWindowManagerHints::Tiled(QWidget& window) const
{
    return OnWayland() && window.windowState() == Qt::WindowNoState;
}

bool CWindowManagerHints::SizeGiven([[maybe_unused]] QWidget& window) const { return OnWayland(); }

bool CWindowManagerHints::ToolkitKnowsTheSize([[maybe_unused]] QWidget& window) const
{
#ifdef VERBOLANDIA_WITH_XCB
    xcb_connection_t* c = Connection();
    if (!c)
        return true;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, WindowOf(window)), nullptr));
    if (!geometry)
        return false;
    const qreal ratio = window.devicePixelRatioF();
    return std::lround(window.width() * ratio) == long(geometry->width) &&
        std::lround(window.height() * ratio) == long(geometry->height);
#else
    return true;
#endif
}

void CWindowManagerHints::FixSize([[maybe_unused]] QWidget& window) const
{
    if (OnWayland()) {
        // The toolkit sends the compositor the window's minimum and maximum
        // size; the size itself stays as it is.
        window.setFixedSize(window.size());
        return;
    }
#ifdef VERBOLANDIA_WITH_XCB
    xcb_connection_t* c = Connection();
    if (!c || IsOpenbox(name_))
        return;
    // The functions once more, in case the toolkit wrote its own over them
    // while the window was mapped and maximized.
    WriteMotifHints(c, WindowOf(window), name_);
    // The size in the window's own pixels, as the X server has it, whatever
    // the scale factor. The toolkit does not pass a fixed size of a
    // maximized window on to the window manager (Qt 6.4), so they are
    // written here, once.
    const xcb_window_t id = WindowOf(window);
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        return;
    std::uint32_t hints[18] = {};
    hints[0] = sizeHintsMinSize | sizeHintsMaxSize | sizeHintsWinGravity;
    hints[5] = hints[7] = geometry->width;
    hints[6] = hints[8] = geometry->height;
    hints[17] = staticGravity;
    SetCardinals(c, id, "WM_NORMAL_HINTS", "WM_SIZE_HINTS", hints, 18);
#endif
}
