"""The program's windows as a screen reader meets them on the accessibility bus: every control
the keyboard reaches has a name, the time-left window is a window whose label reads the time
left, and the ringing alarm is an alert with one "Turn off"."""

import re

import desktop
import program

TIME_LEFT = "Time left"
ALARM = "Halvane Alarm clock"


def test_every_control_the_keyboard_reaches_in_the_main_window_has_a_name(halvane, desk):
    halvane.start()
    bus = halvane.bus
    for tab in program.TABS:
        halvane.tab(tab)
        unnamed = [(c["role"], c["extents"]) for c in bus.focusable(window=program.TITLE)
                   if not c["name"].strip()]
        assert unnamed == [], f"on the tab {tab!r}: focusable objects without a name {unnamed}"
    # The CD drive lists show only where there are drives; named all the same.
    for name in ("Drive to open", "Drive to close"):
        assert bus.exists("combo box", name, showing=False), name
    halvane.end()


def test_the_time_left_window_reads_the_time_and_the_alarm_is_an_alert(halvane, desk):
    halvane.start(settings={"RBC1": "0", "RBC7": "-1", "CheckBox6": "0", "CheckBox3": "-1"})
    bus = halvane.bus
    halvane.tab("CountDown Timer")
    bus.set_time("Time", "00:00:03")
    bus.press("push button", "Start")
    desk.wait_for_window(TIME_LEFT)
    window = bus.window(TIME_LEFT)
    assert window["role"] == "frame", window
    seen = set()
    desktop.wait_until(lambda: seen.add(halvane.time_left()) or
                       len({t for t in seen if re.fullmatch(r"00:00:0[0-2]", t)}) >= 2, 5,
                       "the time-left window's label to count")

    desk.wait_for_window(ALARM, timeout=10)
    alarm = bus.window(ALARM)
    assert alarm["role"] == "alert", alarm
    assert [c["name"] for c in bus.focusable(window=ALARM)] == ["Turn off"]
    assert bus.names("push button", window=ALARM) == ["Turn off"]
    halvane.screenshot("time-left-and-alarm.png")
    bus.click("push button", "Turn off", window=ALARM)
    desk.wait_for_window_gone(ALARM)
    assert halvane.time_left() == "00:00:00"  # kept until Stop
    halvane.end()
    assert halvane.power_calls() == []
