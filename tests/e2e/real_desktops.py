"""Real Wayland desktops for end-to-end tests, stood up headless inside a test's Desktop (built with
x=False and, where a portal should be installed, services=PORTAL_SERVICES): Debian 12's KWin 5.27,
gnome-shell 43 with gsd-media-keys, and weston. Each puts the session's variables into desk.env
(WAYLAND_DISPLAY, the XWayland DISPLAY with its XAUTHORITY, XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP),
so that the program, xdotool and wmctrl started afterwards are clients of that desktop, and gives
the services the session bus starts on demand the same variables.

    desk = desktop.Desktop(binary, x=False, services=real_desktops.PORTAL_SERVICES)
    plasma = real_desktops.Plasma(desk)        # skips the test when KWin is not installed
    keys = plasma.keyboard()                   # presses go through KWin
    keys.press("ctrl+shift+p")

Nothing of the machine's own desktop is used: the buses are the test's (their service folder
holds only PORTAL_SERVICES), the compositors run with the test's HOME and runtime folder, and
everything they start ends with the test (desktop.Desktop ends what carries its marker).
"""

import os
import shutil
import signal
import subprocess
import time

import pytest

import desktop

# What a desktop with the portal and Plasma's back end installed can start on demand.
PORTAL_SERVICES = ("org.freedesktop.portal.Desktop", "org.freedesktop.impl.portal.desktop.kde",
                   "org.freedesktop.impl.portal.PermissionStore")
KWIN = "/usr/bin/kwin_wayland"
GNOME_SHELL = "/usr/bin/gnome-shell"
MEDIA_KEYS = "/usr/libexec/gsd-media-keys"
KDE_PORTAL = "/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde"
SOCKET = "wayland-halvane"
# Linux evdev codes of the keys the tests press.
KEYCODES = {"ctrl": 29, "shift": 42, "alt": 56, "p": 25, "r": 19}


def require(*paths):
    """Skips the test, saying which, unless every program is installed."""
    missing = [p for p in paths if not os.path.exists(p)]
    if missing:
        pytest.skip(f"not installed: {', '.join(missing)} (scripts/install-deps installs them)")


def _xwayland(desk):
    """(display, auth file) of the XWayland that the compositor of this desktop started."""
    for pid, name in desk.strays():
        if name != "Xwayland":
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                argv = [a.decode() for a in cmdline.read().split(b"\0") if a]
        except OSError:
            continue
        display = next((a for a in argv[1:] if a.startswith(":")), None)
        auth = argv[argv.index("-auth") + 1] if "-auth" in argv else None
        if display:
            return display, auth
    return None


class _Session:
    name = ""

    def __init__(self, desk):
        self.desk = desk
        self.started = time.monotonic()

    def _enter(self, current_desktop, xwayland=True):
        env = self.desk.env
        env.pop("QT_QPA_PLATFORM", None)
        env.update({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": current_desktop,
                    "WAYLAND_DISPLAY": SOCKET})
        if xwayland:
            display, auth = desktop.wait_until(lambda: _xwayland(self.desk), 30,
                                               f"{self.name}'s XWayland")
            env["DISPLAY"] = display
            if auth:
                env["XAUTHORITY"] = auth
        activation = {k: env[k] for k in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                          "XDG_CURRENT_DESKTOP", "DISPLAY", "XAUTHORITY")
                      if k in env}
        self.desk.set_activation_environment(**activation)
        self.startup_seconds = time.monotonic() - self.started

    def _socket_up(self, process, name):
        desktop.wait_until(lambda: self.desk._check_alive(name, process) or
                           os.path.exists(self.desk.path("runtime", SOCKET)),
                           60, f"{name}'s Wayland socket")

    def window_listed(self, title):
        """Whether the compositor lists a window of that title among its managed windows (as the
        window manager of its XWayland), shown or minimised; (listed, minimised)."""
        for window in self.desk.window_ids(title, visible_only=False):
            if window in self.desk.managed_windows():
                state = self.desk._run(["xprop", "-id", str(window), "_NET_WM_STATE"],
                                       check=False).stdout
                return True, "_NET_WM_STATE_HIDDEN" in state
        return False, False


class Plasma(_Session):
    """KWin 5.27 (virtual back end, XWayland), whose built-in kglobalaccel hands out global keys;
    the portal and its KDE back end come on demand when PORTAL_SERVICES are installed."""
    name = "KWin"

    def __init__(self, desk):
        require(KWIN, KDE_PORTAL)
        super().__init__(desk)
        # KWin wants the X11 socket folder for its XWayland; kwin_wayland carries a file
        # capability that this kind of sandbox refuses at exec: a plain copy has none.
        if not os.path.isdir("/tmp/.X11-unix"):
            os.makedirs("/tmp/.X11-unix", exist_ok=True)
            os.chmod("/tmp/.X11-unix", 0o1777)
        copy = desk.path("kwin_wayland")
        shutil.copy(KWIN, copy)
        env = dict(desk.env)
        env.pop("QT_QPA_PLATFORM", None)
        env.update({"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
                    "KDE_SESSION_VERSION": "5", "XDG_SESSION_TYPE": "wayland",
                    # The test's keyboard (kwin_keys) may use the fake input.
                    "KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1"})
        self.process = desk._spawn("kwin", [copy, "--virtual", "--xwayland", "--socket", SOCKET,
                                            "--width", "1280", "--height", "800",
                                            "--no-lockscreen"], env=env)
        self._socket_up(self.process, "kwin")
        desktop.wait_until(lambda: desk.name_has_owner("org.kde.kglobalaccel", bus="session"),
                           30, "KWin's kglobalaccel")
        self._enter("KDE")

    def keyboard(self):
        import kwin_keys
        return kwin_keys.FakeKeyboard(self.desk.path("runtime"), SOCKET)


