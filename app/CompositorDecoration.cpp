// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question to a Wayland compositor about the caption, on the toolkit's
// own connection. Built where the wayland-client library, the protocol files
// and the toolkit's platform interface are there (NoCompositorDecoration.cpp
// elsewhere).

#include "CaptionChoice.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <poll.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace verbolandia {

namespace {

using Clock = std::chrono::steady_clock;

// The probe's objects live on an event queue of their own on the toolkit's
// connection: the toolkit never dispatches them, and the probe dispatches
// nothing of the toolkit's.
struct CProbe {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    // The display as a factory of objects on the probe's queue.
    wl_display* onQueue = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;
    wl_surface* surface = nullptr;
    xdg_surface* shellSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    zxdg_toplevel_decoration_v1* decoration = nullptr;
    std::optional<std::uint32_t> mode;
    bool configured = false;

    ~CProbe()
    {
        if (decoration)
            zxdg_toplevel_decoration_v1_destroy(decoration);
        if (toplevel)
            xdg_toplevel_destroy(toplevel);
        if (shellSurface)
            xdg_surface_destroy(shellSurface);
        if (surface)
            wl_surface_destroy(surface);
        if (decorations)
            zxdg_decoration_manager_v1_destroy(decorations);
        if (shell)
            xdg_wm_base_destroy(shell);
        if (compositor)
            wl_compositor_destroy(compositor);
        if (registry)
            wl_registry_destroy(registry);
        if (onQueue)
            wl_proxy_wrapper_destroy(onQueue);
        // Every object on the queue is gone; events still queued for them
        // are dropped with it.
        if (queue)
            wl_event_queue_destroy(queue);
        if (display)
            wl_display_flush(display);
    }
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto& probe = *static_cast<CProbe*>(data);
    // Version 1 of each has all that is asked here.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !probe.compositor)
        probe.compositor =
            static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 && !probe.shell)
        probe.shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0 && !probe.decorations)
        probe.decorations = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registryListener{OnGlobal, OnGlobalRemove};

void OnPing(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }

const xdg_wm_base_listener shellListener{OnPing};

void OnSurfaceConfigure(void* data, xdg_surface* shellSurface, std::uint32_t serial)
{
    xdg_surface_ack_configure(shellSurface, serial);
    static_cast<CProbe*>(data)->configured = true;
}

const xdg_surface_listener shellSurfaceListener{OnSurfaceConfigure};

void OnToplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
void OnToplevelClose(void*, xdg_toplevel*) {}
void OnToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void OnToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}

// The last two come with later versions than the one bound; they are there
// so that the table is whole.
const xdg_toplevel_listener toplevelListener{OnToplevelConfigure, OnToplevelClose, OnToplevelBounds,
                                             OnToplevelCapabilities};

void OnDecorationConfigure(void* data, zxdg_toplevel_decoration_v1*, std::uint32_t mode)
{
    static_cast<CProbe*>(data)->mode = mode;
}

const zxdg_toplevel_decoration_v1_listener decorationListener{OnDecorationConfigure};

void OnDone(void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }

const wl_callback_listener doneListener{OnDone};

// wl_display_roundtrip_queue with a deadline: false if the connection
// failed or the compositor did not answer in time. The toolkit's own thread
// may read the connection at the same time; the library's protocol for
// several readers (prepare, poll, read or cancel) hands each queue its own
// events, whichever thread read them.
bool RoundTrip(const CProbe& probe, Clock::time_point deadline)
{
    bool done = false;
    wl_callback* sync = wl_display_sync(probe.onQueue);
    wl_callback_add_listener(sync, &doneListener, &done);
    bool ok = true;
    while (ok && !done) {
        if (wl_display_prepare_read_queue(probe.display, probe.queue) != 0) {
            ok = wl_display_dispatch_queue_pending(probe.display, probe.queue) >= 0;
            continue;
        }
        if (wl_display_flush(probe.display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(probe.display);
            ok = false;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{wl_display_get_fd(probe.display), POLLIN, 0};
        const int polled = left > 0 ? poll(&ready, 1, static_cast<int>(left)) : 0;
        if (polled <= 0) {
            wl_display_cancel_read(probe.display);
            ok = polled < 0 && errno == EINTR;
            continue;
        }
        ok = wl_display_read_events(probe.display) >= 0 &&
            wl_display_dispatch_queue_pending(probe.display, probe.queue) >= 0;
    }
    wl_callback_destroy(sync);
    return ok;
}

wl_display* ToolkitDisplay()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

} // namespace

EDecorationAnswer AskCompositorAboutDecoration(std::chrono::milliseconds bound)
{
    const auto deadline = Clock::now() + bound;
    CProbe probe;
    probe.display = ToolkitDisplay();
    if (!probe.display)
        return EDecorationAnswer::NoAnswer;
    probe.queue = wl_display_create_queue(probe.display);
    probe.onQueue = static_cast<wl_display*>(wl_proxy_create_wrapper(probe.display));
    if (!probe.queue || !probe.onQueue)
        return EDecorationAnswer::NoAnswer;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(probe.onQueue), probe.queue);
    // Objects made from the registry, and from those, stay on its queue.
    probe.registry = wl_display_get_registry(probe.onQueue);
    wl_registry_add_listener(probe.registry, &registryListener, &probe);
    if (!RoundTrip(probe, deadline))
        return EDecorationAnswer::NoAnswer;
    if (!probe.decorations)
        return EDecorationAnswer::NoProtocol;
    if (!probe.compositor || !probe.shell)
        return EDecorationAnswer::NoAnswer;

    xdg_wm_base_add_listener(probe.shell, &shellListener, &probe);
    probe.surface = wl_compositor_create_surface(probe.compositor);
    probe.shellSurface = xdg_wm_base_get_xdg_surface(probe.shell, probe.surface);
    xdg_surface_add_listener(probe.shellSurface, &shellSurfaceListener, &probe);
    probe.toplevel = xdg_surface_get_toplevel(probe.shellSurface);
    xdg_toplevel_add_listener(probe.toplevel, &toplevelListener, &probe);
    // The decoration is made before the first commit, as the protocol asks;
    // its answer comes before the surface's first configure.
    probe.decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(probe.decorations, probe.toplevel);
    zxdg_toplevel_decoration_v1_add_listener(probe.decoration, &decorationListener, &probe);
    zxdg_toplevel_decoration_v1_set_mode(probe.decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE);
    wl_surface_commit(probe.surface);
    // The configure may follow the commit by one more round trip.
    for (int trip = 0; trip < 2 && !probe.configured; ++trip) {
        if (!RoundTrip(probe, deadline))
            return EDecorationAnswer::NoAnswer;
    }
    if (!probe.mode)
        return EDecorationAnswer::NoAnswer;
    return *probe.mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE ? EDecorationAnswer::ServerSide
                                                                       : EDecorationAnswer::ClientSide;
}

} // namespace verbolandia
