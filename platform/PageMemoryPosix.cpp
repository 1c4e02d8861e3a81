// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageMemory.h"

#include <cstdlib>

namespace verbolandia {

void* AllocatePages(std::size_t bytes, std::size_t pageBytes) { return std::aligned_alloc(pageBytes, bytes); }

void FreePages(void* memory) { std::free(memory); }

} // namespace verbolandia
