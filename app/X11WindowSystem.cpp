// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11WindowSystem.h"

#include "StartUpTrace.h"
#include "WindowManagerHints.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

namespace verbolandia {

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
// | others         | MAXIMIZE, CLOSE                  | yes                            |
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
// When the size is the one the window keeps (see CSizeSettleWatch's rule),
// told by what the X server shows and not by who the window manager is:
// WM_STATE on the window once the window manager has taken it in, the
// frame extents once it has framed it (where it lists them), and the
// window with the frame the X server has around it lying on the screen.
// Where the window manager leaves the window unmaximized and past the
// screen's edge (Window Maker takes the maximized state off a window that
// cannot resize), the program asks for the available area less that frame
// (KeepOnScreen). Asked so, a window manager may still leave the frame past
// the edge: one that keeps a window of a fixed size at the size it was
// mapped at (mwm) gets the window mapped again at the size asked for; one
// that reads the place asked for as its frame's whatever the gravity (lwm)
// is asked again at the place corrected by the offset it put the window at
// (FitAgain). Where it does not list the maximize actions with the
// states, it cannot be asked to maximize: the window is mapped at a fixed
// size, which the tiling ones that honour it float (i3, bspwm, xmonad), so
// that another window opened later takes a place of its own rather than half
// of the game's (Show).
//
// The size a maximized window will get is known before the mapping where the
// window manager lists _NET_REQUEST_FRAME_EXTENTS: the available area less
// the frame it tells. Openbox and Mutter tell the frame of the window as it
// stands, maximized (its _NET_WM_STATE is written before the question, as
// the toolkit writes it only at the mapping). xfwm4 tells the frame of a
// plain window and maximizes without the borders (its borderless_maximize,
// on by default), which leaves the caption without the border above it, as
// high as the border below (MaximizedFrameOf). KWin lists no such request
// and answers none. Nothing waits for the answer: it is read when it comes
// (Prepare's changed), and fluxbox lists the request and never answers it.

namespace {

constexpr const char* openbox = "Openbox";

bool IsOpenbox(const std::string& name) { return name == openbox; }

// Mutter names itself "GNOME Shell" in a GNOME session.
bool IsMutter(const std::string& name) { return name == "Mutter" || name == "GNOME Shell"; }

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

std::string ReadWindowManagerName(xcb_connection_t* c)
{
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

// ICCCM: the window manager puts WM_STATE on a window once it manages it.
// Where the frame extents were asked for before the mapping, they are set
// before the window manager has taken the window in; this tells the two apart.
bool IsManaged(xcb_connection_t* c, xcb_window_t window)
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

// The window with the frame the window manager holds it in, in the X
// server's pixels on the root window: the window's ancestor just below the
// root, its border included (a window manager that does not reparent puts
// its border on the window itself).
std::optional<QRect> OuterFrame(xcb_connection_t* c, xcb_window_t window)
{
    xcb_window_t outer = window;
    for (int depth = 0; depth < 16; ++depth) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        outer = tree->parent;
    }
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr));
    if (!geometry)
        return std::nullopt;
    const int border = 2 * geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
}

// The frame around the window as the X server has it: from the window's
// place on the root window to the edges of the window manager's window
// that holds it. It may differ from the frame extents the window manager
// tells (Window Maker leaves out its frame window's own border).
std::optional<CFrameExtents> FrameAround(xcb_connection_t* c, xcb_window_t window)
{
    const auto outer = OuterFrame(c, window);
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!outer || !geometry)
        return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!at)
        return std::nullopt;
    const long x = at->dst_x, y = at->dst_y;
    return CFrameExtents{.left = std::max(0L, x - outer->x()),
                         .right = std::max(0L, long(outer->x()) + outer->width() - x - geometry->width),
                         .top = std::max(0L, y - outer->y()),
                         .bottom = std::max(0L, long(outer->y()) + outer->height() - y - geometry->height)};
}

