"""The tray icon and its menu, and the warning window, on a real X desktop with an X11 tray
(trayer), a window manager and a mock logind: the icon appears, a left click brings back the
hidden main window, the menu pops up at the pointer and its "Power off" reaches logind once,
"Exit" applies the settings, ends the program and takes the icon away, and a countdown of 0:00:35
shows "Warning!" and then fires once."""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

MAIN_TITLE = "Halvane"
WARNING_TITLE = "Warning!"
POWER_METHODS = ("PowerOff", "Reboot", "Suspend", "Hibernate", "TerminateSession")

# Places inside the main window's client area, from its fixed 741 x 463 layout.
COUNTDOWN_TAB = (246, 32)
COUNTDOWN_TIME_HOURS = (252, 94)
COUNTDOWN_START = (230, 389)
DISPLAY_LEFT_TIME = (210, 144)  # "Display the left time." on the Options tab, shown at start


def program_windows(desk, visible_only=True):
    """{window id: (x, y, width, height)} of the program's X windows."""
    argv = ["xdotool", "search"]
    if visible_only:
        argv.append("--onlyvisible")
    argv += ["--class", "halvane"]
    result = desk._run(argv, check=False)
    windows = {}
    for line in result.stdout.split():
        geometry = desk._run(["xdotool", "getwindowgeometry", "--shell", line], check=False)
        if geometry.returncode != 0:
            continue  # gone meanwhile
        values = dict(item.partition("=")[::2] for item in geometry.stdout.split())
        windows[int(line)] = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    return windows


def is_viewable(desk, window):
    result = desk._run(["xwininfo", "-id", str(window)], check=False)
    return result.returncode == 0 and "IsViewable" in result.stdout


def main_window(desk):
    """The main window's id, once it is shown (the tray icon bears the same title)."""
    return desktop.wait_until(
        lambda: next((w for w, (_, _, width, height) in program_windows(desk).items()
                      if (width, height) == (741, 463)), None),
        20, "the main window")


def tray_icon(desk):
    """The icon's window, docked in trayer at the bottom right of the screen."""
    def find():
        for window, (x, y, width, height) in program_windows(desk).items():
            if width <= 64 and height <= 64 and y > 700:
                return window, (x, y, width, height)
        return None
    return desktop.wait_until(find, 20, "the tray icon in trayer")


