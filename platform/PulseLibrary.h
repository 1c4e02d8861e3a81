// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

namespace verbolandia {

// The functions of the sound server's client library that the player calls.
#define VERBOLANDIA_PULSE_FUNCTIONS(X)                                                                            \
    X(context_connect)                                                                                            \
    X(context_disconnect)                                                                                         \
    X(context_get_state)                                                                                          \
    X(context_new)                                                                                                \
    X(context_set_state_callback)                                                                                 \
    X(context_unref)                                                                                              \
    X(mainloop_dispatch)                                                                                          \
    X(mainloop_free)                                                                                              \
    X(mainloop_get_api)                                                                                           \
    X(mainloop_new)                                                                                               \
    X(mainloop_poll)                                                                                              \
    X(mainloop_prepare)                                                                                           \
    X(mainloop_quit)                                                                                              \
    X(mainloop_set_poll_func)                                                                                     \
    X(operation_unref)                                                                                            \
    X(stream_connect_playback)                                                                                    \
    X(stream_cork)                                                                                                \
    X(stream_disconnect)                                                                                          \
    X(stream_drain)                                                                                               \
    X(stream_flush)                                                                                               \
    X(stream_get_state)                                                                                           \
    X(stream_new)                                                                                                 \
    X(stream_set_state_callback)                                                                                  \
    X(stream_unref)                                                                                               \
    X(stream_write)                                                                                               \
    X(usec_to_bytes)

// The client library, loaded by the player's own thread when it starts
// rather than with the program: the library and those it brings (the codecs
// of every sound file format) take time to load and relocate, which the
// program would otherwise spend before its first line runs.
struct CPulseLibrary {
#define VERBOLANDIA_PULSE_POINTER(name) decltype(&pa_##name) name = nullptr;
    VERBOLANDIA_PULSE_FUNCTIONS(VERBOLANDIA_PULSE_POINTER)
#undef VERBOLANDIA_PULSE_POINTER
};

// The library's functions, loaded by the first call on any thread and kept
// for the life of the process; null when the library or any of its
// functions cannot be had, and the game is then silent.
const CPulseLibrary* PulseLibrary();

// Loads the named library file, for the above and for tests; null as above.
// Each successful call loads its own table (the file stays loaded).
const CPulseLibrary* LoadPulseLibrary(const char* file);

} // namespace verbolandia
