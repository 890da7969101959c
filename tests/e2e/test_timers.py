"""The three triggers, driven through the accessibility bus on a real X desktop with a mock logind:
each tab's Start and Stop (and a quick-start link), a countdown through the warning window to zero
with the time-left window counting, the warning's "Run now" and "Stop action", a date target a
few seconds ahead, and the CPU-idle timer with the shortest time and the widest threshold."""

import datetime
import re
import time

import desktop
import settings_file

WARNING = "Warning!"


def time_left(halvane):
    """The text the time-left window shows."""
    return halvane.time_left()


def wait_status(halvane, action, pattern, timeout=5):
    """Waits until status panels 6 and 7 show `action` and a time left matching `pattern`."""
    return desktop.wait_until(
        lambda: halvane.status_panels()[6] == action and
        re.fullmatch(pattern, halvane.status_panels()[7]) and halvane.status_panels()[7],
        timeout, f"{action!r} and a time left like {pattern!r} in the status bar")


def press_stop_and_check(halvane):
    """Presses the showing "Stop": nothing counts any more, and the pair shows it."""
    halvane.bus.press("push button", "Stop")
    desktop.wait_until(lambda: halvane.status_panels()[6:] == ["", ""], 5,
                       "the status bar to be cleared")
    assert halvane.bus.checked("push button", "Stop")
    assert not halvane.bus.checked("push button", "Start")


