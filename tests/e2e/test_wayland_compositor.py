"""Halvane under a real Wayland compositor: Debian's weston with its headless back end. Without
XWayland the program runs on Qt's Wayland platform, shows its main window, and the Options tab
says that the desktop places the windows and that it takes no global keys. Skipped where weston
is not installed."""

import os
import shutil
import signal

import pytest

import desktop

SOCKET = "wayland-halvane"


@pytest.mark.skipif(not shutil.which("weston"), reason="weston is not installed")
def test_the_window_shows_under_weston_without_xwayland(halvane, desk):
    runtime = desk.path("runtime")
    desk._spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}",
                           "--idle-time=0"])
    desktop.wait_until(lambda: os.path.exists(os.path.join(runtime, SOCKET)), 15,
                       "weston's socket")

    env = {k: v for k, v in desk.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
    env.update(halvane.env)
    env.update({"WAYLAND_DISPLAY": SOCKET, "XDG_SESSION_TYPE": "wayland",
                "XDG_CURRENT_DESKTOP": "weston"})
    desk.verify_private_buses()
    desk.program = desk._spawn("program", [desk.binary], env=env)

    desktop.wait_until(lambda: any(w["name"] == "Halvane" for w in halvane.bus.windows()), 20,
                       "the main window on the accessibility bus")
    halvane.bus.press("page tab", "Options")
    # One note, a line for each thing the desktop does not allow.
    halvane.bus.wait_labels(r"On Wayland the desktop places every window[^\n]*\n"
                            r"This desktop does not let programs take global keys\.")
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(15) == 0, desk.program_output()
