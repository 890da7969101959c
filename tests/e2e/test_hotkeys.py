"""The global hotkeys on a real X desktop with a mock logind: a stored-ticked "Power off HotKey"
row powers off once per press of Ctrl+Shift+P (forced or not as "Force open programs to close."
says), with Num Lock or Caps Lock on too; an unticked row takes nothing, so another window still
gets the keys; after another combination is typed into the row and applied, the old one does
nothing and the new one powers off."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import test_tray  # noqa: E402

OPTIONS = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri\options"
PRODUCT = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri"

# Places inside the main window's client area (Options tab, shown at start).
POWER_OFF_KEYS = (525, 264)  # the key editor of "Power off HotKey"
APPLY = (608, 428)


def store_settings(desk, options):
    """Writes the program's registry file before its start: `options` in the options key, and
    the first-run marker so that the start is not a first run."""
    folder = desk.path("config", "halvane")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    lines = ["Windows Registry Editor Version 5.00", "", f"[{OPTIONS}]"]
    lines += [f'"{name}"="{text}"' for name, text in options.items()]
    lines += ["", f"[{PRODUCT}]", '"fistrun"="123"', ""]
    path = os.path.join(folder, "registry.reg")
    with open(path, "w", encoding="utf-8") as reg:
        reg.write("\r\n".join(lines))
    os.chmod(path, 0o600)


def start(desk, options):
    store_settings(desk, options)
    desk.start_program()
    return test_tray.main_window(desk)  # created, so the hotkeys are registered


def press(desk, keys):
    """Types a combination as a person would, whatever window has the focus (no clearing of
    modifiers or lock keys)."""
    desk.xdotool("key", keys)


def power_offs_after(desk, count, what):
    """Waits for the count-th PowerOff call, lets a second pass for any more, returns all."""
    desktop.wait_until(lambda: len(desk.logind_calls("PowerOff")) >= count, 10, what)
    time.sleep(1.5)
    return test_tray.power_calls(desk)


def test_a_ticked_row_powers_off_once_forced_or_not_whatever_the_lock_keys(args):
    for force, interactive in (("-1", "False"), ("0", "True")):
        with desktop.Desktop(args.binary, keep=args.keep) as desk:
            start(desk, {"CB1": "-1", "CheckBox5": force})
            press(desk, "ctrl+shift+p")
            calls = power_offs_after(desk, 1, "the hotkey's PowerOff")
            assert calls == [("PowerOff", interactive)], (force, calls)

            press(desk, "Num_Lock")
            press(desk, "ctrl+shift+p")
            calls = power_offs_after(desk, 2, "the PowerOff with Num Lock on")
            press(desk, "Caps_Lock")
            press(desk, "ctrl+shift+p")
            calls = power_offs_after(desk, 3, "the PowerOff with both locks on")
            assert calls == [("PowerOff", interactive)] * 3, (force, calls)
            assert desk.program.poll() is None, desk.program_output()
            test_tray.end_program(desk)


def test_an_unticked_row_takes_nothing_from_other_windows(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        start(desk, {})
        probe = desk.start_client("keyprobe", ["stdbuf", "-oL", "xev", "-name", "keyprobe",
                                               "-event", "keyboard"])
        window = desk.wait_for_window("keyprobe")
        desk.activate(window)
        press(desk, "ctrl+shift+p")

        def probe_saw_p():
            with open(desk.path("keyprobe.log"), encoding="utf-8", errors="replace") as log:
                return re.search(r"KeyPress event.*\n.*\n\s*state 0x5, keycode \d+ \(keysym 0x50, P\)",
                                 log.read())
        desktop.wait_until(probe_saw_p, 10, "the other window to receive Ctrl+Shift+P")
        time.sleep(1.5)
        assert test_tray.power_calls(desk) == [], test_tray.power_calls(desk)
        assert probe.poll() is None
        test_tray.end_program(desk)


def test_a_new_combination_replaces_the_old_one_at_apply(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        main = start(desk, {"CB1": "-1"})
        desk.activate(main)
        desk.click(main, *POWER_OFF_KEYS)
        press(desk, "ctrl+alt+k")
        desk.screenshot(desk.path("new-keys.png"), main)
        desk.click(main, *APPLY)
        desktop.wait_until(lambda: test_tray.stored_value(desk, "Hk1") == str(0xC04B), 5,
                           '"Hk1" stored as Ctrl+Alt+K')

        press(desk, "ctrl+shift+p")
        time.sleep(2)
        assert test_tray.power_calls(desk) == [], "the old combination still powers off"
        press(desk, "ctrl+alt+k")
        calls = power_offs_after(desk, 1, "the new combination's PowerOff")
        assert calls == [("PowerOff", "False")], calls
        test_tray.end_program(desk)


def test_without_an_x11_display_hotkeys_are_off_and_said_so_once(args):
    # The offscreen platform stands in for a session without X11 (pure Wayland).
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        store_settings(desk, {"CB1": "-1", "CB2": "-1"})
        desk.start_program(extra_env={"QT_QPA_PLATFORM": "offscreen"})
        message = "halvane: no X11 display: global hotkeys are off"
        desktop.wait_until(lambda: message in desk.program_output(), 10, "the stderr line")
        time.sleep(3)  # the Apply after start registers the rows again
        assert desk.program_output().count(message) == 1, desk.program_output()
        assert desk.program.poll() is None, desk.program_output()
        test_tray.end_program(desk)


if __name__ == "__main__":
    desktop.run_tests(test_a_ticked_row_powers_off_once_forced_or_not_whatever_the_lock_keys,
                      test_an_unticked_row_takes_nothing_from_other_windows,
                      test_a_new_combination_replaces_the_old_one_at_apply,
                      test_without_an_x11_display_hotkeys_are_off_and_said_so_once)
