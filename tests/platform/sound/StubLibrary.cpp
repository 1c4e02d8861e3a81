// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library that carries the sound server's client library's file name and
// none of its functions.
extern "C" int verbolandia_stub_library() { return 0; }