def test_each_tab_starts_and_stops(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab("CountDown Timer")
    bus.press("push button", "Start")
    assert bus.checked("push button", "Start") and not bus.checked("push button", "Stop")
    wait_status(halvane, "Power off in", r"00:59:5\d")
    press_stop_and_check(halvane)

    # The date tab opens an hour ahead of the start (tomorrow after 23:00: test_clocks).
    halvane.tab("Timer of system time")
    bus.press("radio button", "Restart")
    bus.press("push button", "Start")
    wait_status(halvane, "Reboot in", r"00:59:[45]\d")
    press_stop_and_check(halvane)

    halvane.tab("CPU Timer")
    bus.press("radio button", "Suspend")
    bus.press("push button", "Start")
    wait_status(halvane, "Suspend in", r"00:0[01]:\d\d")
    press_stop_and_check(halvane)

    # A quick-start link: a hibernation countdown, shown on the countdown tab.
    bus.press("push button", "in 15 minuts")
    wait_status(halvane, "Hibernate in", r"00:14:5\d")
    halvane.tab("CountDown Timer")
    assert bus.text("spin button", "Time") == "00:15:00"
    assert bus.checked("radio button", "Hibernate")
    assert bus.checked("push button", "Start")
    press_stop_and_check(halvane)

    time.sleep(1.5)
    assert halvane.power_calls() == []
    halvane.end()


def test_a_countdown_warns_thirty_seconds_ahead_and_fires_at_zero(halvane, desk):
    halvane.start()
    bus = halvane.bus
    bus.press("check box", "Display the left time.")
    halvane.tab("CountDown Timer")
    bus.set_time("Time", "00:00:32")
    bus.press("push button", "Start")
    started = time.monotonic()
    desk.wait_for_window("Time left")

    desk.wait_for_window(WARNING, timeout=10)
    warned = time.monotonic() - started
    assert 1 <= warned <= 5, f"the warning came {warned:.1f} s after Start, not about 2 s"
    assert bus.labels(window=WARNING) == ["Action will be executed in 30 seconds"]
    assert halvane.power_calls() == [], "the action ran before the countdown was over"
    # The countdown goes on while the warning is open, in all three places (the warning counts
    # on a timer of its own, up to a second apart).
    bus.wait_labels(r"Action will be executed in 2\d seconds", window=WARNING, timeout=5)
    desktop.wait_until(lambda: re.fullmatch(r"00:00:[12]\d", time_left(halvane)) and
                       re.fullmatch(r"00:00:[12]\d", halvane.status_panels()[7]), 5,
                       "the time left below 30 s in the time-left window and the status bar")

    desktop.wait_until(lambda: halvane.power_calls(), 40, "the countdown's power call",
                       interval=0.05)
    fired = time.monotonic() - started
    assert 31 <= fired <= 35, f"the action ran {fired:.1f} s after Start, not about 32 s"
    desk.wait_for_window_gone(WARNING, timeout=5)
    # Forced by default; one call and no more.
    assert halvane.wait_power_calls(1) == [("PowerOff", "False")], halvane.power_calls()
    assert halvane.status_panels()[6:] == ["", ""], halvane.status_panels()
    assert halvane.running()
    halvane.end()


def test_the_warnings_stop_action_and_run_now(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab("CountDown Timer")
    bus.press("radio button", "Restart")
    bus.set_time("Time", "00:00:31")

    bus.press("push button", "Start")
    desk.wait_for_window(WARNING, timeout=10)
    bus.press("push button", "Stop action", window=WARNING)
    desk.wait_for_window_gone(WARNING, timeout=5)
    assert bus.checked("push button", "Stop")
    assert halvane.status_panels()[6:] == ["", ""], halvane.status_panels()

    bus.press("push button", "Start")
    desk.wait_for_window(WARNING, timeout=10)
    asked = time.monotonic()
    bus.press("push button", "Run now", window=WARNING)
    desktop.wait_until(lambda: halvane.power_calls(), 5, "the action after Run now",
                       interval=0.05)
    after = time.monotonic() - asked
    assert after <= 2.0, f"Run now took {after:.1f} s"  # with the next tick
    desk.wait_for_window_gone(WARNING, timeout=5)
    assert halvane.wait_power_calls(1) == [("Reboot", "False")], halvane.power_calls()
    halvane.end()


def test_a_date_target_a_few_seconds_ahead_fires_at_that_second(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab("Timer of system time")
    bus.press("radio button", "Suspend")
    target = (datetime.datetime.now() + datetime.timedelta(seconds=6)).replace(microsecond=0)
    bus.set_date("Date", target.date())
    bus.set_time("Time", target.strftime("%H:%M:%S"))
    bus.press("push button", "Start")
    wait_status(halvane, "Suspend in", r"00:00:0\d")

    calls = desktop.wait_until(lambda: desk.logind_calls("Suspend"), 15,
                               "the date timer's Suspend call", interval=0.05)
    late = calls[0].time - target.timestamp()
    assert 0 <= late <= 1.0, f"the action ran {late:+.2f} s after the chosen second"
    assert not desk.window_ids(WARNING), "a warning for a target less than 30 s ahead"
    assert halvane.wait_power_calls(1) == [("Suspend", "False")], halvane.power_calls()
    halvane.end()


def test_the_cpu_idle_timer_fires_after_a_minute_at_or_below_the_threshold(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab("CPU Timer")
    assert bus.text("spin button", "Time of minimal CPU using (minutes)") == "1"
    # Any load is at or below 100 %: the minute counts down without interruption.
    bus.set_number("Maximal use of CPU (%)", 100)
    bus.press("radio button", "Hibernate")
    bus.press("push button", "Start")
    started = time.monotonic()
    desktop.wait_until(lambda: settings_file.stored(desk, "Proc") == "100", 10,
                       "Start to store the threshold")
    assert settings_file.stored(desk, "minutes") == "1"
    wait_status(halvane, "Hibernate in", r"00:00:5\d")

    def fired():
        assert not desk.window_ids(WARNING), "the CPU-idle timer opened a warning"
        return halvane.power_calls()
    desktop.wait_until(fired, 80, "the CPU-idle timer's power call", interval=0.2)
    after = time.monotonic() - started
    assert 58 <= after <= 65, f"the action ran {after:.1f} s after Start, not about 60 s"
    assert halvane.wait_power_calls(1) == [("Hibernate", "False")], halvane.power_calls()
    assert halvane.running()
    halvane.end()
