"""The global hotkeys on a real X desktop with a mock logind, pressed with xdotool as a person
presses keys: a stored-ticked "Power off HotKey" row powers off once per press of Ctrl+Shift+P
(forced or not as "Force open programs to close." says), with Num Lock or Caps Lock on too; an
unticked row takes nothing, so another window still gets the keys; a row ticked in the window
grabs at once; after another combination is typed into the row and applied, the old one does
nothing and the new one powers off; without X11 the hotkeys are off and said so once."""

import re
import signal
import time

import desktop
import settings_file


def press(desk, keys):
    """Types a combination whatever window has the focus (no clearing of modifiers or locks)."""
    desk.xdotool("key", keys)


def test_a_ticked_row_powers_off_once_per_press_whatever_the_lock_keys(halvane, desk):
    halvane.start(settings={"CB1": "-1"})
    press(desk, "ctrl+shift+p")
    assert halvane.wait_power_calls(1) == [("PowerOff", "False")]  # forced by default
    press(desk, "Num_Lock")
    press(desk, "ctrl+shift+p")
    halvane.wait_power_calls(2, settle=0)
    press(desk, "Caps_Lock")
    press(desk, "ctrl+shift+p")
    assert halvane.wait_power_calls(3) == [("PowerOff", "False")] * 3

    # Unforced from the next press on: "Force open programs to close." is read live.
    press(desk, "Caps_Lock")
    press(desk, "Num_Lock")
    halvane.bus.press("check box", "Force open programs to close.")
    press(desk, "ctrl+shift+p")
    assert halvane.wait_power_calls(4)[3:] == [("PowerOff", "True")], halvane.power_calls()
    assert halvane.running(), desk.program_output()
    halvane.end()


def test_an_unticked_row_leaves_the_keys_to_other_windows_until_ticked(halvane, desk):
    halvane.start()
    probe = desk.start_client("keyprobe", ["stdbuf", "-oL", "xev", "-name", "keyprobe",
                                           "-event", "keyboard"])
    desk.activate(desk.wait_for_window("keyprobe"))
    press(desk, "ctrl+shift+p")

    def probe_saw_p():
        with open(desk.path("keyprobe.log"), encoding="utf-8", errors="replace") as log:
            return re.search(r"KeyPress event.*\n.*\n\s*state 0x5, keycode \d+ \(keysym 0x50, P\)",
                             log.read())
    desktop.wait_until(probe_saw_p, 10, "the other window to receive Ctrl+Shift+P")
    time.sleep(1.5)
    assert halvane.power_calls() == []
    assert probe.poll() is None

    # Ticked in the window, the row takes the keys at once, without Apply.
    halvane.bus.press("check box", "Power off HotKey")
    desk.activate(desk.wait_for_window("keyprobe"))
    press(desk, "ctrl+shift+p")
    assert halvane.wait_power_calls(1) == [("PowerOff", "False")]
    halvane.end()


def test_a_new_combination_replaces_the_old_one_at_apply(halvane, desk):
    halvane.start(settings={"CB1": "-1"})
    halvane.activate()
    halvane.bus.focus("text", "Power off HotKey")
    press(desk, "ctrl+alt+k")
    desktop.wait_until(lambda: halvane.bus.text("text", "Power off HotKey") == "Ctrl+Alt+K", 5,
                       "the new combination in the key editor")
    # Clicked with the mouse: the focus leaves the key editor, which would otherwise take the
    # next combination as its new value.
    halvane.bus.click("push button", "Apply")
    desktop.wait_until(lambda: settings_file.stored(desk, "Hk1") == str(0xC04B), 5,
                       '"Hk1" stored as Ctrl+Alt+K')

    press(desk, "ctrl+shift+p")
    time.sleep(2)
    assert halvane.power_calls() == [], "the old combination still powers off"
    press(desk, "ctrl+alt+k")
    assert halvane.wait_power_calls(1) == [("PowerOff", "False")]
    halvane.end()


def test_without_an_x11_display_hotkeys_are_off_and_said_so_once(desk):
    # The offscreen platform stands in for a session without X11 (pure Wayland).
    settings_file.write(desk, {"CB1": "-1", "CB2": "-1"})
    desk.start_program(extra_env={"QT_QPA_PLATFORM": "offscreen"})
    message = "halvane: no X11 display: global hotkeys are off"
    desktop.wait_until(lambda: message in desk.program_output(), 10, "the stderr line")
    time.sleep(3)  # the Apply after start registers the rows again
    assert desk.program_output().count(message) == 1, desk.program_output()
    assert desk.program.poll() is None, desk.program_output()
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(10) == 0, desk.program_output()
