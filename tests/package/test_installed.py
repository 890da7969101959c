"""The program from the unpacked Debian package (test_deb.py leaves it in a throw-away root),
started on the virtual desktop as a new user would: the main window and the tray icon come up
with the program's own icon, the autorun entry names the installed program, a second start hands
over to the first and ends with status 0, and SIGTERM ends it.

    test_installed.py --binary ROOT/usr/bin/halvane
"""

import os
import re
import signal
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import desktop  # noqa: E402

TITLE = "Halvane"


def icon_sizes(desk, window):
    """The sizes of the window's _NET_WM_ICON, as xprop lists them."""
    text = desk._run(["xprop", "-len", "100000000", "-id", str(window), "_NET_WM_ICON"],
                     check=False).stdout
    return {(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", text)}


def test_installed_program_starts(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        first = desk.start_program()
        window = desk.wait_for_window(TITLE)
        desktop.wait_until(lambda: desk.xdotool("search", "--class", "halvane", check=False),
                           10, "the tray icon's window")
        # Every size a title bar, task bar or window switcher draws; launchers take the
        # installed icon for larger ones.
        sizes = icon_sizes(desk, window)
        assert sizes == {(16, 16), (22, 22), (24, 24), (32, 32), (48, 48), (64, 64)}, sizes
        # The desktop entry's StartupWMClass matches the window's class.
        assert '"Halvane"' in desk._run(["xprop", "-id", str(window), "WM_CLASS"]).stdout
        desk.screenshot(desk.path("installed.png"))

        # The autorun entry (on by default) starts the installed program.
        entry = desk.path("config", "autostart", "halvane.desktop")
        desktop.wait_until(lambda: os.path.exists(entry), 10, "the autorun entry")
        with open(entry, encoding="utf-8") as text:
            lines = text.read().splitlines()
        assert f'Exec="{os.path.realpath(desk.binary)}"' in lines, lines

        second = desk.start_program()
        assert desk.wait_exit(10, process=second) == 0, desk.program_output()

        desk.program = first
        desk.send_signal(signal.SIGTERM)
        assert desk.wait_exit(10) == 0, desk.program_output()


if __name__ == "__main__":
    desktop.run_tests(test_installed_program_starts)
