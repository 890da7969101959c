"""The status bar and the CPU-idle timer on a real X desktop, read and driven through the
accessibility bus: the status bar shows today's date and a load "N%" within two seconds of the
start, and the CPU-idle timer with 1 minute and 100 % runs "Power off" through the mock logind
once, about 60 seconds after Start, without a warning window."""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility  # noqa: E402
import desktop  # noqa: E402

POWER_METHODS = ("PowerOff", "Reboot", "Suspend", "Hibernate", "TerminateSession")


def power_calls(desk):
    return [(c.method, c.args) for c in desk.logind_calls() if c.method in POWER_METHODS]


def stored_value(desk, name):
    try:
        with open(desk.path("config", "halvane", "registry.reg"), encoding="utf-8") as reg:
            text = reg.read()
    except FileNotFoundError:
        return None
    match = re.search(r'^"' + re.escape(name) + r'"="([^"]*)"', text, re.MULTILINE | re.IGNORECASE)
    return match.group(1) if match else None


def end_program(desk):
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(15) == 0, desk.program_output()


def test_status_bar_shows_date_and_load_within_two_seconds(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        accessibility.start_bus(desk)
        started = time.monotonic()
        desk.start_program(extra_env=accessibility.PROGRAM_ENV)
        today = time.strftime("%d.%m.%Y")
        answer = accessibility.run(desk, "wait-labels", 10, re.escape(today), r"\d{1,3}%",
                                   r"\d\d:\d\d:\d\d")
        assert answer["found_at"] is not None, f"no date and load in {answer['labels']}"
        shown = answer["found_at"] - started
        assert shown <= 2.0, f"the status bar was filled {shown:.2f} s after the start"
        load = int(next(t for t in answer["labels"] if re.fullmatch(r"\d{1,3}%", t))[:-1])
        assert 0 <= load <= 100, load
        desk.screenshot(desk.path("status-bar.png"), desk.wait_for_window("Halvane"))
        end_program(desk)


def test_cpu_idle_timer_fires_once_after_a_minute(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        accessibility.start_bus(desk)
        desk.start_program(extra_env=accessibility.PROGRAM_ENV)
        desk.wait_for_window("Halvane")
        accessibility.run(desk, "press", "page tab", "CPU Timer")
        set_to = accessibility.run(desk, "set-text", "spin button", "Maximal use of CPU (%)", 100)
        assert set_to.startswith("100"), set_to
        # Any load is at or below 100 %: the minute counts down without interruption.
        accessibility.click(desk, "push button", "Start")  # a latch button
        clicked = time.monotonic()
        desk.screenshot(desk.path("cpu-timer-started.png"))
        desktop.wait_until(lambda: stored_value(desk, "Proc") == "100", 10,
                           "Start to save the percentage")
        assert stored_value(desk, "minutes") == "1"

        def fired():
            assert not desk.window_ids("Warning!"), "the CPU-idle timer opened a warning window"
            return desk.logind_calls("PowerOff")

        desktop.wait_until(fired, 80, "the CPU-idle timer's PowerOff call", interval=0.2)
        after = time.monotonic() - clicked
        assert 57 <= after <= 66, f"the action ran {after:.1f} s after Start, not about 60 s"
        time.sleep(3)  # nothing more follows
        assert power_calls(desk) == [("PowerOff", "False")], power_calls(desk)
        assert desk.program.poll() is None, "the program ended after the action"
        end_program(desk)


if __name__ == "__main__":
    desktop.run_tests(test_status_bar_shows_date_and_load_within_two_seconds,
                      test_cpu_idle_timer_fires_once_after_a_minute)
