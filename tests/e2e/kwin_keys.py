"""Key presses through KWin, as a keyboard would make them: a small Wayland client (standard
library only, the wire protocol by hand) that binds KWin's org_kde_kwin_fake_input and sends
keyboard_key events, which KWin routes like a real keyboard's (global shortcuts included).

KWin offers that interface only to trusted clients: the test's KWin runs with
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 (its own switch for this; granting it through a desktop file
found by kbuildsycoca5 worked only in some runs here, as the cache was not always the one KWin
read).

    keys = FakeKeyboard(runtime_dir, "wayland-halvane")
    keys.press("ctrl+shift+p")
    keys.close()
"""

import os
import socket
import struct
import time

# Linux evdev codes (linux/input-event-codes.h) of the keys the tests press.
KEYCODES = {
    "ctrl": 29, "shift": 42, "alt": 56, "super": 125, "esc": 1,
    **{letter: code for letter, code in zip(
        "qwertyuiop", range(16, 26))},
    **{letter: code for letter, code in zip("asdfghjkl", range(30, 39))},
    **{letter: code for letter, code in zip("zxcvbnm", range(44, 51))},
}

def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class WaylandError(RuntimeError):
    pass


class FakeKeyboard:
    """One connection to the compositor with the fake input bound and authenticated."""

    def __init__(self, runtime_dir, display, timeout=10):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(timeout)
        self._socket.connect(os.path.join(runtime_dir, display))
        self._buffer = b""
        self._next_id = 2  # 1 is wl_display
        registry = self._new_id()
        self._send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        globals_ = self._roundtrip(registry)
        fake = next(((name, version) for name, interface, version in globals_
                     if interface == "org_kde_kwin_fake_input"), None)
        if fake is None:
            raise WaylandError("the compositor offers no org_kde_kwin_fake_input to this client")
        self._fake = self._new_id()
        version = min(fake[1], 4)
        if version < 4:
            raise WaylandError(f"org_kde_kwin_fake_input version {fake[1]} has no keyboard_key")
        # wl_registry.bind(name, new_id of an interface given by name and version)
        self._send(registry, 0, struct.pack("<I", fake[0]) + _string("org_kde_kwin_fake_input") +
                   struct.pack("<II", version, self._fake))
        self._send(self._fake, 0, _string("Halvane tests") + _string("pressing keys in a test"))
        self._roundtrip(registry)

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, obj, opcode, payload):
        self._socket.sendall(struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode) +
                             payload)

    def _events(self):
        while True:
            while len(self._buffer) < 8:
                chunk = self._socket.recv(4096)
                if not chunk:
                    raise WaylandError("the compositor closed the connection")
                self._buffer += chunk
            obj, word = struct.unpack("<II", self._buffer[:8])
            size = word >> 16
            while len(self._buffer) < size:
                chunk = self._socket.recv(4096)
                if not chunk:
                    raise WaylandError("the compositor closed the connection")
                self._buffer += chunk
            payload, self._buffer = self._buffer[8:size], self._buffer[size:]
            yield obj, word & 0xFFFF, payload

    def _roundtrip(self, registry):
        """Sends wl_display.sync and reads until its callback is done; returns the registry's
        globals seen meanwhile as (name, interface, version)."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))
        found = []
        for obj, opcode, payload in self._events():
            if obj == 1 and opcode == 0:  # wl_display.error
                _, code, length = struct.unpack("<III", payload[:12])
                raise WaylandError(f"protocol error {code}: {payload[12:12 + length - 1]!r}")
            if obj == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack("<II", payload[:8])
                interface = payload[8:8 + length - 1].decode()
                offset = 8 + length + (-length % 4)
                found.append((name, interface, struct.unpack("<I", payload[offset:offset + 4])[0]))
            if obj == callback and opcode == 0:  # wl_callback.done
                return found

    def key(self, code, pressed):
        self._send(self._fake, 10, struct.pack("<II", code, 1 if pressed else 0))

    def press(self, combination, hold=0.05):
        """Presses a combination such as "ctrl+shift+p": each key down in order, then up in
        reverse order."""
        codes = [KEYCODES[name] for name in combination.lower().split("+")]
        for code in codes:
            self.key(code, True)
            time.sleep(0.02)
        time.sleep(hold)
        for code in reversed(codes):
            self.key(code, False)
            time.sleep(0.02)
        self._roundtrip(0)

    def close(self):
        self._socket.close()
