// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaLibrary.h"

#include <dlfcn.h>

#include <memory>

namespace verbolandia {

namespace {

// Takes the library's diagnostics and drops them: the player tells what
// failed itself, once (QtSoundPlayer.cpp).
void Quiet(const char*, int, const char*, int, const char*, ...) {}

} // namespace

const CAlsaLibrary* LoadAlsaLibrary(const char* file)
{
    // Local, as for the sound server's library: the names stay out of the
    // program's global scope. ALSA's plugins find the library through their
    // own dependency on it.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto library = std::make_unique<CAlsaLibrary>();
    bool complete = true;
#define VERBOLANDIA_ALSA_LOOKUP(name)                                                                             \
    library->name = reinterpret_cast<decltype(&snd_##name)>(dlsym(handle, "snd_" #name));                         \
    complete = complete && library->name != nullptr;
    VERBOLANDIA_ALSA_FUNCTIONS(VERBOLANDIA_ALSA_LOOKUP)
#undef VERBOLANDIA_ALSA_LOOKUP
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    library->lib_error_set_handler(&Quiet);
    // Never unloaded: the table is the process's for its whole life.
    return library.release();
}

const CAlsaLibrary* AlsaLibrary()
{
    static const CAlsaLibrary* const library = LoadAlsaLibrary("libasound.so.2");
    return library;
}

} // namespace verbolandia