// The window's own rectangle on the root window, in the X server's pixels.
std::optional<QRect> ClientOnRoot(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!at)
        return std::nullopt;
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

// Whether the window's size hints (WM_NORMAL_HINTS) give it static gravity.
bool StaticGravity(xcb_connection_t* c, xcb_window_t window)
{
    const auto hints = Property(c, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) < 18 * 4)
        return false;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get()));
    return (values[0] & sizeHintsWinGravity) && values[17] == staticGravity;
}

// A rectangle of the toolkit's pixels in the X server's.
QRect DeviceRect(const QRect& logical, double ratio)
{
    const auto at = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return QRect(at(logical.x()), at(logical.y()), at(logical.width()), at(logical.height()));
}

bool KnowsTheSize(xcb_connection_t* c, QWidget& window)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, WindowOf(window)), nullptr));
    if (!geometry)
        return false;
    return ToolkitHasTheSize(window.size(), QSize(geometry->width, geometry->height), window.devicePixelRatioF());
}

CPlacement ReadPlacement(xcb_connection_t* c, QWidget& window, bool extentsListed, const QRect& mappedAt)
{
    const xcb_window_t id = WindowOf(window);
    CPlacement p{.managed = IsManaged(c, id),
                 .extentsListed = extentsListed,
                 .extentsSet = FrameExtents(c, id).has_value(),
                 .maximized = window.isMaximized()};
    if (!FramedBy(p))
        return p;
    const QScreen* screen = window.screen();
    const auto outer = OuterFrame(c, id);
    const qreal ratio = window.devicePixelRatioF();
    p.frameOnScreen = screen && outer && DeviceRect(screen->geometry(), ratio).contains(*outer);
    p.toolkitKnowsTheSize = KnowsTheSize(c, window);
    p.resizedWithinArea = screen && window.size() != mappedAt.size() &&
        screen->availableGeometry().contains(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
    return p;
}

} // namespace

// Hands the X server's events about one window on, each once the toolkit
// has read it: so the toolkit's own idea of the window (its size, its
// state) is up to date when the change is told.
class CX11WindowSystem::CEventWatch final : public QAbstractNativeEventFilter {
public:
    CEventWatch(xcb_connection_t* c, QWidget& window, std::function<void(EWindowSystemChange)> changed)
        : window_(WindowOf(window)),
          frameExtents_(Atom(c, "_NET_FRAME_EXTENTS")),
          wmState_(Atom(c, "WM_STATE")),
          netWmState_(Atom(c, "_NET_WM_STATE")),
          context_(&window),
          changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CEventWatch() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !context_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        std::optional<EWindowSystemChange> change;
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->window != window_)
                break;
            if (property->atom == frameExtents_)
                change = EWindowSystemChange::FrameTold;
            else if (property->atom == wmState_ || property->atom == netWmState_)
                change = EWindowSystemChange::StateChanged;
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == window_)
                change = EWindowSystemChange::Configured;
            break;
        default: break;
        }
        if (change)
            QTimer::singleShot(0, context_.data(), [this, told = *change] { changed_(told); });
        return false;
    }

private:
    xcb_window_t window_;
    xcb_atom_t frameExtents_;
    xcb_atom_t wmState_;
    xcb_atom_t netWmState_;
    QPointer<QWidget> context_;
    std::function<void(EWindowSystemChange)> changed_;
};

std::unique_ptr<IWindowSystem> MakeX11WindowSystem()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return nullptr;
    return std::make_unique<CX11WindowSystem>(c);
}

CX11WindowSystem::CX11WindowSystem(xcb_connection_t* connection) : c_(connection)
{
    name_ = ReadWindowManagerName(c_);
    const auto supported = Supported(c_);
    const auto has = [&](const char* atom) { return supported.count(Atom(c_, atom)) > 0; };
    extentsListed_ = has("_NET_FRAME_EXTENTS");
    requestsFrameExtents_ = has("_NET_REQUEST_FRAME_EXTENTS");
    maximizes_ = MaximizesOnRequest(has);
}

