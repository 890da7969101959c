"""What is planned, end to end on the virtual desktop with a mock logind: Exit (Esc, "File" /
"Exit" through its mnemonics, the tray's "Exit") asks before it drops an armed trigger and
"Keep running" changes nothing; a trigger left armed by a program that was killed is named at
the next start, once, also in the tray only, and not armed again (one that fired is not named);
the tray icon's tooltip names what is planned; a countdown of 00:00:00 is refused on every path;
the time-left window comes back where it was moved, however the program ended."""

import re
import signal
import subprocess
import time

import desktop
import settings_file

STATE = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri\state"
BUS_NAME = "org.halvane.Halvane"
INTERFACE = "org.halvane.Halvane1"
# The locale's short time: "16:35" or, in the C locale the desktop runs in, "16:35:00".
CLOCK = r"\d\d:\d\d(?::\d\d)?"
# A moment of a later day (an hour's countdown started after 23:00) comes with its date.
MOMENT = rf"(?:\d\d? \w+ \d{{4}} )?{CLOCK}"
QUESTION = rf"A suspend is planned for {MOMENT}\. Quit and cancel it\?"
ZERO = "A countdown of 00:00:00 would act at once, without a warning."


def command_line(desk, *args):
    desk.verify_private_buses()
    return subprocess.run([desk.binary, *args], env=dict(desk.env), stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=40)


def status(desk):
    result = command_line(desk, "--status")
    assert result.returncode == 0, result.stderr
    return result.stdout.strip()


