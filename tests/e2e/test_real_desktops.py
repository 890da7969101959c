"""Halvane on the real desktops of Debian 12, stood up headless (tests/e2e/real_desktops.py), with
the mock logind on the private system bus. Keys are pressed through the compositor itself: KWin's
fake input, Mutter's remote desktop. Each test prints how long its desktop took to come up.

- Plasma (KWin 5.27 with its kglobalaccel, xdg-desktop-portal with the KDE back end on demand):
  Power off ticked and applied is bound through the portal's session; Ctrl+Shift+P powers off
  once; after a restart the key still works and no BindShortcuts (which opens System Settings
  on 5.27) was ever sent; unticked, the key does nothing. Without powerdevil, monitor off is
  refused with the usual message.
- GNOME (gnome-shell 43 and gsd-media-keys) with the KDE portal installed too: the portal
  refuses, GNOME's custom shortcut is used and the Options note says so; the key powers off
  through gsd-media-keys, also after a restart, and not once unticked. Without a tray the close
  box minimises: the window stays listed by the compositor, and the window says why once.
  Monitor off sets PowerSaveMode and the first key press brings the monitor back.
- weston with the portal installed: the portal has no global shortcuts there, and the rows go
  off with the reason.
- openbox without any tray (Xvfb): the close box minimises, and starting Halvane again brings
  the window back.

A desktop whose programs are not installed is skipped with the reason."""

import re
import subprocess
import time

import pytest

import desktop
import real_desktops

MEDIA_KEYS = "org.gnome.settings-daemon.plugins.media-keys"
OURS = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/halvane-poweroff/"
TITLE = "Halvane"


def now(halvane, action):
    """`halvane --now ACTION` as a script or a desktop shortcut runs it."""
    return subprocess.run([halvane.desk.binary, "--now", action],
                          env={**halvane.desk.env, **halvane.env}, capture_output=True, text=True,
                          timeout=30)


def press_and_count(halvane, keys, expected, settle=2.0):
    keys.press("ctrl+shift+p")
    if expected > len(halvane.power_calls()):
        halvane.wait_power_calls(expected, timeout=15)
    else:
        time.sleep(settle)
    calls = halvane.power_calls()
    assert [m for m, _ in calls] == ["PowerOff"] * expected, calls


@pytest.mark.desktop(x=False, services=real_desktops.PORTAL_SERVICES)
def test_plasma_binds_through_the_portals_session_and_never_opens_settings(halvane, desk):
    plasma = real_desktops.Plasma(desk)
    print(f"KWin came up in {plasma.startup_seconds:.2f} s")
    binds = real_desktops.bus_watch(desk, "BindShortcuts", "CreateSession", "ListShortcuts", "Close")
    halvane.start()
    halvane.tab("Options")
    halvane.bus.press("check box", "Power off HotKey")
    halvane.bus.press("push button", "Apply")
    halvane.bus.wait_labels(r"Desktop keys: Ctrl\+Shift\+P",
                            r"This desktop hands out global keys itself.*", timeout=20)
    keys = plasma.keyboard()
    press_and_count(halvane, keys, 1)

    # A new start (a login, through autostart): the key is there again, nothing was bound.
    real_desktops.end_program(halvane)
    halvane.start()
    halvane.tab("Options")
    halvane.bus.wait_labels(r"Desktop keys: Ctrl\+Shift\+P", timeout=20)
    press_and_count(halvane, keys, 2)
    assert binds()["BindShortcuts"] == 0, "BindShortcuts opens System Settings on Plasma 5.27"

    # Unticked: the key is given back.
    halvane.bus.press("check box", "Power off HotKey")
    desktop.wait_until(lambda: not any(re.fullmatch(r"Desktop keys: .*", t)
                                       for t in halvane.bus.labels()), 10,
                       "the desktop's keys to leave the row")
    time.sleep(1)
    press_and_count(halvane, keys, 2)
    keys.close()

    # No powerdevil in this session: kglobalaccel has no power management to run it.
    refused = now(halvane, "monitor-off")
    assert refused.returncode == 1, refused.stderr
    assert re.search(r"power off the monitor.*does not support it", refused.stderr), \
        refused.stderr
    assert binds()["BindShortcuts"] == 0
    halvane.end()


