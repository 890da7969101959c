"""Halvane in Wayland sessions, with the desktop's services mocked (python3-dbusmock, templates in
tests/mocks) on the private session bus. The program runs through "XWayland" (the test's X
server) as it does there, told by XDG_SESSION_TYPE and WAYLAND_DISPLAY that the session is
Wayland:

- Plasma-like, with the GlobalShortcuts portal (the mock plays Plasma 5.27's): ticking "Power
  off HotKey" and applying opens the session with it, and the keys the desktop gave (here other
  than those asked for, which the real KWin does not do) show beside the row; the portal's
  Activated for it reaches the mock logind once; unticking gives it back (the session is closed)
  and a later Activated runs nothing.
- GNOME-like, with GNOME's media-keys schema (keyfile back end): ticking writes the custom
  shortcut "Halvane: Power off" running this program with --now poweroff; running that command
  reaches the mock logind once; unticking removes it and leaves the user's own shortcut; without
  a running instance --now does nothing and says so.
- Elsewhere (no portal, not GNOME): the hotkey rows are off, and a line says why.
- GNOME-like with Mutter's DisplayConfig: "Power off monitor" sets its PowerSaveMode; without
  it (and without DPMS) the action is refused with a message."""

import os
import re
import shutil
import subprocess
import time

import pytest

import desktop

MOCKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mocks")
SCHEMAS = "/usr/share/glib-2.0/schemas"
MEDIA_KEYS = "org.gnome.settings-daemon.plugins.media-keys"
ENTRY = MEDIA_KEYS + ".custom-keybinding"
ENTRIES = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/"
USER_ENTRY = ENTRIES + "custom0/"
OURS = ENTRIES + "halvane-poweroff/"
PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"


def wayland_session(desk, desktop_name, **extra):
    """The variables of a Wayland session of `desktop_name` whose XWayland is the test's X."""
    return {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "wayland-halvane-test",
            "XDG_CURRENT_DESKTOP": desktop_name, **extra}


def start_mock(desk, template, service, parameters=None):
    argv = [desktop.SYSTEM_PYTHON, "-m", "dbusmock", "--template",
            os.path.join(MOCKS, template + ".py"), "--logfile", desk.path(template + "-calls.log")]
    if parameters:
        import json
        argv += ["--parameters", json.dumps(parameters)]
    mock = desk._spawn(template, argv)
    desktop.wait_until(lambda: desk._check_alive(template, mock) or
                       desk.name_has_owner(service, bus="session"), 15, f"{service} to come up")


def mock_log(desk, template):
    try:
        with open(desk.path(template + "-calls.log"), encoding="utf-8") as log:
            return log.read()
    except FileNotFoundError:
        return ""


def session_call(desk, env, *argv):
    return subprocess.run(["gdbus", "call", "--session", *argv], env=env, capture_output=True,
                          text=True, timeout=15)


# ---------------------------------------------------------------------- the portal


def portal_press(desk, session, shortcut):
    result = session_call(
        desk, desk.env, "-d", PORTAL, "-o", PORTAL_PATH, "-m", "org.freedesktop.DBus.Mock.EmitSignal",
        "org.freedesktop.portal.GlobalShortcuts", "Activated", "osta{sv}",
        f"[<objectpath '{session}'>, <'{shortcut}'>, <uint64 0>, <@a{{sv}} {{}}>]")
    assert result.returncode == 0, result.stderr


def test_portal_binds_a_ticked_row_and_its_presses_power_off_once(halvane, desk):
    # The desktop gives other keys than those asked for: the row shows them.
    start_mock(desk, "global_shortcuts_portal", PORTAL, {"assign": {"poweroff": "Meta+End"}})
    halvane.start(extra_env=wayland_session(desk, "KDE"))
    halvane.tab("Options")
    halvane.bus.press("check box", "Power off HotKey")
    halvane.bus.press("push button", "Apply")
    halvane.bus.wait_labels(r"Desktop keys: Meta\+End",
                            r"This desktop hands out global keys itself.*")

    desktop.wait_until(
        lambda: re.search(r'CreateSession .*halvane.*poweroff.*CTRL\+SHIFT\+p',
                          mock_log(desk, "global_shortcuts_portal")),
        10, "a session opened with poweroff")
    assert "BindShortcuts" not in mock_log(desk, "global_shortcuts_portal")
    session = PORTAL_PATH + "/session/mock/halvane"
    portal_press(desk, session, "poweroff")
    assert [m for m, _ in halvane.wait_power_calls(1)] == ["PowerOff"]

    halvane.bus.press("check box", "Power off HotKey")
    desktop.wait_until(lambda: mock_log(desk, "global_shortcuts_portal").count(" Close") >= 2, 10,
                       "the shortcut session to be closed")
    portal_press(desk, session, "poweroff")
    time.sleep(2)
    assert len(halvane.power_calls()) == 1, halvane.power_calls()
    halvane.end()


# ---------------------------------------------------------------------- GNOME