class MutterKeyboard:
    """Key presses through gnome-shell: a session of Mutter's RemoteDesktop interface."""

    def __init__(self, desk):
        import dbus
        self._dbus = dbus
        self._bus = dbus.bus.BusConnection(desk.env["DBUS_SESSION_BUS_ADDRESS"])
        remote = dbus.Interface(self._bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                                     "/org/gnome/Mutter/RemoteDesktop"),
                                "org.gnome.Mutter.RemoteDesktop")
        path = remote.CreateSession()
        self._session = dbus.Interface(self._bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                                            path),
                                       "org.gnome.Mutter.RemoteDesktop.Session")
        self._session.Start()

    def press(self, combination, hold=0.05):
        codes = [KEYCODES[name] for name in combination.lower().split("+")]
        for code in codes:
            self._session.NotifyKeyboardKeycode(self._dbus.UInt32(code), True)
            time.sleep(0.02)
        time.sleep(hold)
        for code in reversed(codes):
            self._session.NotifyKeyboardKeycode(self._dbus.UInt32(code), False)
            time.sleep(0.02)

    def close(self):
        try:
            self._session.Stop()
        except self._dbus.exceptions.DBusException:
            pass
        self._bus.close()


class Gnome(_Session):
    """gnome-shell 43 (headless, one virtual monitor, XWayland) with gsd-media-keys, which runs
    GNOME's custom keyboard shortcuts. GSettings use the keyfile back end in the test's config
    folder, shared by the shell, gsd-media-keys, the program and the test's gsettings."""
    name = "gnome-shell"

    def __init__(self, desk):
        require(GNOME_SHELL, MEDIA_KEYS)
        super().__init__(desk)
        desk.env["GSETTINGS_BACKEND"] = "keyfile"
        env = dict(desk.env)
        env.pop("QT_QPA_PLATFORM", None)
        env.update({"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_TYPE": "wayland"})
        self.process = desk._spawn("gnome-shell", [
            GNOME_SHELL, "--headless", "--wayland", "--virtual-monitor", "1280x800",
            "--wayland-display", SOCKET], env=env)
        desktop.wait_until(lambda: desk._check_alive("gnome-shell", self.process) or
                           desk.name_has_owner("org.gnome.Mutter.RemoteDesktop", bus="session"),
                           60, "gnome-shell's remote desktop service")
        self._enter("GNOME")
        self.media_keys = desk._spawn("gsd-media-keys", [MEDIA_KEYS])
        desktop.wait_until(
            lambda: desk._check_alive("gsd-media-keys", self.media_keys) or
            desk.name_has_owner("org.gnome.SettingsDaemon.MediaKeys", bus="session"),
            30, "gsd-media-keys")
        self.startup_seconds = time.monotonic() - self.started

    def keyboard(self):
        return MutterKeyboard(self.desk)

    def power_save_mode(self):
        out = subprocess.run(
            ["gdbus", "call", "--session", "-d", "org.gnome.Mutter.DisplayConfig", "-o",
             "/org/gnome/Mutter/DisplayConfig", "-m", "org.freedesktop.DBus.Properties.Get",
             "org.gnome.Mutter.DisplayConfig", "PowerSaveMode"],
            env=self.desk.env, capture_output=True, text=True, timeout=15).stdout
        return int(out.strip().strip("(<>,)"))

    def gsettings(self, *argv):
        result = subprocess.run(["gsettings", *argv], env=self.desk.env, capture_output=True,
                                text=True, timeout=15)
        assert result.returncode == 0, result.stderr
        return result.stdout.strip()


class Weston(_Session):
    """weston 10's headless back end, without XWayland: the program runs on Qt's Wayland."""
    name = "weston"

    def __init__(self, desk, current_desktop="weston"):
        require("/usr/bin/weston")
        super().__init__(desk)
        self.process = desk._spawn("weston", ["weston", "--backend=headless-backend.so",
                                              f"--socket={SOCKET}", "--idle-time=0"])
        self._socket_up(self.process, "weston")
        self._enter(current_desktop, xwayland=False)
        desk.env.pop("DISPLAY", None)


def bus_watch(desk, *members):
    """Starts recording the session bus's calls of these methods (dbus-monitor); returns a
    function that reads how many there were, per member."""
    log = desk.path("bus-watch.log")
    with open(log, "w", encoding="utf-8"):
        pass
    desk._spawn("bus-watch", ["dbus-monitor", "--address", desk.env["DBUS_SESSION_BUS_ADDRESS"]],
                stdout=open(log, "ab"))

    def counts():
        with open(log, encoding="utf-8", errors="replace") as text:
            lines = text.read().splitlines()
        return {m: sum(1 for line in lines if line.startswith("method call") and
                       f"member={m}" in line) for m in members}
    return counts


def end_program(halvane):
    """Ends the program as a logout would and waits for it (status 0)."""
    halvane.desk.send_signal(signal.SIGTERM)
    assert halvane.desk.wait_exit(15) == 0, halvane.desk.program_output()