def never(predicate, seconds, what):
    """Polls `predicate` for `seconds`; fails as soon as it holds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        assert not predicate(), what
        time.sleep(0.1)


def recorded(desk):
    return settings_file.stored(desk, "armed", STATE)


def answer(halvane, button, *patterns, screenshot=None):
    """Waits for a box whose labels match, presses one of its buttons with the mouse (a screen
    reader's "Press" would wait for the program's answer), and waits for the box to go."""
    texts = halvane.bus.wait_labels(*patterns)
    if screenshot:
        halvane.screenshot(screenshot)
    halvane.bus.click("push button", button)
    desktop.wait_until(lambda: not halvane.running() or
                       not halvane.bus.exists("push button", button), 5,
                       f"the box to close after {button!r}")
    return texts


def file_exit(halvane, desk):
    """"File" / "Exit" from the keyboard, as its mnemonics offer it: Alt+F, then X."""
    halvane.activate()
    seen = halvane.bus.popup_count()
    desk.key("alt+f")
    try:
        menu = halvane.bus.wait_popup(seen, timeout=3)
    except desktop.HarnessError:
        # Now and then the first key right after the window manager activated the window is
        # not seen by the program at all (about 1 run in 5 here); a person presses again.
        desk.key("alt+f")
        menu = halvane.bus.wait_popup(seen)
    assert menu["items"] == ["Exit"], menu
    desk.key("x")


def test_exit_asks_while_a_trigger_counts(halvane, desk):
    halvane.start()
    # The captions read on the bus are the menus' words, mnemonics or not.
    for caption in ("File", "Exit", "Help", "Reference", "Send e-mail to support",
                    "Check for updates", "About..."):
        assert halvane.bus.exists("menu item", caption, showing=False), caption
    assert command_line(desk, "--in", "45m", "--action", "suspend").returncode == 0
    counting = status(desk)
    assert counting.startswith("countdown suspend 00:4"), counting

    # Esc asks; Esc in the question is "Keep running": nothing changes.
    halvane.activate()
    desk.key("Escape")
    halvane.bus.wait_labels(QUESTION)
    halvane.screenshot("exit-question.png")
    assert halvane.bus.exists("push button", "Keep running")
    desk.key("Escape")
    desktop.wait_until(lambda: not halvane.bus.exists("push button", "Keep running"), 5,
                       "the question to close")
    assert halvane.running()
    assert status(desk).startswith("countdown suspend 00:4")

    # The tray's Exit asks too; "Keep running" with the mouse.
    halvane.tray_menu("Exit")
    answer(halvane, "Keep running", QUESTION)
    assert halvane.running()
    assert status(desk).startswith("countdown suspend 00:4")

    # "File" / "Exit" through its mnemonics; "Quit" ends the program and drops the plan.
    file_exit(halvane, desk)
    answer(halvane, "Quit", QUESTION)
    assert desk.wait_exit(10) == 0, desk.program_output()
    assert recorded(desk) == ""
    assert halvane.power_calls() == []

    # Dropped knowingly: the next start names nothing. With nothing armed, Esc ends at once.
    halvane.start()
    halvane.bus.wait_labels("Date", "Time")
    never(lambda: any("did not happen" in text for text in halvane.bus.labels()), 3,
          "a plan dropped by Quit was named")
    halvane.activate()
    desk.key("Escape")
    assert desk.wait_exit(10) == 0, desk.program_output()
    assert halvane.power_calls() == []


def test_a_trigger_the_program_did_not_stop_is_named_at_the_next_start(halvane, desk):
    # No program runs: the command line starts one, armed.
    desk.start_program("--in", "45m", "--action", "suspend", extra_env=halvane.env)
    halvane.main_window()
    record = desktop.wait_until(lambda: recorded(desk), 10, "the record of the countdown")
    match = re.fullmatch(r"countdown suspend (\d+)", record)
    assert match, record
    planned = time.strftime("%H:%M", time.localtime(int(match.group(1)) / 1000))

    desk.send_signal(signal.SIGKILL)
    assert desk.wait_exit(10) == -signal.SIGKILL
    halvane.start()
    texts = answer(halvane, "OK", rf"The suspend planned for {MOMENT} did not happen: Halvane "
                                  r"was ended\.", screenshot="missed-plan.png")
    notice = next(t for t in texts if "did not happen" in t)
    assert re.search(rf"planned for (?:\d\d? \w+ \d{{4}} )?{planned}", notice), (planned, notice)
    assert status(desk) == "none", "armed again"
    assert recorded(desk) == ""

    # Named once: the next start says nothing.
    halvane.end(signal.SIGTERM)
    halvane.start()
    halvane.bus.wait_labels("Date", "Time")
    never(lambda: any("did not happen" in text for text in halvane.bus.labels()), 3,
          "the notice came twice")

    # A plan carried out is not named: it happened.
    assert command_line(desk, "--in", "2", "--action", "suspend").returncode == 0
    assert halvane.wait_power_calls(1, settle=0) == [("Suspend", "False")]
    desktop.wait_until(lambda: recorded(desk) == "", 5, "the record cleared by the firing")
    desk.send_signal(signal.SIGKILL)
    desk.wait_exit(10)
    halvane.start()
    halvane.bus.wait_labels("Date", "Time")
    never(lambda: any("did not happen" in text for text in halvane.bus.labels()), 3,
          "a plan carried out was named")

    # Kept in the tray only, the program still says it: the box comes without the main window.
    halvane.tab("Options")
    halvane.bus.press("check box", "Always start in system tray only.")
    halvane.bus.press("push button", "Apply")
    assert command_line(desk, "--when-idle", "10", "--below", "5").returncode == 0
    desktop.wait_until(lambda: recorded(desk) == "cpu-idle poweroff", 10, "the record")
    desk.send_signal(signal.SIGKILL)
    desk.wait_exit(10)
    halvane.start(window=False)
    answer(halvane, "OK", r"The power off planned for when the CPU stays idle did not happen: "
                          r"Halvane was ended\.")
    assert not halvane.main_window_shown()
    halvane.end()
    assert halvane.power_calls() == [("Suspend", "False")]


def tray_tooltip(halvane, desk):
    """The tooltip the tray icon shows under the pointer (it is on the bus as a tool tip)."""
    def tip():
        return next((w["name"] for w in halvane.bus.windows() if w["role"] == "tool tip"), None)
    icon = halvane.tray_icon()
    x, y = halvane.frame_position(icon)
    _, _, width, height = desk.window_geometry(icon)
    # Away from the icon first, so that a tooltip already shown goes.
    desk.xdotool("mousemove", x + width // 2, max(0, y - 300))
    desktop.wait_until(lambda: tip() is None, 15, "no tooltip")
    # The pointer comes from above and rests on the icon, moving a pixel now and then as a
    # hand does, until the tooltip shows.
    desk.xdotool("mousemove", x + width // 2, max(0, y - 30))
    moves = iter(range(1000))

    def resting():
        step = next(moves)
        if step % 10 == 0:
            desk.xdotool("mousemove", x + width // 2 + (step // 10) % 2, y + height // 2)
        return tip()
    return desktop.wait_until(resting, 15, "the tray icon's tooltip", interval=0.1)


def test_the_tray_tooltip_names_what_is_planned(halvane, desk):
    halvane.start()
    assert tray_tooltip(halvane, desk) == "Halvane"
    assert command_line(desk, "--in", "2h", "--action", "hibernate").returncode == 0
    moment = int(desktop.wait_until(lambda: recorded(desk), 10, "the record").split()[-1]) / 1000
    tip = tray_tooltip(halvane, desk)
    # Two hours ahead may be tomorrow: the moment then comes with its date.
    assert re.fullmatch(rf"Hibernate at (?:\d\d? \w+ \d{{4}} )?{CLOCK}", tip), tip
    assert time.strftime("%H:%M", time.localtime(moment)) in tip, (tip, moment)
    assert command_line(desk, "--when-idle", "5", "--below", "30", "--action",
                        "suspend").returncode == 0
    assert tray_tooltip(halvane, desk) == "Suspend when the CPU is idle"
    assert command_line(desk, "--stop").returncode == 0
    assert tray_tooltip(halvane, desk) == "Halvane"
    halvane.end()


def test_a_countdown_of_zero_is_refused_on_every_path(halvane, desk):
    halvane.start()
    halvane.tab("CountDown Timer")
    halvane.bus.set_time("Time", "00:00:00")
    halvane.bus.click("push button", "Start")
    answer(halvane, "OK", re.escape(ZERO) + r"\n\n.*tray menu.*", screenshot="zero-countdown.png")
    assert halvane.bus.checked("push button", "Stop")
    assert status(desk) == "none"

    result = command_line(desk, "--in", "0", "--action", "poweroff")
    assert result.returncode == 1, (result.returncode, result.stderr)
    assert result.stderr.startswith("halvane: A countdown of 0 seconds would act at once"), \
        result.stderr
    assert "--now" in result.stderr, result.stderr
    busctl = subprocess.run(["busctl", "--user", "call", BUS_NAME, "/Halvane", INTERFACE,
                             "StartCountdown", "us", "0", "poweroff"], env=dict(desk.env),
                            capture_output=True, text=True, timeout=15)
    assert busctl.returncode != 0 and "would act at once" in busctl.stderr, busctl.stderr
    assert status(desk) == "none"
    time.sleep(1.5)  # a countdown of zero would have fired by now
    assert halvane.power_calls() == []
    halvane.end()

    # With no program running, --in 0 starts none.
    result = command_line(desk, "--in", "00:00:00")
    assert result.returncode == 1, result.stderr
    assert not desk.name_has_owner(BUS_NAME, bus="session")
    assert halvane.power_calls() == []


def test_the_time_left_window_comes_back_where_it_was_moved(halvane, desk):
    ways = ("tray Exit", "File / Exit", "Esc", "SIGTERM", "SIGHUP", "SIGKILL")
    # Exit's "Quit" drops the plan; the others leave it, and the next start names it.
    left_armed = ("SIGTERM", "SIGHUP", "SIGKILL")
    place = (0, 0)  # nothing stored: the top-left corner of the screen
    for run, way in enumerate(ways):
        halvane.start(settings={"CheckBox3": "-1"} if run == 0 else None)
        if run and ways[run - 1] in left_armed:
            answer(halvane, "OK", r".* did not happen: Halvane was ended\.")
        halvane.tab("CountDown Timer")
        halvane.bus.press("push button", "Start")
        window = desk.wait_for_window("Time left")
        assert halvane.frame_position(window) == place, (run, way)
        moved_to = (100 + 150 * run, 80 + 90 * run)
        desk.xdotool("windowmove", "--sync", window, *moved_to)
        place = desktop.wait_until(
            lambda: halvane.frame_position(window) != place and halvane.frame_position(window),
            5, "the time-left window to move")
        if way == "tray Exit":
            halvane.tray_menu("Exit")
            answer(halvane, "Quit", QUESTION.replace("suspend", "power off"))
        elif way == "File / Exit":
            file_exit(halvane, desk)
            answer(halvane, "Quit", QUESTION.replace("suspend", "power off"))
        elif way == "Esc":
            halvane.activate()
            desk.key("Escape")
            answer(halvane, "Quit", QUESTION.replace("suspend", "power off"))
        else:
            if way == "SIGKILL":  # nothing runs at the end: the place was stored on the move
                desktop.wait_until(
                    lambda: (settings_file.stored(desk, "W", settings_file.PRODUCT),
                             settings_file.stored(desk, "H", settings_file.PRODUCT))
                    == tuple(map(str, place)), 10, "the place stored after the move")
            desk.send_signal(getattr(signal, way))
        code = desk.wait_exit(15)
        assert code == (-signal.SIGKILL if way == "SIGKILL" else 0), (way, code)
        assert bool(recorded(desk)) == (way in left_armed), (way, recorded(desk))
    halvane.start()
    answer(halvane, "OK", r".* did not happen: Halvane was ended\.")
    halvane.tab("CountDown Timer")
    halvane.bus.press("push button", "Start")
    window = desk.wait_for_window("Time left")
    assert halvane.frame_position(window) == place
    halvane.bus.press("push button", "Stop")
    halvane.end()
    assert halvane.power_calls() == []
