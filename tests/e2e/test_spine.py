"""The program's spine, end to end, driven as a person would: it starts with a fresh
configuration and shows its window, a close through the window manager only hides it, SIGTERM
ends it cleanly, and a two-second countdown to "Power off" reaches the (mock) logind once."""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
from test_settings import OPTIONS, read_registry, registry_path, string_value  # noqa: E402

TITLE = "Halvane"

# Positions inside the main window (client area, without the frame), read off a screenshot of
# the window at its default size of 741x463 with DejaVu Sans.
MEASURED_SIZE = (741, 463)
COUNTDOWN_TAB = (245, 32)
TIME_HOURS = (251, 94)      # the hours digits of the time picker "01:00:00"
TIME_SECONDS = (293, 94)    # its seconds digits
POWER_OFF_RADIO = (211, 162)
START_BUTTON = (232, 389)

ENDING_CALLS = ("PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
                "TerminateSession", "TerminateUser", "KillSession")


def ending_calls(desk):
    return [(c.method, c.args) for c in desk.logind_calls() if c.method in ENDING_CALLS]


def start_and_wait_for_window(desk):
    desk.start_program()
    window = desk.wait_for_window(TITLE)
    size = desk.window_geometry(window)[2:]
    if size != MEASURED_SIZE:
        print(f"note: the main window is {size[0]}x{size[1]}, the click positions were measured "
              f"on {MEASURED_SIZE[0]}x{MEASURED_SIZE[1]}", flush=True)
    return window


def test_window_hides_on_close_and_sigterm_ends_cleanly(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        started = time.monotonic()
        start_and_wait_for_window(desk)
        print(f"desktop up in {desk.startup_seconds:.2f} s, window after "
              f"{time.monotonic() - started:.2f} s", flush=True)

        desk.close_window_via_wm(TITLE)
        desk.wait_for_window_gone(TITLE)
        time.sleep(1.0)
        assert desk.program.poll() is None, (
            f"closing the window ended the program ({desk.program.returncode}):\n"
            f"{desk.program_output()}")
        assert desk.window_ids(TITLE, visible_only=False), "the window was destroyed, not hidden"

        desk.send_signal(signal.SIGTERM)
        code = desk.wait_exit(timeout=10)
        assert code == 0, f"SIGTERM ended the program with {code}:\n{desk.program_output()}"
        assert ending_calls(desk) == [], ending_calls(desk)


def test_countdown_powers_off_once(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        window = start_and_wait_for_window(desk)
        desk.activate(window)
        desk.click(window, *COUNTDOWN_TAB)
        time.sleep(0.3)
        # 01:00:00 -> 00:00:02: one step down on the hours, two up on the seconds.
        desk.click(window, *TIME_HOURS)
        desk.key("Down")
        desk.click(window, *TIME_SECONDS)
        desk.key("Up", "Up")
        desk.click(window, *POWER_OFF_RADIO)
        time.sleep(0.3)
        desk.screenshot(desk.path("countdown-set.png"), window)
        assert ending_calls(desk) == [], ending_calls(desk)

        desk.click(window, *START_BUTTON)
        pressed = time.monotonic()
        desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 15,
                           "the countdown to call logind's PowerOff")
        fired_after = time.monotonic() - pressed
        print(f"PowerOff reached the mock logind {fired_after:.2f} s after Start", flush=True)
        assert fired_after >= 1.0, f"fired after only {fired_after:.2f} s of a 2 s countdown"

        # Nothing more follows: the countdown stopped itself.
        time.sleep(3.0)
        assert desk.program.poll() is None, desk.program_output()
        # "Force open programs to close." is on by default: a non-interactive PowerOff.
        assert ending_calls(desk) == [("PowerOff", "False")], ending_calls(desk)

        desk.send_signal(signal.SIGTERM)
        assert desk.wait_exit(timeout=10) == 0, desk.program_output()


def test_sigint_and_sighup_close_for_real(args):
    """Both signals take the real-close path: the active tab is saved and the program ends
    cleanly, without running anything."""
    for signum in (signal.SIGINT, signal.SIGHUP):
        with desktop.Desktop(args.binary, keep=args.keep) as desk:
            window = start_and_wait_for_window(desk)
            # The Apply two seconds after start stores the Options tab (page 3) first.
            desktop.wait_until(
                lambda: string_value(read_registry(registry_path(desk)), OPTIONS, "page") == "3",
                10, 'the Apply after start to store "page"')
            desk.activate(window)
            desk.click(window, *COUNTDOWN_TAB)
            time.sleep(0.3)

            desk.send_signal(signum)
            code = desk.wait_exit(timeout=10)
            assert code == 0, f"{signum.name} ended the program with {code}:\n" \
                f"{desk.program_output()}"
            page = string_value(read_registry(registry_path(desk)), OPTIONS, "page")
            assert page == "0", f"{signum.name}: the active tab was not saved (page {page})"
            assert ending_calls(desk) == [], ending_calls(desk)


if __name__ == "__main__":
    desktop.run_tests(test_window_hides_on_close_and_sigterm_ends_cleanly,
                      test_countdown_powers_off_once,
                      test_sigint_and_sighup_close_for_real)