def click_icon(desk, icon, button):
    window, (_, _, width, height) = icon
    desk.click(window, width // 2, height // 2, button=button)


def open_tray_menu(desk, icon):
    """Right-clicks the icon and waits for the menu; returns the menu's window."""
    before = set(program_windows(desk))
    click_icon(desk, icon, 3)
    menu = desktop.wait_until(lambda: set(program_windows(desk)) - before, 10,
                              "the tray menu to pop up")
    return next(iter(menu))


def stored_value(desk, name):
    """The text of a string value in the program's registry file, or None."""
    try:
        with open(desk.path("config", "halvane", "registry.reg"), encoding="utf-8") as reg:
            text = reg.read()
    except FileNotFoundError:
        return None
    match = re.search(r'^"' + re.escape(name) + r'"="([^"]*)"', text, re.MULTILINE | re.IGNORECASE)
    return match.group(1) if match else None


def power_calls(desk):
    return [(c.method, c.args) for c in desk.logind_calls() if c.method in POWER_METHODS]


def end_program(desk):
    """A real close (SIGTERM): the program ends by itself with 0."""
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(15) == 0, desk.program_output()


def test_icon_appears_and_a_left_click_shows_the_hidden_main_window(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        desk.start_program()
        main = main_window(desk)  # the first start always shows it
        icon = tray_icon(desk)
        desk.screenshot(desk.path("icon.png"))

        desk.close_window_via_wm(MAIN_TITLE)  # the close box only hides it
        desktop.wait_until(lambda: not is_viewable(desk, main), 10, "the main window to hide")
        assert desk.program.poll() is None, "closing the main window ended the program"
        assert tray_icon(desk)[0] == icon[0], "the icon changed while the window was hidden"

        click_icon(desk, icon, 1)
        desktop.wait_until(lambda: is_viewable(desk, main), 10,
                           "the main window after a left click on the icon")
        # A second click leaves it visible.
        click_icon(desk, icon, 1)
        time.sleep(0.5)
        assert is_viewable(desk, main)
        assert power_calls(desk) == [], power_calls(desk)
        end_program(desk)


def test_menu_power_off_reaches_logind_once(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        desk.start_program()
        main_window(desk)
        icon = tray_icon(desk)
        menu = open_tray_menu(desk, icon)
        desk.screenshot(desk.path("menu.png"))
        # At the pointer: one corner of the menu is where the click was, shifted only as far as
        # the screen's edge demands.
        x, y, width, height = icon[1]
        pointer = (x + width // 2, y + height // 2)
        mx, my, mwidth, mheight = program_windows(desk)[menu]
        assert mx <= pointer[0] <= mx + mwidth, (pointer, (mx, my, mwidth, mheight))
        assert min(abs(my - pointer[1]), abs(my + mheight - pointer[1])) <= 2, \
            (pointer, (mx, my, mwidth, mheight))
        desk.key("Down")  # the first item, "Power off"
        desk.key("Return")
        desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 10,
                           "the PowerOff call in the mock logind")
        time.sleep(2)  # nothing more follows
        # "Force open programs to close." is on by default: the forced call, without a prompt.
        assert power_calls(desk) == [("PowerOff", "False")], power_calls(desk)
        assert desk.program.poll() is None, "the program ended after Power off"
        end_program(desk)


def test_menu_exit_ends_the_program_and_removes_the_icon(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        desk.start_program()
        main = main_window(desk)
        icon = tray_icon(desk)
        # Once the Apply after start has stored the defaults, a change that only Exit can store.
        desktop.wait_until(lambda: stored_value(desk, "CheckBox3") == "0", 10,
                           "the Apply two seconds after the start")
        desk.activate(main)
        desk.click(main, *DISPLAY_LEFT_TIME)
        time.sleep(0.3)
        desk.screenshot(desk.path("option-changed.png"), main)
        open_tray_menu(desk, icon)
        desk.key("Up")  # the last item, "Exit"
        desk.key("Return")
        assert desk.wait_exit(10) == 0, desk.program_output()
        assert stored_value(desk, "CheckBox3") == "-1", "Exit did not apply the settings"
        assert program_windows(desk, visible_only=False) == {}, "a window outlived the program"
        assert not is_viewable(desk, icon[0]), "the icon is still in the tray"
        assert power_calls(desk) == [], power_calls(desk)


def test_countdown_of_35_seconds_warns_then_fires_once(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        desk.start_program()
        main = main_window(desk)
        desk.activate(main)
        desk.click(main, *COUNTDOWN_TAB)
        desk.click(main, *COUNTDOWN_TIME_HOURS)
        desk.key("Home")       # the hours: 01 -> 00
        desk.key("Down")
        desk.key("End")        # the seconds: 00 -> 35
        desk.key("BackSpace")
        desk.key("BackSpace")
        desk.type_text("35")
        desk.screenshot(desk.path("countdown-set.png"), main)
        desk.click(main, *COUNTDOWN_START)
        started = time.monotonic()

        warning = desk.wait_for_window(WARNING_TITLE, timeout=15)
        warned = time.monotonic() - started
        desk.screenshot(desk.path("warning.png"))
        assert 3 <= warned <= 9, f"the warning came {warned:.1f} s after Start, not about 5 s"
        assert power_calls(desk) == [], "the action ran before the countdown was over"

        desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 45,
                           "the countdown's PowerOff call")
        fired = time.monotonic() - started
        assert 32 <= fired <= 42, f"the action ran {fired:.1f} s after Start, not about 35 s"
        desktop.wait_until(lambda: not is_viewable(desk, warning), 5,
                           "the warning window to close at firing")
        time.sleep(3)  # a second firing would come within this
        assert power_calls(desk) == [("PowerOff", "False")], power_calls(desk)
        end_program(desk)


if __name__ == "__main__":
    desktop.run_tests(test_icon_appears_and_a_left_click_shows_the_hidden_main_window,
                      test_menu_power_off_reaches_logind_once,
                      test_menu_exit_ends_the_program_and_removes_the_icon,
                      test_countdown_of_35_seconds_warns_then_fires_once)