CX11WindowSystem::~CX11WindowSystem() = default;

void CX11WindowSystem::Prepare(QMainWindow& window, const QRect& mappedAt,
                               std::function<void(EWindowSystemChange)> changed)
{
    mappedAt_ = mappedAt;
    const xcb_window_t id = WindowOf(window);
    changed_ = std::move(changed);
    watch_ = std::make_unique<CEventWatch>(c_, window, [this, &window](EWindowSystemChange change) {
        TellChange(window, change);
    });
    WriteMotifHints(c_, id, name_);
    if (!requestsFrameExtents_)
        return;
    // The window manager answers for the state it finds, and the toolkit
    // writes the window's state only as it maps the window (adding to what
    // is there): the maximized state, the one the window is mapped in where
    // the window manager can maximize (Show), goes on first.
    const std::uint32_t maximized[2] = {Atom(c_, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                        Atom(c_, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    SetCardinals(c_, id, "_NET_WM_STATE", "ATOM", maximized, 2);
    // Asked now, answered while the rest of the window is made; a window
    // manager may never answer (fluxbox lists the request and does not).
    RequestFrameExtents(c_, id);
    extentsAskedBeforeMapping_ = true;
}

void CX11WindowSystem::TellChange(QWidget& window, EWindowSystemChange change)
{
    changed_(change);
    // Told once the start-up has read the change: a window manager that has
    // taken the window in with no frame told, where one was asked for.
    if (change == EWindowSystemChange::StateChanged && trace_ && extentsAskedBeforeMapping_ && !foretold_ &&
        !lateFrameTold_ && IsManaged(c_, WindowOf(window))) {
        lateFrameTold_ = true;
        trace_->Step("the frame asked for not told before the mapping");
    }
}

void CX11WindowSystem::Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace)
{
    trace_ = &trace;
    if (maximizes_) {
        // Maximized before it is mapped, as showMaximized would.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    } else {
        // The size asked for is fixed, and kept when other windows come.
        window.setFixedSize(window.size());
    }
    window.show();
    trace.Step(extentsAskedBeforeMapping_ ? "shown, the frame asked for" : "shown");
    // Showing does not wait for the window manager: the Menu is prepared
    // once it tells the frame, while it maps the window; a thread there
    // gains nothing.
    PrepareOnceTheEventsAreRead(window, picture);
}

std::optional<QRect> CX11WindowSystem::MaximizedGeometry(QWidget& window) const
{
    const QScreen* screen = window.screen();
    // The frame told of a window in the maximized state: the answer to the
    // question before the mapping, or the frame set as the window manager
    // takes the window in, which may first be that of a plain window and
    // then the maximized one (Openbox): each is read as it comes.
    if (!screen || !maximizes_ || !window.isMaximized())
        return std::nullopt;
    const auto extents = FrameExtents(c_, WindowOf(window));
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
    // The window manager gives the window all the device pixels its frame
    // leaves, and the toolkit reads them to the nearest logical pixel.
    std::optional<QRect> geometry = ClientWithin(screen->availableGeometry(), frame, window.devicePixelRatioF(),
                                                 ELogicalLength::AsTheToolkitReadsIt);
    foretold_ = foretold_ || geometry.has_value();
    return geometry;
}

CWindowSystemSaid CX11WindowSystem::Said(QWidget& window) const
{
    const CPlacement placement = ReadPlacement(c_, window, extentsListed_, mappedAt_);
    // No window manager at all, or one that never takes a window in as
    // ICCCM says: nothing to wait for.
    const bool framed = (!placement.managed && name_.empty()) || FramedBy(placement);
    return {.framed = framed, .placed = PlacedBy(placement), .tiled = false};
}

bool CX11WindowSystem::KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || !AskForTheWorkArea(ReadPlacement(c_, window, extentsListed_, mappedAt_)))
        return false;
    if (workAreaAsked_)
        return FitAgain(window);
    const xcb_window_t id = WindowOf(window);
    const qreal ratio = window.devicePixelRatioF();
    const auto frame = FrameAround(c_, id);
    if (!frame)
        return false;
    const auto client = ClientWithin(screen->availableGeometry(), *frame, ratio);
    if (!client)
        return false;
    workAreaAsked_ = true;
    sizeAsked_ = client->size();
    // The size alone where the frame then fits where it stands (MoveToFit).
    // Else the place too: under static gravity (ICCCM) the window's own,
    // under any other (north-west where none is given) that of its frame.
    const QRect device = DeviceRect(*client, ratio);
    const QRect area = DeviceRect(screen->availableGeometry(), ratio);
    const QSize framed(int(device.width() + frame->left + frame->right),
                       int(device.height() + frame->top + frame->bottom));
    const bool move = MoveToFit(OuterFrame(c_, id), framed, area);
    const QPoint at = StaticGravity(c_, id) ? device.topLeft() : area.topLeft();
    const std::uint32_t place[4] = {std::uint32_t(at.x()), std::uint32_t(at.y()), std::uint32_t(device.width()),
                                    std::uint32_t(device.height())};
    const std::uint32_t size[2] = {std::uint32_t(device.width()), std::uint32_t(device.height())};
    askedDevice_ = QRect(move ? at : QPoint(-1, -1), device.size());
    if (!maximizes_) {
        // The size is fixed (Show): the toolkit writes the new one into
        // the size hints as it asks for it; the place is asked for here.
        window.setFixedSize(client->size());
        if (move)
            xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    } else if (move)
        xcb_configure_window(c_, id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             place);
    else
        xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(c_);
    return true;
}

