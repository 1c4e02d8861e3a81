// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moves the pointer, clicks and presses keys in a KWin Wayland session through
// KWin's fake-input protocol, the way a remote-control tool does, so that a
// test reaches the real window with real input events. It reads one command a
// line from its standard input and answers "ok" once the compositor has
// handled it:
//   move X Y      pointer to X,Y of the screen
//   click X Y     pointer there, left button down and up
//   button B 1|0  button B (an evdev code: 272 is the left one) down or up
//   key 56+62     evdev key codes pressed in that order and released in
//                 reverse (56+62 is Alt+F4)
// It stays connected between commands: the seat has a pointer only while a
// pointing device exists, and a window binds its pointer only after the seat
// offers one, so a device made and dropped for each click would lose clicks.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned buttonLeft = 0x110; // BTN_LEFT of linux/input-event-codes.h
constexpr unsigned released = 0;
constexpr unsigned pressed = 1;
// Absolute motion came with version 3, keys with version 4.
constexpr unsigned neededVersion = 4;

org_kde_kwin_fake_input* fakeInput = nullptr;

void OnGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= neededVersion)
        fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, neededVersion));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{OnGlobal, OnGlobalRemove};

// Carries out one command line; false for a line it does not understand.
bool Run(const std::string& line)
{
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "move" || command == "click") {
        int x = 0, y = 0;
        if (!(in >> x >> y))
            return false;
        org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_int(x), wl_fixed_from_int(y));
        if (command == "click") {
            org_kde_kwin_fake_input_button(fakeInput, buttonLeft, pressed);
            org_kde_kwin_fake_input_button(fakeInput, buttonLeft, released);
        }
        return true;
    }
    if (command == "button") {
        unsigned button = 0, state = 0;
        if (!(in >> button >> state) || state > 1)
            return false;
        org_kde_kwin_fake_input_button(fakeInput, button, state == 1 ? pressed : released);
        return true;
    }
    if (command == "key") {
        std::vector<unsigned> codes;
        std::string code;
        while (std::getline(in >> std::ws, code, '+')) {
            if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos)
                return false;
            codes.push_back(static_cast<unsigned>(std::stoul(code)));
        }
        if (codes.empty())
            return false;
        for (unsigned c : codes)
            org_kde_kwin_fake_input_keyboard_key(fakeInput, c, pressed);
        for (auto c = codes.rbegin(); c != codes.rend(); ++c)
            org_kde_kwin_fake_input_keyboard_key(fakeInput, *c, released);
        return true;
    }
    return false;
}

} // namespace

int main(int, char** argv)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no Wayland display\n", argv[0]);
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(stderr, "%s: the compositor offers no fake input of version %u\n", argv[0], neededVersion);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "end-to-end test", "drives the game under test");
    wl_display_roundtrip(display);

    std::string line;
    while (std::getline(std::cin, line)) {
        if (!Run(line)) {
            std::printf("error: %s\n", line.c_str());
        } else if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "%s: the compositor went away\n", argv[0]);
            return 1;
        } else {
            std::printf("ok\n");
        }
        std::fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
