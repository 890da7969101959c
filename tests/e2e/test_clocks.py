"""The triggers against the clocks, on a real X desktop with a mock logind: the program's wall
clock moved by libfaketime (its monotonic clock left alone), a wake-up announced by the mock
logind, and the notification area restarted while the program waits hidden in it."""

import datetime
import os
import re
import subprocess
import time

import accessibility
import desktop
import program

WARNING = "Warning!"
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"
LOGIND = "org.freedesktop.login1"


def faked_clock(desk):
    """The environment that moves the program's wall clock by what the returned file says
    (seconds, read again at every reading of the clock), and the file, set to +0."""
    if not os.path.exists(FAKETIME_LIBRARY):
        raise desktop.HarnessError(f"{FAKETIME_LIBRARY} is missing: install Debian's faketime")
    offset = desk.path("faketime-offset")
    step_clock(offset, 0)
    return {"LD_PRELOAD": FAKETIME_LIBRARY, "FAKETIME_TIMESTAMP_FILE": offset,
            "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}, offset


def step_clock(offset_file, seconds):
    with open(offset_file + ".new", "w", encoding="ascii") as out:
        out.write(f"{seconds:+d}\n")
    os.replace(offset_file + ".new", offset_file)


def status(halvane):
    return halvane.status_panels()[6:]


def wait_time_left(halvane, pattern, timeout=5):
    return desktop.wait_until(lambda: re.fullmatch(pattern, status(halvane)[1]), timeout,
                              f"a time left like {pattern!r} in the status bar")


def arm_date_target(halvane, seconds_ahead, action):
    """Sets the date tab to the program's present time plus `seconds_ahead` (the program's
    clock runs with the real one until a test moves it) and presses Start; returns the target
    as a Unix time."""
    bus = halvane.bus
    halvane.tab("Timer of system time")
    bus.press("radio button", action)
    target = (datetime.datetime.now() +
              datetime.timedelta(seconds=seconds_ahead)).replace(microsecond=0)
    bus.set_date("Date", target.date())
    bus.set_time("Time", target.strftime("%H:%M:%S"))
    bus.press("push button", "Start")
    return target.timestamp()


def test_a_date_target_fires_when_the_programs_clock_reaches_it_after_a_step(halvane, desk):
    environment, offset = faked_clock(desk)
    halvane.start(extra_env=environment)
    target = arm_date_target(halvane, 180, "Suspend")
    wait_time_left(halvane, r"00:0[23]:\d\d")

    # The program's clock is set two minutes ahead: a minute is left, not three.
    step_clock(offset, 120)
    stepped = time.time()
    wait_time_left(halvane, r"00:0[01]:\d\d", timeout=3)
    assert halvane.power_calls() == []

    # The warning comes 30 s before the moment, and the action at the moment itself.
    desk.wait_for_window(WARNING, timeout=70)
    warned = time.time()
    assert 25 <= target - 120 - warned <= 32, f"warned {target - 120 - warned:.1f} s ahead"
    calls = desktop.wait_until(lambda: desk.logind_calls("Suspend"), 40,
                               "the date timer's Suspend call", interval=0.05)
    late = calls[0].time - (target - 120)
    assert 0 <= late <= 1.0, f"the action ran {late:+.2f} s after the program's chosen second " \
                             f"({calls[0].time - stepped:.1f} s after the step)"
    assert halvane.wait_power_calls(1) == [("Suspend", "False")], halvane.power_calls()
    halvane.end()


def test_the_date_tab_opens_an_hour_ahead_tomorrow_included(halvane, desk):
    """Started at 23:30 (the program's clock), the date tab shows tomorrow's date at 00:30, and
    its Start arms that moment an hour ahead (it once kept today's date: a moment in the past)."""
    environment, offset = faked_clock(desk)
    now = datetime.datetime.now()
    half_past_eleven = now.replace(hour=23, minute=30, second=0, microsecond=0)
    step_clock(offset, round((half_past_eleven - now).total_seconds()))
    halvane.start(extra_env=environment)
    bus = halvane.bus
    halvane.tab("Timer of system time")
    tomorrow = (half_past_eleven + datetime.timedelta(days=1)).date()
    shown = bus.text("spin button", "Date")
    assert shown == f"{tomorrow.day} {accessibility.MONTHS[tomorrow.month - 1]} {tomorrow.year}", \
        shown
    bus.press("radio button", "Restart")
    bus.press("push button", "Start")
    wait_time_left(halvane, r"00:59:[45]\d")
    bus.press("push button", "Stop")
    assert halvane.power_calls() == []
    halvane.end()


def emit_prepare_for_sleep(desk, going):
    """The mock logind announces a suspend (`going`) or the wake-up after it."""
    desk.verify_private_buses()
    result = subprocess.run(
        ["gdbus", "call", "--system", "--dest", LOGIND, "--object-path",
         "/org/freedesktop/login1", "--method", "org.freedesktop.DBus.Mock.EmitSignal",
         "org.freedesktop.login1.Manager", "PrepareForSleep", "b",
         f"[<{'true' if going else 'false'}>]"],
        env=desk.env, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=15)
    assert result.returncode == 0, result.stderr


def test_a_wake_up_makes_the_triggers_look_at_the_clock_at_once(halvane, desk):
    environment, offset = faked_clock(desk)
    halvane.start(extra_env=environment)
    halvane.bus.press("check box", "Show warning window before action.")  # off: fire at once
    target = arm_date_target(halvane, 20, "Hibernate")
    wait_time_left(halvane, r"00:00:1\d")

    # The ticks fall on whole seconds before the target, of the real clock while the offset is
    # 0. Just after one of them, the program's clock passes the target (as after a night's
    # sleep) and logind says the machine is awake: the action comes at once, not with the tick
    # that is still most of a second away.
    emit_prepare_for_sleep(desk, True)
    assert target - time.time() > 9, "too little time left to line up with a tick"
    while time.time() % 1.0 > 0.05:
        time.sleep(0.01)
    ahead = round(target - time.time()) + 1
    time.sleep(0.1)
    step_clock(offset, ahead)
    woke = time.time()
    emit_prepare_for_sleep(desk, False)
    calls = desktop.wait_until(lambda: desk.logind_calls("Hibernate"), 5,
                               "the date timer's Hibernate call", interval=0.02)
    after = calls[0].time - woke
    assert after <= 0.5, f"the action came {after:.2f} s after the wake-up, with the next tick"
    assert not desk.window_ids(WARNING)
    assert halvane.wait_power_calls(1) == [("Hibernate", "False")], halvane.power_calls()
    halvane.end()


def test_the_tray_icon_comes_back_when_the_tray_restarts(halvane, desk):
    halvane.start()
    halvane.tray_icon()
    desk.close_window_via_wm(program.TITLE)
    desktop.wait_until(lambda: not halvane.main_window_shown(), 10, "the window to hide")
    # Idle in the tray: nothing counts, the window is hidden.
    desk.restart_tray()
    halvane.tray_icon(timeout=10)
    # And it still works: a left click shows the window.
    halvane.click_tray(1)
    desktop.wait_until(halvane.main_window_shown, 10, "the window after a click on the icon")
    assert halvane.power_calls() == []
    halvane.end()
