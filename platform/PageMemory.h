// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace verbolandia {

// Memory aligned to a page of the given size (a power of two), and its
// release: C++17's aligned_alloc on Linux; on Windows, whose C runtime lacks
// it (its free cannot release aligned blocks), the runtime's own pair. The
// build picks the file. Null when there is not enough.
void* AllocatePages(std::size_t bytes, std::size_t pageBytes);
void FreePages(void* memory);

} // namespace verbolandia
