// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <alsa/asoundlib.h>

namespace verbolandia {

// The functions of ALSA's library that the player calls when no sound server
// answers.
#define VERBOLANDIA_ALSA_FUNCTIONS(X)                                                                             \
    X(lib_error_set_handler)                                                                                      \
    X(pcm_avail_update)                                                                                           \
    X(pcm_close)                                                                                                  \
    X(pcm_delay)                                                                                                  \
    X(pcm_drop)                                                                                                   \
    X(pcm_open)                                                                                                   \
    X(pcm_poll_descriptors)                                                                                       \
    X(pcm_poll_descriptors_count)                                                                                 \
    X(pcm_poll_descriptors_revents)                                                                               \
    X(pcm_prepare)                                                                                                \
    X(pcm_resume)                                                                                                 \
    X(pcm_set_params)                                                                                             \
    X(pcm_start)                                                                                                  \
    X(pcm_state)                                                                                                  \
    X(pcm_writei)                                                                                                 \
    X(strerror)

// ALSA's library, loaded by the player's thread the first time a sound has
// no server to go to, never with the program: a game that finds its server
// never loads it, and none pays for it before main.
struct CAlsaLibrary {
#define VERBOLANDIA_ALSA_POINTER(name) decltype(&snd_##name) name = nullptr;
    VERBOLANDIA_ALSA_FUNCTIONS(VERBOLANDIA_ALSA_POINTER)
#undef VERBOLANDIA_ALSA_POINTER
};

// The library's functions, loaded by the first call on any thread and kept
// for the life of the process; null when the library or any of its
// functions cannot be had. The library's own messages are silenced: a
// missing device would otherwise print several lines at every sound.
const CAlsaLibrary* AlsaLibrary();

// Loads the named library file, for the above and for tests; null as above.
// Each successful call loads its own table (the file stays loaded).
const CAlsaLibrary* LoadAlsaLibrary(const char* file);

} // namespace verbolandia
