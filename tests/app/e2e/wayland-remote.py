#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots and input for the Wayland end-to-end tests, through the
compositor's own remote-control services on the session bus:

  wayland-remote.py mutter WIDTH HEIGHT
      org.gnome.Mutter.ScreenCast records the monitor into a PipeWire stream,
      read all along with GStreamer (its newest frame is the screenshot); org.gnome.Mutter.RemoteDesktop, in a
      session tied to that stream, moves the pointer to absolute positions,
      clicks and presses keys.
  wayland-remote.py kwin WIDTH HEIGHT FAKE_INPUT_HELPER
      org.kde.KWin.ScreenShot2 captures the screen; the helper program types
      and clicks through KWin's fake-input protocol.

Reads one command a line and answers "ok" (or "error: ...") when it is done:
  shot FILE.ppm     the whole screen as a binary PPM
  move X Y          the pointer to X,Y of the screen
  click X Y         the pointer there, left button down and up
  dclick X Y        the same twice, at once: a double-click
  rclick X Y        the pointer there, right button down and up
  drag X1 Y1 X2 Y2  left button down at the first point, moved to the
                    second, up there
  minimize          the active window minimized, and
  restore           every minimized window back, by the compositor's own
                    means (Mutter: its key bindings; KWin: a script)
  key alt+F4        keys pressed in that order and released in reverse

