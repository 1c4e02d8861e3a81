// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseLibrary.h"

#include <dlfcn.h>

#include <memory>

namespace verbolandia {

const CPulseLibrary* LoadPulseLibrary(const char* file)
{
    // Local: the library's names stay out of the program's global scope,
    // where they could bind the symbols of another copy loaded later.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto library = std::make_unique<CPulseLibrary>();
    bool complete = true;
#define VERBOLANDIA_PULSE_LOOKUP(name)                                                                            \
    library->name = reinterpret_cast<decltype(&pa_##name)>(dlsym(handle, "pa_" #name));                           \
    complete = complete && library->name != nullptr;
    VERBOLANDIA_PULSE_FUNCTIONS(VERBOLANDIA_PULSE_LOOKUP)
#undef VERBOLANDIA_PULSE_LOOKUP
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    // Never unloaded: the table is the process's for its whole life.
    return library.release();
}

const CPulseLibrary* PulseLibrary()
{
    static const CPulseLibrary* const library = LoadPulseLibrary("libpulse.so.0");
    return library;
}

} // namespace verbolandia
