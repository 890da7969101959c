"""The warning window on a real X desktop (openbox) with a mock logind: it comes up while the
person types into another program and takes neither the keyboard nor a key (Space, Enter); it
is an alert on the accessibility bus; and it follows the time left when the program's wall
clock is set back (libfaketime), closing and opening again 30 seconds before the moment."""

import re
import threading
import time

import desktop
from test_clocks import arm_date_target, faked_clock, step_clock

WARNING = "Warning!"
TARGET_TITLE = "typing-target"


class TypingTarget:
    """Another X client holding the keyboard: xev, which writes down every key it receives."""

    def __init__(self, desk):
        self.desk = desk
        self.log = desk.path("typing-target.log")
        # Line-buffered, so that what it received can be read while it runs.
        self.process = desk.start_client(
            "typing-target", ["sh", "-c", f"exec stdbuf -oL xev -event keyboard -name "
                              f"{TARGET_TITLE} > {self.log}"])
        self.window = desk.wait_for_window(TARGET_TITLE)

    def take_focus(self):
        self.desk.activate(self.window)
        desktop.wait_until(self.active, 5, "the other program to have the keyboard")

    def active(self):
        return self.desk.xdotool("getactivewindow", check=False).strip() == str(self.window)

    def keys_received(self):
        """The key names of the key presses it received, in order."""
        with open(self.log, encoding="utf-8", errors="replace") as text:
            events = text.read().split("\n\n")
        keys = []
        for event in events:
            if event.startswith("KeyPress"):
                found = re.search(r"keysym 0x[0-9a-f]+, (\w+)\)", event)
                if found:
                    keys.append(found.group(1))
        return keys


def type_keys(desk, keys, delay_ms):
    """Types `keys` into whatever window has the keyboard, `delay_ms` apart (no --window: the
    keys go where a person's would)."""
    desk.xdotool("key", "--delay", delay_ms, *keys)


def test_keys_typed_into_another_program_as_the_warning_appears_stay_there(halvane, desk):
    other = TypingTarget(desk)
    halvane.start()
    bus = halvane.bus
    halvane.tab("CountDown Timer")
    bus.press("radio button", "Suspend")
    bus.set_time("Time", "00:00:35")
    bus.press("push button", "Start")
    started = time.time()
    other.take_focus()

    # Space and Enter keep coming from a second before the warning until two seconds after it.
    keys = ["space", "Return", "KP_Enter", "space"] * 15
    typing = threading.Thread(target=lambda: (time.sleep(max(0.0, started + 4 - time.time())),
                                              type_keys(desk, keys, 80)))
    typing.start()
    warning = desk.wait_for_window(WARNING, timeout=15)
    appeared = time.time()
    while typing.is_alive():
        assert other.active(), "the warning took the keyboard from the program in front"
        time.sleep(0.1)
    typing.join()
    assert appeared - started >= 4.5, "no key was typed before the warning appeared"
    assert time.time() - appeared >= 1.5, "the typing ended before the warning's first second"

    assert desk.window_ids(WARNING) == [warning], "a key closed the warning"
    assert other.active()
    desktop.wait_until(lambda: len(other.keys_received()) == len(keys), 5,
                       "every key to reach the other program")
    assert other.keys_received() == keys
    assert halvane.power_calls() == [], "a key pressed Run now"

    # On the accessibility bus the warning is an alert that reads the time left.
    assert bus.window(WARNING)["role"] == "alert"
    bus.wait_labels(r"Action will be executed in [12]?\d seconds", window=WARNING, timeout=5)

    # Neither Run now nor Stop action was pressed: the suspend comes at its moment.
    calls = desktop.wait_until(lambda: desk.logind_calls("Suspend"), 40,
                               "the countdown's Suspend call", interval=0.05)
    after = calls[0].time - started
    assert 34 <= after <= 36.5, f"the suspend came {after:.1f} s after Start, not 35 s"
    assert halvane.wait_power_calls(1) == [("Suspend", "False")], halvane.power_calls()
    desk.wait_for_window_gone(WARNING, timeout=5)
    assert other.active()
    halvane.end()


def test_the_warning_goes_when_the_clock_is_set_back_and_comes_again_at_thirty(halvane, desk):
    environment, offset = faked_clock(desk)
    halvane.start(extra_env=environment)
    target = arm_date_target(halvane, 36, "Suspend")
    desk.wait_for_window(WARNING, timeout=15)

    # The program's clock goes back an hour: more than 30 s are left, the warning goes and the
    # main window is usable again.
    step_clock(offset, -3600)
    desk.wait_for_window_gone(WARNING, timeout=3)
    desktop.wait_until(lambda: re.fullmatch(r"01:00:\d\d", halvane.status_panels()[7]), 3,
                       "an hour more in the status bar")
    # A click of the mouse, which a window blocked by a modal one would not take.
    halvane.bus.click("page tab", "Options")
    desktop.wait_until(lambda: halvane.current_tab() == "Options", 5,
                       "the main window to take a click again")
    assert halvane.power_calls() == []

    # The clock comes back: the warning opens again, and the action runs at the moment.
    step_clock(offset, 0)
    desk.wait_for_window(WARNING, timeout=5)
    calls = desktop.wait_until(lambda: desk.logind_calls("Suspend"), 40,
                               "the date timer's Suspend call", interval=0.05)
    late = calls[0].time - target
    assert 0 <= late <= 1.0, f"the action ran {late:+.2f} s after the chosen second"
    assert halvane.wait_power_calls(1) == [("Suspend", "False")], halvane.power_calls()
    halvane.end()
