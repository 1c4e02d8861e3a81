// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built where the compositor cannot be asked (no wayland-client library, no
// protocol files or no platform interface of the toolkit): the game draws
// its own caption on Wayland.

#include "CaptionChoice.h"

namespace verbolandia {

EDecorationAnswer AskCompositorAboutDecoration(std::chrono::milliseconds) { return EDecorationAnswer::NoAnswer; }

} // namespace verbolandia
