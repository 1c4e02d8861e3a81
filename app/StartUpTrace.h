// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CMainFrame;

// With VERBOLANDIA_STARTUP_TRACE set, the start-up's steps and the window's
// events until the first paint go to stderr, each with the milliseconds since
// a moment on the monotonic clock: the value of the variable where it is a
// reading of that clock (a launcher's own, taken before the exec, so the
// times count from there), else the first step. Off, each call costs one look
// at the environment, the first time.
void TraceStartUpStep(const char* what);
// Follows the window's events and the view's paints until the first paint
// that is not held.
void TraceStartUpOf(CMainFrame& frame);