// Asked to fit, the window still runs past the screen's edge with its frame.
// Where the window manager took the size but put the window off the place
// asked for (it read the place as its frame's, whatever the window's
// gravity), the place is asked for again, corrected by that offset. Where it
// refused the size (it keeps a window of a fixed size at the size it was
// mapped at, and places a window as it maps it), the window is mapped
// again at the size asked for. Either once.
bool CX11WindowSystem::FitAgain(QWidget& window)
{
    if (fitAgainAsked_ || askedDevice_.isEmpty())
        return false;
    fitAgainAsked_ = true;
    const xcb_window_t id = WindowOf(window);
    const auto placed = ClientOnRoot(c_, id);
    if (placed && placed->size() == askedDevice_.size()) {
        if (placed->topLeft() == askedDevice_.topLeft())
            return false;
        const QPoint at = PlaceCorrectedFor(askedDevice_.topLeft(), placed->topLeft());
        const std::uint32_t place[2] = {std::uint32_t(at.x()), std::uint32_t(at.y())};
        xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(c_);
        return true;
    }
    if (maximizes_)
        return false;
    window.hide();
    window.setFixedSize(sizeAsked_);
    window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    window.activateWindow();
    return true;
}

void CX11WindowSystem::FixSize(QMainWindow& window)
{
    // The start-up is over: nothing more goes to its trace.
    lateFrameTold_ = true;
    if (IsOpenbox(name_))
        return;
    // The functions once more, in case the toolkit wrote its own over them
    // while the window was mapped and maximized.
    WriteMotifHints(c_, WindowOf(window), name_);
    // The size in the window's own pixels, as the X server has it, whatever
    // the scale factor. The toolkit does not pass a fixed size of a
    // maximized window on to the window manager (Qt 6.4), so they are
    // written here, once.
    const xcb_window_t id = WindowOf(window);
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr));
    if (!geometry)
        return;
    std::uint32_t hints[18] = {};
    hints[0] = sizeHintsMinSize | sizeHintsMaxSize | sizeHintsWinGravity;
    hints[5] = hints[7] = geometry->width;
    hints[6] = hints[8] = geometry->height;
    hints[17] = staticGravity;
    SetCardinals(c_, id, "WM_NORMAL_HINTS", "WM_SIZE_HINTS", hints, 18);
}

} // namespace verbolandia
