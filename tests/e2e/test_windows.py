"""Every window of the program as a person sees it, each checked for what it shows (through the
accessibility bus) and saved as a screenshot: the main window on each tab (with a countdown
running), the time-left window, the warning, the tray menu, the tip of the day, the About window
and the ringing alarm clock.

    /usr/bin/python3 -m pytest tests/e2e/test_windows.py --binary build/bin/halvane \\
        --screenshots docs/screenshots          # what scripts/screenshot does
"""

import re
import time

import desktop
import program

# What each tab shows besides the shared "Actions" group and the Start / Stop pair.
TAB_CONTENTS = {
    "CountDown Timer": [("panel", "CountDown timer"), ("spin button", "Time")],
    "Timer of system time": [("panel", "Timer of system time"), ("spin button", "Time"),
                             ("spin button", "Date")],
    "CPU Timer": [("panel", "CPU timer"), ("spin button", "Time of minimal CPU using (minutes)"),
                  ("spin button", "Maximal use of CPU (%)")],
    "Options": [("panel", "Programm preferences "), ("panel", "HotKeys"),
                ("check box", "Always start in system tray only."),
                ("text", "Power off HotKey")],
}
ACTIONS = ["Power off", "Restart", "Log off", "Suspend", "Hibernate", "Power off monitor"]


def check_tab(halvane, tab):
    halvane.tab(tab)
    for role, name in TAB_CONTENTS[tab]:
        assert halvane.bus.exists(role, name), (tab, role, name)
    if tab != "Options":
        # Six actions in order; "Alarm clock" exists but is never shown.
        assert halvane.bus.names("radio button") == ACTIONS, tab
        for button in ("Start", "Stop", "Help"):
            assert halvane.bus.exists("push button", button), (tab, button)


def test_every_window_as_it_shows(halvane, desk):
    halvane.start()
    bus = halvane.bus
    bus.wait_labels(r"\d\d\.\d\d\.\d{4}", r"\d{1,3}%", window=program.TITLE)
    check_tab(halvane, "Options")
    halvane.screenshot("options.png", program.TITLE)
    for tab, picture in (("Timer of system time", "date-timer.png"),
                         ("CPU Timer", "cpu-timer.png")):
        check_tab(halvane, tab)
        halvane.screenshot(picture, program.TITLE)

    # A countdown running, its time left in the status bar and in the time-left window.
    halvane.tab("Options")
    bus.press("check box", "Display the left time.")
    check_tab(halvane, "CountDown Timer")
    bus.press("push button", "Start")
    desk.wait_for_window("Time left")
    desktop.wait_until(lambda: halvane.status_panels()[6:7] == ["Power off in"] and
                       re.fullmatch(r"00:59:5\d", halvane.status_panels()[7]), 5,
                       "the countdown in the status bar")
    assert re.fullmatch(r"00:59:5\d", halvane.time_left())
    halvane.screenshot("main-window.png", program.TITLE)
    halvane.screenshot("time-left.png", "Time left")

    # The warning, thirty seconds ahead.
    bus.set_time("Time", "00:00:32")
    bus.press("push button", "Start")
    desk.wait_for_window("Warning!", timeout=10)
    assert bus.labels(window="Warning!") == ["Action will be executed in 30 seconds"]
    assert bus.names("push button", window="Warning!") == ["Run now", "Stop action"]
    halvane.screenshot("warning.png", "Warning!")
    bus.press("push button", "Stop action", window="Warning!")
    desk.wait_for_window_gone("Warning!")

    # The tray menu, next to its icon.
    menu = halvane.open_tray_menu()
    assert tuple(menu["items"]) == program.TRAY_ITEMS
    icon = halvane.tray_icon()
    ix, iy = halvane.frame_position(icon)
    _, _, iwidth, iheight = desk.window_geometry(icon)
    mx, my, mwidth, mheight = menu["extents"]
    halvane.screenshot_area("tray-menu.png", min(mx, ix) - 40, min(my, iy) - 20,
                            max(mx + mwidth, ix + iwidth), max(my + mheight, iy + iheight))
    # Closed by a click elsewhere (on a label of the main window, where a click does nothing).
    bus.click("label", "Date", window=program.TITLE)
    desktop.wait_until(lambda: not bus.popup_showing(menu), 5, "the menu to close")

    halvane.tray_menu("Tip of Day")
    desk.wait_for_window("Tip of day")
    assert "Did you now?" in bus.labels(window="Tip of day")
    halvane.screenshot("tip.png", "Tip of day")
    bus.press("push button", "Close", window="Tip of day")
    desk.wait_for_window_gone("Tip of day")

    halvane.tray_menu("About...")
    desk.wait_for_window("About...")
    credits = bus.describe("filler", "Credits", window="About...")["description"]
    assert "Accessibility crew" in credits, credits
    # The credits rise in from the bottom, a pixel every 60 ms: give the picture a few lines.
    time.sleep(6)
    halvane.screenshot("about.png", "About...")
    bus.press("push button", "OK", window="About...")
    desk.wait_for_window_gone("About...")
    halvane.end()
    assert halvane.power_calls() == []

    # The alarm clock: the countdown's stored action, which the tab never shows.
    halvane.start(settings={"RBC1": "0", "RBC7": "-1", "CheckBox6": "0"})
    halvane.tab("CountDown Timer")
    bus.set_time("Time", "00:00:02")
    bus.press("push button", "Start")
    desk.wait_for_window("Halvane Alarm clock", timeout=10)
    assert "Turn off Alarm clock." in bus.labels(window="Halvane Alarm clock")
    halvane.screenshot("alarm.png", "Halvane Alarm clock")
    bus.click("push button", "Turn off", window="Halvane Alarm clock")
    desk.wait_for_window_gone("Halvane Alarm clock")
    halvane.end()
    assert halvane.power_calls() == []