def gnome_settings(desk):
    """The environment of GSettings with GNOME's media-keys schema in a private data folder."""
    schemas = desk.path("gnome-data", "glib-2.0", "schemas")
    os.makedirs(schemas)
    for name in (MEDIA_KEYS + ".gschema.xml", "org.gnome.settings-daemon.enums.xml"):
        if not os.path.exists(os.path.join(SCHEMAS, name)):
            pytest.skip("GNOME's media-keys schema is not installed (gnome-settings-daemon-common)")
        shutil.copy(os.path.join(SCHEMAS, name), schemas)
    subprocess.run(["glib-compile-schemas", schemas], check=True)
    return {"XDG_DATA_DIRS": desk.path("gnome-data"), "GSETTINGS_BACKEND": "keyfile"}


def gsettings(desk, env, *argv):
    result = subprocess.run(["gsettings", *argv], env={**desk.env, **env}, capture_output=True,
                            text=True, timeout=15)
    assert result.returncode == 0, result.stderr
    return result.stdout.strip()


def test_gnome_shortcut_runs_now_poweroff_and_leaves_the_users_own(halvane, desk):
    settings = gnome_settings(desk)
    gsettings(desk, settings, "set", MEDIA_KEYS, "custom-keybindings", f"['{USER_ENTRY}']")
    gsettings(desk, settings, "set", f"{ENTRY}:{USER_ENTRY}", "name", "Terminal")
    env = wayland_session(desk, "GNOME", **settings)
    halvane.start(extra_env=env)
    halvane.bus.press("check box", "Power off HotKey")
    halvane.bus.press("push button", "Apply")

    desktop.wait_until(lambda: OURS in gsettings(desk, settings, "get", MEDIA_KEYS,
                                                 "custom-keybindings"),
                       10, "the program's shortcut in GNOME's list")
    assert gsettings(desk, settings, "get", MEDIA_KEYS, "custom-keybindings") == \
        f"['{USER_ENTRY}', '{OURS}']"
    assert gsettings(desk, settings, "get", f"{ENTRY}:{OURS}", "name") == "'Halvane: Power off'"
    assert gsettings(desk, settings, "get", f"{ENTRY}:{OURS}", "binding") == \
        "'<Control><Shift>p'"
    # The program's own path, quoted for the shell-like parsing GNOME does.
    assert gsettings(desk, settings, "get", f"{ENTRY}:{OURS}", "command") == \
        f"\"'{desk.binary}' --now poweroff\""

    # What GNOME runs when the keys are pressed.
    now = subprocess.run([desk.binary, "--now", "poweroff"], env={**desk.env, **halvane.env, **env},
                         capture_output=True, text=True, timeout=30)
    assert now.returncode == 0, now.stderr
    assert [m for m, _ in halvane.wait_power_calls(1)] == ["PowerOff"]

    halvane.bus.press("check box", "Power off HotKey")
    desktop.wait_until(lambda: gsettings(desk, settings, "get", MEDIA_KEYS,
                                         "custom-keybindings") == f"['{USER_ENTRY}']",
                       10, "the program's shortcut to leave GNOME's list")
    assert gsettings(desk, settings, "get", f"{ENTRY}:{USER_ENTRY}", "name") == "'Terminal'"
    halvane.end()

    alone = subprocess.run([desk.binary, "--now", "poweroff"], env={**desk.env, **env},
                           capture_output=True, text=True, timeout=30)
    assert alone.returncode == 1
    assert "not running" in alone.stderr, alone.stderr
    assert len(halvane.power_calls()) == 1


def test_a_desktop_without_any_way_turns_the_rows_off_and_says_so(halvane, desk):
    halvane.start(extra_env=wayland_session(desk, "sway"))
    halvane.tab("Options")
    halvane.bus.wait_labels("This desktop does not let programs take global keys.")
    states = halvane.bus.describe("check box", "Power off HotKey")["states"]
    assert "enabled" not in states and "sensitive" not in states, states
    halvane.end()


def test_monitor_off_in_a_gnome_session_sets_mutters_power_save_mode(halvane, desk):
    start_mock(desk, "mutter_display_config", "org.gnome.Mutter.DisplayConfig")
    env = wayland_session(desk, "GNOME")
    halvane.start(extra_env=env)
    now = subprocess.run([desk.binary, "--now", "monitor-off"],
                         env={**desk.env, **halvane.env, **env}, capture_output=True, text=True,
                         timeout=30)
    assert now.returncode == 0, now.stderr
    desktop.wait_until(lambda: re.search(r"Set /org/gnome/Mutter/DisplayConfig "
                                         r"org\.gnome\.Mutter\.DisplayConfig\.PowerSaveMode 1",
                                         mock_log(desk, "mutter_display_config")),
                       10, "PowerSaveMode set to standby")
    assert halvane.running(), desk.program_output()
    halvane.end()


def test_monitor_off_is_refused_with_a_message_where_nothing_can_switch_it(halvane, desk):
    # A GNOME session without Mutter's service, and an X server without DPMS (Xvfb).
    env = wayland_session(desk, "GNOME")
    halvane.start(extra_env=env)
    now = subprocess.run([desk.binary, "--now", "monitor-off"],
                         env={**desk.env, **halvane.env, **env}, capture_output=True, text=True,
                         timeout=30)
    assert now.returncode == 1, now.stderr
    assert re.search(r"power off the monitor.*does not support it", now.stderr), now.stderr
    assert halvane.running(), desk.program_output()
    halvane.end()
