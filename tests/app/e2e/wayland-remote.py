#!/usr/bin/python3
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
  key alt+F4        keys pressed in that order and released in reverse

Both sessions belong to this process's bus connection: the compositor ends
them when it goes, so it stays for the whole test. It says "ready" once the
services answer, and gives up with a message if they do not within a minute.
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
}
BTN_LEFT = 0x110
WAIT_SECONDS = 60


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

    def click(self, x, y):
        self.move(x, y)
        self.session.NotifyPointerButton(BTN_LEFT, True)
        self.session.NotifyPointerButton(BTN_LEFT, False)

    def key(self, keys):
        codes = key_codes(keys)
        for code in codes:
            self.session.NotifyKeyboardKeycode(dbus.UInt32(code), True)
        for code in reversed(codes):
            self.session.NotifyKeyboardKeycode(dbus.UInt32(code), False)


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

        deadline = time.monotonic() + WAIT_SECONDS
        while not offered():
            if time.monotonic() > deadline:
                sys.exit(f'KWin offers no {interface}')
            time.sleep(0.1)
        self.screenshot = dbus.Interface(bus.get_object('org.kde.KWin', path), interface)
        self.width, self.height = width, height
        self.input = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # Made now, before the window under test exists, the fake pointer is
        # the seat's from the window's start (see Mutter above).
        self.move(width // 2, height // 2)

    def shot(self, path):
        read_end, write_end = os.pipe()
        try:
            result = self.screenshot.CaptureArea(0, 0, self.width, self.height, {'native-resolution': True},
                                                 dbus.types.UnixFd(write_end))
        finally:
            os.close(write_end)
        chunks = []
        with os.fdopen(read_end, 'rb') as pipe:
            while chunk := pipe.read(1 << 20):
                chunks.append(chunk)
        rgb_ppm(path, int(result['width']), int(result['height']), int(result['stride']), b''.join(chunks))

    def send(self, line):
        self.input.stdin.write(line + '\n')
        self.input.stdin.flush()
        reply = self.input.stdout.readline().strip()
        if reply != 'ok':
            raise RuntimeError(reply or 'the fake-input helper ended')

    def move(self, x, y):
        self.send(f'move {x} {y}')

    def click(self, x, y):
        self.send(f'click {x} {y}')

    def key(self, keys):
        self.send('key ' + '+'.join(str(code) for code in key_codes(keys)))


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
            elif words[0] in ('move', 'click'):
                getattr(remote, words[0])(int(words[1]), int(words[2]))
            elif words[0] == 'key':
                remote.key(words[1])
            else:
                raise ValueError('unknown command')
            print('ok', flush=True)
        except Exception as error:  # the test reports it and fails
            print(f'error: {line.strip()}: {error}'.replace('\n', ' '), flush=True)


if __name__ == '__main__':
    main()