@pytest.mark.desktop(x=False, services=real_desktops.PORTAL_SERVICES)
def test_gnome_uses_its_own_shortcuts_keeps_the_window_listed_and_wakes_the_monitor(halvane,
                                                                                   desk):
    gnome = real_desktops.Gnome(desk)
    print(f"gnome-shell and gsd-media-keys came up in {gnome.startup_seconds:.2f} s")
    halvane.start(settings={"CB1": "-1"})
    halvane.tab("Options")
    # The KDE portal answers on GNOME too, and refuses: GNOME's own way takes the row.
    halvane.bus.wait_labels(r"GNOME lets no program take global keys.*", timeout=30)
    assert not any(t.startswith("This desktop hands out") for t in halvane.bus.labels())
    desktop.wait_until(lambda: OURS in gnome.gsettings("get", MEDIA_KEYS, "custom-keybindings"),
                       10, "the program's shortcut in GNOME's list")
    keys = gnome.keyboard()
    press_and_count(halvane, keys, 1)

    real_desktops.end_program(halvane)
    assert OURS not in gnome.gsettings("get", MEDIA_KEYS, "custom-keybindings")
    halvane.start()
    desktop.wait_until(lambda: OURS in gnome.gsettings("get", MEDIA_KEYS, "custom-keybindings"),
                       30, "the program's shortcut back in GNOME's list")
    press_and_count(halvane, keys, 2)

    halvane.tab("Options")
    halvane.bus.press("check box", "Power off HotKey")
    desktop.wait_until(lambda: OURS not in gnome.gsettings("get", MEDIA_KEYS,
                                                           "custom-keybindings"),
                       10, "the program's shortcut to leave GNOME's list")
    time.sleep(1)
    press_and_count(halvane, keys, 2)

    # No tray here: the close box leaves the window in the compositor's list, minimised.
    window = halvane.main_window()
    desk.close_window_via_wm(TITLE)
    desktop.wait_until(lambda: gnome.window_listed(TITLE) == (True, True), 10,
                       "the window listed and minimised")
    assert halvane.running()
    halvane.bus.wait_labels(r"Halvane goes on running.*")
    # (Headless gnome-shell 43 brought a minimised XWayland window back neither for a pager's
    # activation nor for the program: that the window comes back is shown under openbox below.)

    # Monitor off: gnome-shell leaves the monitor off at the next key; the program wakes it.
    off = now(halvane, "monitor-off")
    assert off.returncode == 0, off.stderr
    desktop.wait_until(lambda: gnome.power_save_mode() == 1, 10, "PowerSaveMode 1")
    time.sleep(0.5)
    keys.press("shift")
    desktop.wait_until(lambda: gnome.power_save_mode() == 0, 10,
                       "the monitor back on after a key press")
    keys.close()
    halvane.end()


@pytest.mark.desktop(tray=False)
def test_without_a_tray_the_window_stays_listed_and_a_new_start_brings_it_back(halvane, desk):
    window = halvane.start()
    desk.close_window_via_wm(TITLE)
    desktop.wait_until(lambda: "_NET_WM_STATE_HIDDEN" in desk._run(
        ["xprop", "-id", str(window), "_NET_WM_STATE"], check=False).stdout, 10,
        "the window minimised")
    assert window in desk.managed_windows(), "still in the window list"
    halvane.bus.wait_labels(r"Halvane goes on running.*")
    again = subprocess.run([desk.binary], env={**desk.env, **halvane.env}, capture_output=True,
                           text=True, timeout=30)
    assert again.returncode == 0, again.stderr
    desktop.wait_until(lambda: "_NET_WM_STATE_HIDDEN" not in desk._run(
        ["xprop", "-id", str(window), "_NET_WM_STATE"], check=False).stdout and
        desk.window_ids(TITLE), 10, "the window back")
    halvane.end()


@pytest.mark.desktop(x=False, services=real_desktops.PORTAL_SERVICES)
def test_weston_with_the_portal_installed_turns_the_rows_off_and_says_why(halvane, desk):
    weston = real_desktops.Weston(desk)
    print(f"weston came up in {weston.startup_seconds:.2f} s")
    halvane.start(settings={"CB1": "-1"}, window=False)
    desktop.wait_until(lambda: any(w["name"] == TITLE for w in halvane.bus.windows()), 20,
                       "the main window on the accessibility bus")
    halvane.tab("Options")
    # The portal is there but has no global shortcuts for weston: it gives way to none.
    halvane.bus.wait_labels(r"(?s).*This desktop does not let programs take global keys\.",
                            timeout=20)
    states = halvane.bus.describe("check box", "Power off HotKey")["states"]
    assert "enabled" not in states and "sensitive" not in states, states
    assert halvane.bus.checked("check box", "Power off HotKey"), "the stored tick is kept"
    halvane.end()
