"""The "when done" tab on a real X desktop with a mock logind: a process's end fires the trigger
at once (the warning off), input from xdotool keeps "nobody at the keyboard" from holding, and a
process that is not running is refused with a message."""

import re
import subprocess
import time

import desktop

TAB = "When done"


def wait_status(halvane, action, pattern, timeout=5):
    return desktop.wait_until(
        lambda: halvane.status_panels()[6] == action and
        re.fullmatch(pattern, halvane.status_panels()[7]),
        timeout, f"{action!r} and a time left like {pattern!r} in the status bar")


def test_a_process_end_fires_within_a_second(halvane, desk):
    halvane.start(settings={"CheckBox6": "0"})  # no warning: the end itself is the moment
    bus = halvane.bus
    halvane.tab(TAB)
    sleeper = subprocess.Popen(["sleep", "3"])
    try:
        bus.press("check box", "A program ends:")
        bus.set_text("text", "Program", str(sleeper.pid))
        bus.press("radio button", "Suspend")
        bus.press("push button", "Start")
        assert bus.checked("push button", "Start")
        assert not halvane.power_calls()
        sleeper.wait(10)
        ended = time.monotonic()
        desktop.wait_until(halvane.power_calls, 5, "the power call after the end",
                           interval=0.05)
        after = time.monotonic() - ended
        assert after <= 1.0, f"the action ran {after:.2f} s after the end"
        assert halvane.wait_power_calls(1) == [("Suspend", "False")], halvane.power_calls()
    finally:
        if sleeper.poll() is None:
            sleeper.kill()
            sleeper.wait()
    halvane.end()


def test_a_process_that_is_not_running_is_refused(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab(TAB)
    gone = subprocess.Popen(["true"])
    gone.wait()
    bus.press("check box", "A program ends:")
    bus.set_text("text", "Program", str(gone.pid))
    # Clicked: the message box's loop would hold back the answer to a screen reader's "Press".
    bus.click("push button", "Start")
    bus.wait_labels(re.escape(f"{gone.pid} is not running: there is no end to wait for."))
    bus.press("push button", "OK")
    desktop.wait_until(lambda: bus.checked("push button", "Stop"), 5, "Stop to show again")
    assert not halvane.power_calls()
    halvane.end()


def test_input_keeps_nobody_at_the_keyboard_from_holding(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab(TAB)
    bus.press("check box", "No input for (min):")
    bus.set_number("No input for (min):", 1)
    bus.press("radio button", "Suspend")
    bus.press("push button", "Start")
    # The full wait shows: a minute of idleness, then the minute of hold.
    wait_status(halvane, "Suspend in", r"00:01:00")

    def idle_seconds():
        for label in bus.labels():
            found = re.fullmatch(r"idle 00:00:(\d\d)", label)
            if found:
                return int(found.group(1))
        return None
    desktop.wait_until(lambda: (idle_seconds() or 0) >= 3, 10, "three seconds of idleness")
    if halvane.screenshots:
        halvane.screenshot("when-done-away.png", "Halvane")
    subprocess.run(["xdotool", "mousemove_relative", "5", "5"], env=desk.env, check=True)
    desktop.wait_until(lambda: idle_seconds() is not None and idle_seconds() <= 1, 5,
                       "the input to reset the idleness")
    assert halvane.status_panels()[7] == "00:01:00"
    assert not halvane.power_calls()
    halvane.end()


def run_client(desk, *args):
    return subprocess.run([desk.binary, *args], env=desk.env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=15)


def test_the_command_line_and_dbus_arm_what_the_tab_shows(halvane, desk):
    halvane.start()
    bus = halvane.bus
    halvane.tab(TAB)
    sleeper = subprocess.Popen(["sleep", "60"])
    try:
        result = run_client(desk, "--when-ends", str(sleeper.pid), "--action", "suspend")
        assert result.returncode == 0, result.stderr
        desktop.wait_until(lambda: bus.checked("check box", "A program ends:"), 5,
                           "the tab to show the program's condition")
        assert bus.text("text", "Program") == str(sleeper.pid)
        assert bus.checked("push button", "Start")
        state = run_client(desk, "--status").stdout.strip()
        assert state.startswith(f"when-done: process {sleeper.pid} to end suspend"), state

        bad = run_client(desk, "--when-away", "5", "--for", "1000")
        assert bad.returncode == 2 and "hold_minutes goes from 1 to 999" in bad.stderr, bad

        call = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.halvane.Halvane", "--object-path",
             "/Halvane", "--method", "org.halvane.Halvane1.StartWhenDone",
             "{'away_minutes': <7>, 'hold_minutes': <2>}", "hibernate"],
            env=desk.env, capture_output=True, text=True, timeout=15)
        assert call.returncode == 0, call.stderr
        desktop.wait_until(
            lambda: bus.checked("check box", "No input for (min):") and
            bus.text("spin button", "No input for (min):") == "7", 5,
            "the tab to show the away condition")
        assert not bus.checked("check box", "A program ends:")
        assert bus.text("spin button", "Hold all for (min):") == "2"
        assert bus.checked("radio button", "Hibernate")
        state = run_client(desk, "--status").stdout.strip()
        assert state.startswith("when-done: the conditions to hold 2 min hibernate"), state
    finally:
        sleeper.kill()
        sleeper.wait()
    assert not halvane.power_calls()
    halvane.end()
