"""A countdown lasts its duration of real time: the program stopped (SIGSTOP) for 40 s during a
60 s countdown, as a machine stops in a suspend, fires once at about 60 s after Start, through
the warning window when warnings are on."""

import re
import signal
import time

import pytest

import desktop

WARNING = "Warning!"


@pytest.mark.parametrize("warnings", [True, False], ids=["warnings-on", "warnings-off"])
def test_a_pause_does_not_lengthen_a_countdown(halvane, desk, warnings):
    halvane.start()
    bus = halvane.bus
    if not warnings:
        bus.press("check box", "Show warning window before action.")
    halvane.tab("CountDown Timer")
    bus.set_time("Time", "00:01:00")
    bus.press("push button", "Start")
    started = time.monotonic()
    desktop.wait_until(lambda: re.fullmatch(r"00:00:5\d", halvane.status_panels()[7]), 5,
                       "the countdown in the status bar")

    time.sleep(max(0.0, 10 - (time.monotonic() - started)))
    desk.send_signal(signal.SIGSTOP)
    time.sleep(40)
    desk.send_signal(signal.SIGCONT)
    resumed = time.monotonic()

    if warnings:
        # About ten seconds are left: the warning opens at once with the real time left.
        desk.wait_for_window(WARNING, timeout=5)
        assert time.monotonic() - resumed <= 3.0
        bus.wait_labels(r"Action will be executed in ([5-9]|1[0-2]) seconds", window=WARNING,
                        timeout=5)
    else:
        desktop.wait_until(lambda: re.fullmatch(r"00:00:(0\d|1[0-2])", halvane.status_panels()[7]),
                           5, "the real time left in the status bar")
    assert halvane.power_calls() == [], "the action ran before the minute was over"

    desktop.wait_until(lambda: halvane.power_calls(), 20, "the countdown's power call",
                       interval=0.05)
    fired = time.monotonic() - started
    assert 59.5 <= fired <= 61.5, f"the action ran {fired:.1f} s after Start, not about 60 s"
    assert halvane.wait_power_calls(1, settle=2.0) == [("PowerOff", "False")], \
        halvane.power_calls()
    if warnings:
        desk.wait_for_window_gone(WARNING, timeout=5)
    halvane.end()
