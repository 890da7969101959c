"""The alarm clock on a real X desktop with a mock logind: a countdown whose stored action is
"Alarm clock" shows "Halvane Alarm clock" at zero, above the other windows even when another one
is activated, makes no power call, rings through the sound server when there is one (and stays
silent without hanging when there is none), and "Turn off" hides it. Qt Multimedia is mapped
into the program only once the alarm has rung."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import test_hotkeys  # noqa: E402
import test_tray  # noqa: E402

ALARM_TITLE = "Halvane Alarm clock"
TURN_OFF = (111, 64)  # the middle of "Turn off" in the alarm window
MEDIA_LIBRARIES = ("libQt6Multimedia", "libgst", "libpulse")


def mapped_media(desk):
    with open(f"/proc/{desk.program.pid}/maps", encoding="utf-8") as maps:
        text = maps.read()
    return sorted({lib for lib in MEDIA_LIBRARIES if lib in text})


def start_countdown_to_alarm(desk, seconds):
    """Starts the program with "Alarm clock" as the stored countdown action and no warning
    window, and starts a countdown of a few seconds; returns the main window."""
    main = test_hotkeys.start(desk, {"RBC1": "0", "RBC7": "-1", "CheckBox6": "0"})
    desk.activate(main)
    desk.click(main, *test_tray.COUNTDOWN_TAB)
    desk.click(main, *test_tray.COUNTDOWN_TIME_HOURS)
    desk.key("Home")  # the hours: 01 -> 00
    desk.key("Down")
    desk.key("End")  # the seconds: 00 -> the count
    desk.key("BackSpace")
    desk.key("BackSpace")
    desk.type_text(f"{seconds:02d}")
    return main


def stacking_order(desk):
    """The managed windows from bottom to top."""
    out = desk._run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def ring_and_check(desk, with_sound_server):
    main = start_countdown_to_alarm(desk, 4)
    assert mapped_media(desk) == [], f"media libraries before any alarm: {mapped_media(desk)}"
    desk.click(main, *test_tray.COUNTDOWN_START)
    started = time.monotonic()

    alarm = desk.wait_for_window(ALARM_TITLE, timeout=15)
    rang = time.monotonic() - started
    assert 3 <= rang <= 9, f"the alarm came {rang:.1f} s after Start, not about 5 s"
    state = desk._run(["xprop", "-id", str(alarm), "_NET_WM_STATE"]).stdout
    assert "_NET_WM_STATE_ABOVE" in state, state
    # Another window activated: the alarm stays above it.
    desk.activate(main)
    time.sleep(0.5)
    order = stacking_order(desk)
    assert order.index(alarm) > order.index(main), (order, alarm, main)
    desk.screenshot(desk.path("alarm.png"))
    assert "libQt6Multimedia" in mapped_media(desk), "the alarm did not load its sound module"

    if with_sound_server:
        pid = str(desk.program.pid)

        def our_stream():
            inputs = desk._run(["pactl", "list", "sink-inputs"], check=False).stdout
            return f'application.process.id = "{pid}"' in inputs
        desktop.wait_until(our_stream, 8, "the alarm's sound on the sound server")

    desk.click(alarm, *TURN_OFF)
    desk.wait_for_window_gone(ALARM_TITLE)
    time.sleep(2)  # a repeat of the sound or the window would come within this
    assert not desk.window_ids(ALARM_TITLE), "the alarm window came back"
    assert test_tray.power_calls(desk) == [], test_tray.power_calls(desk)
    assert desk.program.poll() is None, desk.program_output()
    test_tray.end_program(desk)


def test_the_alarm_rings_on_top_and_turns_off_without_a_sound_server(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        ring_and_check(desk, with_sound_server=False)


def test_the_alarm_plays_through_the_sound_server(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        # A sound server of the test's own, in its runtime folder, with a sink that plays
        # nowhere.
        server = desk.start_client("pulseaudio", [
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
            "--load=module-null-sink sink_name=nullsink", "--load=module-native-protocol-unix"])
        desktop.wait_until(
            lambda: server.poll() is None and
            desk._run(["pactl", "info"], check=False).returncode == 0,
            15, "the sound server")
        ring_and_check(desk, with_sound_server=True)


if __name__ == "__main__":
    desktop.run_tests(test_the_alarm_rings_on_top_and_turns_off_without_a_sound_server,
                      test_the_alarm_plays_through_the_sound_server)
