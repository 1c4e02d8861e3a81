// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageMemory.h"

#include <malloc.h>

namespace verbolandia {

void* AllocatePages(std::size_t bytes, std::size_t pageBytes) { return _aligned_malloc(bytes, pageBytes); }

void FreePages(void* memory) { _aligned_free(memory); }

} // namespace verbolandia
