// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PulseLibrary.h"

#include <gtest/gtest.h>

using namespace verbolandia;

namespace {

TEST(PulseLibrary, TheInstalledLibraryGivesEveryFunction)
{
    const CPulseLibrary* library = PulseLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(PulseLibrary(), library);
    EXPECT_NE(library->mainloop_new, nullptr);
    EXPECT_NE(library->stream_write, nullptr);
    EXPECT_NE(library->usec_to_bytes, nullptr);
}

// A file that is not there, and a library that is not the sound server's,
// give no table rather than one with holes.
TEST(PulseLibrary, OtherFilesGiveNone)
{
    for (const char* file : {"libverbolandia-no-such-library.so.0", "libm.so.6"})
        EXPECT_EQ(LoadPulseLibrary(file), nullptr) << file;
}

} // namespace
