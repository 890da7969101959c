"""The alarm clock on a real X desktop with a mock logind: a countdown whose stored action is
"Alarm clock" shows "Halvane Alarm clock" at zero, above the other windows even when another one
is activated, makes no power call, rings through the sound server when there is one (and stays
silent without hanging when there is none), and a click on "Turn off" hides it. Qt Multimedia is
mapped into the program only once the alarm has rung."""

import re
import time

import desktop

ALARM_TITLE = "Halvane Alarm clock"
MEDIA_LIBRARIES = ("libQt6Multimedia", "libgst", "libpulse")


def mapped_media(desk):
    with open(f"/proc/{desk.program.pid}/maps", encoding="utf-8") as maps:
        text = maps.read()
    return sorted({lib for lib in MEDIA_LIBRARIES if lib in text})


def stacking_order(desk):
    """The managed windows from bottom to top."""
    out = desk._run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def ring_and_check(halvane, desk, with_sound_server):
    # "Alarm clock" is never shown on the tab: it comes from the stored settings.
    main = halvane.start(settings={"RBC1": "0", "RBC7": "-1", "CheckBox6": "0"})
    halvane.tab("CountDown Timer")
    assert not halvane.bus.exists("radio button", "Alarm clock")
    assert halvane.bus.checked("radio button", "Alarm clock", showing=False)
    halvane.bus.set_time("Time", "00:00:04")
    assert mapped_media(desk) == [], f"media libraries before any alarm: {mapped_media(desk)}"
    halvane.bus.press("push button", "Start")
    started = time.monotonic()

    alarm = desk.wait_for_window(ALARM_TITLE, timeout=15)
    rang = time.monotonic() - started
    assert 3 <= rang <= 9, f"the alarm came {rang:.1f} s after Start, not about 5 s"
    assert "Turn off Alarm clock." in halvane.bus.labels(window=ALARM_TITLE)
    state = desk._run(["xprop", "-id", str(alarm), "_NET_WM_STATE"]).stdout
    assert "_NET_WM_STATE_ABOVE" in state, state
    # Another window activated: the alarm stays above it.
    desk.activate(main)
    time.sleep(0.5)
    order = stacking_order(desk)
    assert order.index(alarm) > order.index(main), (order, alarm, main)
    assert "libQt6Multimedia" in mapped_media(desk), "the alarm did not load its sound module"

    if with_sound_server:
        pid = str(desk.program.pid)

        def our_stream():
            inputs = desk._run(["pactl", "list", "sink-inputs"], check=False).stdout
            return f'application.process.id = "{pid}"' in inputs
        desktop.wait_until(our_stream, 8, "the alarm's sound on the sound server")

    halvane.bus.click("push button", "Turn off", window=ALARM_TITLE)
    desk.wait_for_window_gone(ALARM_TITLE)
    time.sleep(2)  # a repeat of the sound or the window would come within this
    assert not desk.window_ids(ALARM_TITLE), "the alarm window came back"
    assert halvane.power_calls() == [], halvane.power_calls()
    assert halvane.running(), desk.program_output()
    halvane.end()


def test_the_alarm_rings_on_top_and_turns_off_without_a_sound_server(halvane, desk):
    ring_and_check(halvane, desk, with_sound_server=False)


def test_the_alarm_plays_through_the_sound_server(halvane, desk):
    # A sound server of the test's own, in its runtime folder, with a sink that plays nowhere.
    server = desk.start_client("pulseaudio", [
        "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
        "--load=module-null-sink sink_name=nullsink", "--load=module-native-protocol-unix"])
    desktop.wait_until(
        lambda: server.poll() is None and
        desk._run(["pactl", "info"], check=False).returncode == 0,
        15, "the sound server")
    ring_and_check(halvane, desk, with_sound_server=True)
