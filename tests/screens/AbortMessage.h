// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The message the game shows at a size its rules refuse, before it ends.
const char* const abortText =
    "Program Abort: This game needs a minimum screen width of 800 and a minimum screen height of 600.";