Both sessions belong to this process's bus connection: the compositor ends
them when it goes, so it stays for the whole test. It says "ready" once the
services answer, "unsupported: REASON" where the compositor cannot hand out
its screen here, and gives up with a message if they do not within a minute.
"""
import os
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import gi
gi.require_version('Gst', '1.0')
from gi.repository import GLib, Gst  # noqa: E402 (the version comes first)

# evdev codes (linux/input-event-codes.h) of the keys the tests press.
KEYS = {
    'alt': 56, 'ctrl': 29, 'shift': 42, 'Escape': 1, 'Return': 28, 'Tab': 15,
    'F1': 59, 'F4': 62, 'Home': 102, 'Page_Up': 104, 'End': 107, 'Page_Down': 109,
    'a': 30, 'f': 33, 'h': 35, 'n': 49, 'p': 25, 's': 31, 'x': 45,
    'super': 125, 'Up': 103, 'Down': 108, 'Left': 105, 'Right': 106, 'F2': 60, 'F3': 61, 'F5': 63,
    'F7': 65, 'F8': 66, 'F10': 68, 'F11': 87, 'space': 57,
}
BTN_LEFT = 0x110
BTN_RIGHT = 0x111
WAIT_SECONDS = 60
# Between the presses and releases of a chord of keys.
KEY_GAP_SECONDS = 0.03


def key_codes(keys):
    return [KEYS[name] for name in keys.split('+')]


def wait_for_name(bus, name):
    deadline = time.monotonic() + WAIT_SECONDS
    while not bus.name_has_owner(name):
        if time.monotonic() > deadline:
            sys.exit(f'{name} did not appear on the session bus')
        time.sleep(0.1)


def rgb_ppm(path, width, height, stride, bgra):
    """Writes little-endian 32-bit pixels (B, G, R, A in memory) as a PPM."""
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = bgra[y * stride:y * stride + width * 4]
        out = memoryview(rgb)[y * width * 3:(y + 1) * width * 3]
        out[0::3] = row[2::4]
        out[1::3] = row[1::4]
        out[2::3] = row[0::4]
    with open(path, 'wb') as f:
        f.write(b'P6\n%d %d\n255\n' % (width, height))
        f.write(rgb)


class Mutter:
    def __init__(self, bus, width, height):
        wait_for_name(bus, 'org.gnome.Mutter.RemoteDesktop')
        wait_for_name(bus, 'org.gnome.Mutter.ScreenCast')
        service = 'org.gnome.Mutter.RemoteDesktop'
        desktop = dbus.Interface(bus.get_object(service, '/org/gnome/Mutter/RemoteDesktop'), service)
        session_path = desktop.CreateSession()
        session_object = bus.get_object(service, session_path)
        self.session = dbus.Interface(session_object, service + '.Session')
        session_id = session_object.Get(service + '.Session', 'SessionId',
                                        dbus_interface='org.freedesktop.DBus.Properties')

        cast_service = 'org.gnome.Mutter.ScreenCast'
        cast = dbus.Interface(bus.get_object(cast_service, '/org/gnome/Mutter/ScreenCast'), cast_service)
        cast_session = dbus.Interface(
            bus.get_object(cast_service, cast.CreateSession({'remote-desktop-session-id': session_id})),
            cast_service + '.Session')
        # The one monitor; the pointer drawn into the picture would spoil it.
        self.stream = cast_session.RecordMonitor('', {'cursor-mode': dbus.UInt32(0)})
        stream_object = bus.get_object(cast_service, self.stream)

        loop = GLib.MainLoop()
        self.node = None

        def added(node):
            self.node = int(node)
            loop.quit()

        stream_object.connect_to_signal('PipeWireStreamAdded', added,
                                        dbus_interface=cast_service + '.Stream')
        self.session.Start()
        GLib.timeout_add_seconds(WAIT_SECONDS, loop.quit)
        loop.run()
        if self.node is None:
            sys.exit('the screen cast gave no PipeWire stream')
        self.width, self.height = width, height
        # The virtual keyboard and pointer join the seat with their first
        # event. Made now, before the window under test exists, they are the
        # seat's from the window's start; made by the test's first key, that
        # key would reach a window that had no keyboard yet, and be lost.
        self.key('shift')
        self.move(width // 2, height // 2)
        self.watch()

    def watch(self):
        """Reads the stream from now on, keeping its newest frame: Mutter
        sends a frame whenever the screen changes, and none while it holds
        still, so a reader that joined late could wait for ever."""
        Gst.init(None)
        self.pipeline = Gst.parse_launch(
            f'pipewiresrc path={self.node} always-copy=true ! videoconvert ! video/x-raw,format=RGB '
            '! appsink name=sink sync=false max-buffers=1 drop=true enable-last-sample=true')
        self.sink = self.pipeline.get_by_name('sink')
        self.pipeline.set_state(Gst.State.PLAYING)
        deadline = time.monotonic() + WAIT_SECONDS
        while self.sink.get_property('last-sample') is None:
            if time.monotonic() > deadline:
                sys.exit('the screen cast sent no frame')
            time.sleep(0.05)

    def shot(self, path):
        sample = self.sink.get_property('last-sample')
        structure = sample.get_caps().get_structure(0)
        width, height = structure.get_value('width'), structure.get_value('height')
        buffer = sample.get_buffer()
        ok, mapped = buffer.map(Gst.MapFlags.READ)
        try:
            data = bytes(mapped.data)
        finally:
            buffer.unmap(mapped)
        # Rows of RGB, each padded to a multiple of four bytes.
        stride = len(data) // height
        with open(path, 'wb') as f:
            f.write(b'P6\n%d %d\n255\n' % (width, height))
            for y in range(height):
                f.write(data[y * stride:y * stride + width * 3])

    def move(self, x, y):
        self.session.NotifyPointerMotionAbsolute(self.stream, float(x), float(y))

    def button(self, code, down):
        self.session.NotifyPointerButton(code, down)

    # Mutter's own key bindings (org.gnome.desktop.wm.keybindings): Super+H
    # minimizes the focused window; Alt+Tab, with no shell to show a
    # switcher, activates the next window of the tab list, minimized or not.
    def minimize(self):
        self.key('super+h')

    def restore(self):
        self.key('alt+Tab')

    # Each key a moment after the one before, as a hand presses them: Mutter
    # 48 takes the events in on a thread of its own, and on a busy machine a
    # key that came at once after a modifier's press could reach the window
    # before the modifier's state, as the bare key.
    def key(self, keys):
        codes = key_codes(keys)
        for code in codes:
            self.session.NotifyKeyboardKeycode(dbus.UInt32(code), True)
            time.sleep(KEY_GAP_SECONDS)
        for code in reversed(codes):
            self.session.NotifyKeyboardKeycode(dbus.UInt32(code), False)
            time.sleep(KEY_GAP_SECONDS)


class KWin:
    def __init__(self, bus, width, height, helper):
        wait_for_name(bus, 'org.kde.KWin')
        # The screenshot service comes with a plugin that KWin loads after it
        # has taken its name on the bus.
        path, interface = '/org/kde/KWin/ScreenShot2', 'org.kde.KWin.ScreenShot2'
        def offered():
            try:
                return interface in bus.get_object('org.kde.KWin', path).Introspect(
                    dbus_interface='org.freedesktop.DBus.Introspectable')
            except dbus.DBusException:  # no such object yet
                return False

        # The service comes only with OpenGL compositing: where KWin's virtual
        # output has no render node to draw with (no GPU), it composites with
        # QPainter, and nothing can read its screen back.
        def compositing():
            try:
                return str(bus.get_object('org.kde.KWin', '/Compositor').Get(
                    'org.kde.kwin.Compositing', 'compositingType', dbus_interface='org.freedesktop.DBus.Properties'))
            except dbus.DBusException:  # not up yet
                return ''

        deadline = time.monotonic() + WAIT_SECONDS
        while not offered():
            if compositing() == 'qpainter':
                print('unsupported: KWin composites with QPainter here, and offers no screenshot service',
                      flush=True)
                sys.exit(0)
            if time.monotonic() > deadline:
                sys.exit(f'KWin offers no {interface}')
            time.sleep(0.1)
        self.bus = bus
        self.screenshot = dbus.Interface(bus.get_object('org.kde.KWin', path), interface)
        self.width, self.height = width, height
        # KWin 6.7 offers the service where it cannot read its screen back as
        # well, and there cancels every capture. A capture cancelled once may
        # be one asked before the first frame; cancelled all along, the
        # compositor has no screen to hand out.
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            try:
                self.capture(1, 1)
                break
            except dbus.DBusException as error:
                if not error.get_dbus_name().endswith('.Error.Cancelled'):
                    raise
                if time.monotonic() > deadline:
                    print(f'unsupported: KWin cancels every screenshot here ({error.get_dbus_name()})', flush=True)
                    sys.exit(0)
                time.sleep(0.1)
        self.input = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # Made now, before the window under test exists, the fake pointer is
        # the seat's from the window's start (see Mutter above).
        self.move(width // 2, height // 2)

    def capture(self, width, height):
        """The screen's top left width x height pixels: KWin's description of
        the image and its bytes."""
        read_end, write_end = os.pipe()
        with os.fdopen(read_end, 'rb') as pipe:
            try:
                result = self.screenshot.CaptureArea(0, 0, width, height, {'native-resolution': True},
                                                     dbus.types.UnixFd(write_end))
            finally:
                os.close(write_end)
            chunks = []
            while chunk := pipe.read(1 << 20):
                chunks.append(chunk)
        return result, b''.join(chunks)

    def shot(self, path):
        result, data = self.capture(self.width, self.height)
        rgb_ppm(path, int(result['width']), int(result['height']), int(result['stride']), data)

    # A script run by KWin's scripting service acts on the windows as KWin's
    # own minimize and restore do.
    def run_script(self, name, source):
        path = os.path.join(os.environ.get('XDG_RUNTIME_DIR', '/tmp'), name + '.js')
        with open(path, 'w') as f:
            f.write(source)
        scripting = dbus.Interface(self.bus.get_object('org.kde.KWin', '/Scripting'), 'org.kde.kwin.Scripting')
        scripting.unloadScript(name)
        number = scripting.loadScript(path, name, signature='ss')
        if number < 0:
            raise RuntimeError(f'KWin did not load {path}')
        # Runs the scripts loaded and not yet running: this one. KWin reads
        # the file on a thread of its own, so the script is unloaded only
        # before it is loaded again.
        scripting.start()

    def minimize(self):
        self.run_script('minimize', 'workspace.clientList().forEach(c => { if (c.normalWindow) c.minimized = true; });')

    def restore(self):
        self.run_script('restore', 'workspace.clientList().forEach(c => { if (c.normalWindow) {'
                        ' c.minimized = false; workspace.activeClient = c; } });')

    def send(self, line):
        self.input.stdin.write(line + '\n')
        self.input.stdin.flush()
        reply = self.input.stdout.readline().strip()
        if reply != 'ok':
            raise RuntimeError(reply or 'the fake-input helper ended')

    def move(self, x, y):
        self.send(f'move {x} {y}')

    def button(self, code, down):
        self.send(f'button {code} {int(down)}')

    def key(self, keys):
        self.send('key ' + '+'.join(str(code) for code in key_codes(keys)))


def click(remote, x, y, button=BTN_LEFT, times=1):
    remote.move(x, y)
    for _ in range(times):
        remote.button(button, True)
        remote.button(button, False)


def drag(remote, x1, y1, x2, y2):
    """Presses the left button at one point, moves to the other in ten
    steps (a compositor starts a move only after some motion), releases."""
    remote.move(x1, y1)
    remote.button(BTN_LEFT, True)
    for step in range(1, 11):
        remote.move(x1 + (x2 - x1) * step // 10, y1 + (y2 - y1) * step // 10)
    remote.button(BTN_LEFT, False)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    kind, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    remote = Mutter(bus, width, height) if kind == 'mutter' else KWin(bus, width, height, sys.argv[4])
    print('ready', flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if words[0] == 'shot':
                remote.shot(words[1])
            elif words[0] == 'move':
                remote.move(int(words[1]), int(words[2]))
            elif words[0] in ('click', 'rclick', 'dclick'):
                click(remote, int(words[1]), int(words[2]), BTN_RIGHT if words[0] == 'rclick' else BTN_LEFT,
                      2 if words[0] == 'dclick' else 1)
            elif words[0] == 'drag':
                drag(remote, *(int(w) for w in words[1:5]))
            elif words[0] in ('minimize', 'restore'):
                getattr(remote, words[0])()
            elif words[0] == 'key':
                remote.key(words[1])
            else:
                raise ValueError('unknown command')
            print('ok', flush=True)
        except Exception as error:  # the test reports it and fails
            print(f'error: {line.strip()}: {error}'.replace('\n', ' '), flush=True)


if __name__ == '__main__':
    main()
