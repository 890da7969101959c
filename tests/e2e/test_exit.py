"""Exit ends the program at once whatever runs: twenty runs, each started with "Display the left
time." on, a countdown started and Exit given at a random moment up to two seconds later (by Esc
in the main window, by "File" / "Exit" or by the tray menu's "Exit"), and the question it asks
while the countdown runs answered "Quit". Every run must end within a second of the answer, its
windows gone and its name on the session bus given back; none may reach the mock logind."""

import random
import time

import desktop

RUNS = 20
INSTANCE_NAME = "org.halvane.Halvane"


QUESTION = r"A power off is planned for .+\. Quit and cancel it\?"


def exit_by(way, halvane, desk):
    """Gives Exit one of the three ways a person does (File / Exit from the keyboard, through
    its mnemonics: a screen reader's "Press" would wait for the question's answer); returns when
    it has been given."""
    if way == "Esc":
        halvane.activate()
        desk.key("Escape")
    elif way == "File / Exit":
        halvane.activate()
        seen = halvane.bus.popup_count()
        desk.key("alt+f")
        menu = halvane.bus.wait_popup(seen)
        assert menu["items"] == ["Exit"], menu
        desk.key("x")
    else:
        halvane.tray_menu("Exit")


def quit_in_the_question(halvane):
    """Answers Exit's question "Quit" with the mouse."""
    halvane.bus.wait_labels(QUESTION)
    halvane.bus.click("push button", "Quit")


def test_exit_soon_after_start_with_the_time_left_window_always_ends(halvane, desk):
    rng = random.Random(20)
    ways = ("Esc", "File / Exit", "tray menu")
    slow = []
    for run in range(RUNS):
        way = ways[run % len(ways)]
        halvane.start(settings={"CheckBox3": "-1"})
        halvane.tab("CountDown Timer")
        halvane.bus.press("push button", "Start")
        started = time.monotonic()
        delay = rng.uniform(0.0, 2.0)
        if run % 2 == 0:
            desk.wait_for_window("Time left", timeout=5)
        time.sleep(max(0.0, delay - (time.monotonic() - started)))
        exit_by(way, halvane, desk)
        quit_in_the_question(halvane)
        given = time.monotonic()
        try:
            code = desk.wait_exit(10)
        except desktop.HarnessError:
            raise AssertionError(f"run {run}: Exit by {way} {delay:.2f} s after Start left the "
                                 f"program running:\n{desk.program_output()}") from None
        took = time.monotonic() - given
        assert code == 0, f"run {run}: ended with {code}:\n{desk.program_output()}"
        if took > 1.0:
            slow.append(f"run {run} ({way}, {delay:.2f} s after Start): {took:.2f} s")
        assert not desk.name_has_owner(INSTANCE_NAME, bus="session"), \
            f"run {run}: the bus name outlived the program"
        assert desk.xdotool("search", "--class", "halvane", check=False).strip() == "", \
            f"run {run}: a window outlived the program"
    assert not slow, "Exit took longer than a second:\n" + "\n".join(slow)
    assert halvane.power_calls() == []


def test_exit_from_the_tray_while_the_warning_counts_ends_at_once(halvane, desk):
    """The warning runs its own loop inside the countdown's tick; the tray's Exit ends both, and
    the action it warned of never runs."""
    halvane.start(settings={"CheckBox3": "-1"})
    halvane.tab("CountDown Timer")
    halvane.bus.set_time("Time", "00:00:32")
    halvane.bus.press("push button", "Start")
    desk.wait_for_window("Warning!", timeout=10)
    halvane.tray_menu("Exit")
    quit_in_the_question(halvane)
    given = time.monotonic()
    assert desk.wait_exit(10) == 0, desk.program_output()
    took = time.monotonic() - given
    assert took <= 1.0, f"Exit took {took:.2f} s with the warning open"
    time.sleep(1.0)
    assert halvane.power_calls() == []
