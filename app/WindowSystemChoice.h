// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

#include <memory>

namespace verbolandia {

// The implementation for the platform the application runs on: the one
// place that asks which window system runs. Needs the QGuiApplication; asks
// the window system what it supports.
std::unique_ptr<IWindowSystem> MakeWindowSystem();

} // namespace verbolandia
