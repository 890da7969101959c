"""Starting and ending the program, and its settings across runs, driven as a person would: the
first start on a fresh configuration, the close box that only hides, the tray icon that brings the
window back, every setting changed in the window, applied, cancelled, kept by Exit and found again
after a tray-only restart, the real close by signal that keeps the time-left window's place, and a
damaged settings file at start (kept aside and said; the defaults are used and "File" / "Exit"
writes a new file)."""

import datetime
import glob
import os
import re
import signal
import time

import desktop
import settings_file
from settings_file import OPTIONS, PRODUCT

# The options of the Options tab, as the first start shows them.
OPTION_DEFAULTS = {
    "Automatically load when Windows starts.": True,
    "Always start in system tray only.": False,
    "Display the left time.": False,
    "Force open programs to close.": True,
    "Show warning window before action.": True,
}
HOTKEY_ROWS = ("Power off HotKey", "Rebot HotKey", "Log off HotKey", "Suspend HotKey",
               "Hibernate HotKey")


def autorun_entry(desk):
    with open(desk.path("config", "autostart", "halvane.desktop"), encoding="utf-8") as entry:
        return entry.read().splitlines()


def test_first_start_shows_the_window_stores_the_defaults_and_a_close_only_hides(halvane, desk):
    started = time.monotonic()
    assert not os.path.exists(settings_file.path(desk)), "the configuration is not fresh"
    halvane.start()

    # The status bar: today's date, the time and a load within two seconds of the start.
    today = time.strftime("%d.%m.%Y")
    labels = halvane.bus.wait_labels(re.escape(today), r"\d\d:\d\d:\d\d", r"\d{1,3}%",
                                     timeout=10, window="Halvane")
    shown = time.monotonic() - started
    assert shown <= 2.5, f"the status bar was filled {shown:.2f} s after the start"
    load = int(next(t for t in labels if re.fullmatch(r"\d{1,3}%", t))[:-1])
    assert 0 <= load <= 100, load
    # The first start opens on the Options tab with the defaults.
    assert halvane.current_tab() == "Options"
    for caption, checked in OPTION_DEFAULTS.items():
        assert halvane.bus.checked("check box", caption) == checked, caption

    assert desktop.wait_until(lambda: settings_file.stored(desk, "fistrun", PRODUCT), 5,
                              '"fistrun" in the settings file') == "123"
    # Apply runs once, two seconds after the start: give it three.
    remaining = 3.0 - (time.monotonic() - started)
    if remaining > 0:
        time.sleep(remaining)
    wrong = settings_file.missing_apply_values(desk)
    assert not wrong, f"not stored with their defaults 3 s after the start: {wrong}"
    keys = settings_file.read(desk)
    for first, second in (("cd1", "d1"), ("cd2", "d2")):
        value = settings_file.string_value(keys, OPTIONS, first)
        assert re.fullmatch(r"-?\d+", value), (first, value)
        assert value == settings_file.string_value(keys, OPTIONS, second)
    today = datetime.date.today()
    assert settings_file.string_value(keys, OPTIONS, "Date") in {
        today.isoformat(), (today - datetime.timedelta(days=1)).isoformat()}
    for name in ("minutes", "Proc"):  # written only when a timer starts
        assert settings_file.string_value(keys, OPTIONS, name) is None, name
    for key in (OPTIONS, PRODUCT):  # every value is a string value
        others = {n: v for n, v in keys[key.lower()].items() if v[0] != "s"}
        assert not others, others
    # Autorun is on by default: the entry starts this program, the build's own.
    entry = autorun_entry(desk)
    assert f'Exec="{os.path.realpath(desk.binary)}"' in entry, entry
    assert "Hidden=true" not in entry, entry

    # The close box only hides the window; the icon brings it back, and keeps it.
    icon = halvane.tray_icon()
    desk.close_window_via_wm("Halvane")
    desk.wait_for_window_gone("Halvane")
    time.sleep(1.0)
    assert halvane.running(), f"closing the window ended the program:\n{desk.program_output()}"
    assert halvane.tray_icon() == icon, "the icon changed while the window was hidden"
    halvane.click_tray(1)
    halvane.main_window(timeout=10)
    halvane.click_tray(1)  # a left click on a shown window keeps it shown
    halvane.click_tray(1, repeat=2)  # and so does a double click
    time.sleep(0.5)
    assert halvane.main_window_shown()

    # The real close stores the active tab and the time-left window's position.
    halvane.end(signal.SIGTERM)
    keys = settings_file.read(desk)
    assert settings_file.string_value(keys, OPTIONS, "page") == "3"
    for name in ("H", "W"):
        assert re.fullmatch(r"-?\d+", settings_file.string_value(keys, PRODUCT, name) or ""), name
    assert halvane.power_calls() == []


def change_every_setting(halvane):
    """Changes every stored setting through the window; returns what must be stored."""
    bus = halvane.bus
    halvane.tab("Options")
    for caption, checked in OPTION_DEFAULTS.items():
        bus.press("check box", caption)
        desktop.wait_until(lambda: bus.checked("check box", caption) != checked, 5, caption)
    for row in HOTKEY_ROWS:
        bus.press("check box", row)
    halvane.activate()
    bus.focus("text", "Rebot HotKey")
    halvane.desk.xdotool("key", "ctrl+alt+r")
    desktop.wait_until(lambda: bus.text("text", "Rebot HotKey") == "Ctrl+Alt+R", 5,
                       "the new combination in the key editor")

    halvane.tab("CountDown Timer")
    bus.press("radio button", "Suspend")
    bus.set_time("Time", "02:03:04")
    halvane.tab("Timer of system time")
    bus.press("radio button", "Log off")
    # The CPU timer's figures are stored when its timer starts.
    halvane.tab("CPU Timer")
    bus.press("radio button", "Hibernate")
    bus.set_number("Time of minimal CPU using (minutes)", 3)
    bus.set_number("Maximal use of CPU (%)", 55)
    bus.press("push button", "Start")
    bus.press("push button", "Stop")
    # Both sections of the side bar collapsed.
    bus.press("push button", " Help")
    bus.press("push button", " Quick start, to sleep")
    desktop.wait_until(lambda: not bus.exists("push button", "in 15 minuts"), 5,
                       "the quick-start links to hide")
    return {
        OPTIONS: {
            "CheckBox1": "0", "CheckBox2": "-1", "CheckBox3": "-1", "CheckBox5": "0",
            "CheckBox6": "0",
            "CB1": "-1", "CB2": "-1", "CB3": "-1", "CB4": "-1", "CB5": "-1", "CB6": "0",
            "CB7": "0", "Hk1": "24656", "Hk2": str(0xC052),
            "RBC1": "0", "RBC4": "-1", "Hours": "02:03:04",
            "RadioButton1": "0", "RadioButton3": "-1",
            "minutes": "3", "Proc": "55", "page": "2",
        },
        PRODUCT: {"p1": "0", "p2": "0"},
    }


def unexpected(desk, expected):
    keys = settings_file.read(desk)
    return {(key, name): settings_file.string_value(keys, key, name)
            for key, values in expected.items() for name, text in values.items()
            if settings_file.string_value(keys, key, name) != text}


def test_every_setting_survives_apply_cancel_exit_and_a_tray_only_restart(halvane, desk):
    halvane.start()
    desktop.wait_until(lambda: not settings_file.missing_apply_values(desk), 10,
                       "the Apply after start")
    expected = change_every_setting(halvane)
    bus = halvane.bus

    bus.press("push button", "Apply")
    desktop.wait_until(lambda: not unexpected(desk, expected), 5, "Apply to store every change")
    entry = autorun_entry(desk)
    assert "Hidden=true" in entry, entry  # autorun off keeps the entry, hidden

    # Cancel undoes what was not applied, and hides the window.
    halvane.tab("Options")
    bus.press("check box", "Always start in system tray only.")
    halvane.tab("CountDown Timer")
    bus.press("radio button", "Restart")
    bus.press("push button", "Cancel")
    desk.wait_for_window_gone("Halvane")
    halvane.click_tray(1)
    halvane.main_window()
    assert halvane.current_tab() == "CPU Timer"  # the stored page, reloaded too
    halvane.tab("CountDown Timer")
    assert bus.checked("radio button", "Suspend")
    assert bus.checked("check box", "Always start in system tray only.", showing=False)
    assert not unexpected(desk, expected), unexpected(desk, expected)

    # Exit applies first: a change made just before it is kept.
    bus.press("radio button", "Hibernate")
    expected[OPTIONS].update({"RBC4": "0", "RBC5": "-1", "page": "0"})
    halvane.tray_menu("Exit")
    assert desk.wait_exit(10) == 0, desk.program_output()
    assert not unexpected(desk, expected), unexpected(desk, expected)
    assert not halvane.tray_icon_shown(), "the icon outlived the program"

    # The restart stays in the tray; the icon brings the window with every setting back.
    settings_file.change(desk, OPTIONS, "stop", None)  # Apply after start writes it back
    halvane.start(window=False)
    halvane.tray_icon()
    desktop.wait_until(lambda: settings_file.stored(desk, "stop") == "-1", 10,
                       "the Apply after the restart")
    time.sleep(0.5)  # a late show would come within this
    assert not halvane.main_window_shown(), "the tray-only start showed the main window"
    halvane.click_tray(1)
    halvane.main_window()
    assert halvane.current_tab() == "CountDown Timer"
    assert bus.checked("radio button", "Hibernate")
    # The countdown's duration is not restored at start.
    assert bus.text("spin button", "Time") == "01:00:00"
    halvane.tab("Timer of system time")
    assert bus.checked("radio button", "Log off")
    halvane.tab("CPU Timer")
    assert bus.text("spin button", "Time of minimal CPU using (minutes)") == "3"
    assert bus.text("spin button", "Maximal use of CPU (%)") == "55"
    halvane.tab("Options")
    for caption, checked in OPTION_DEFAULTS.items():
        assert bus.checked("check box", caption) != checked, caption
    for row in HOTKEY_ROWS:
        assert bus.checked("check box", row), row
    assert bus.text("text", "Rebot HotKey") == "Ctrl+Alt+R"
    assert bus.text("text", "Power off HotKey") == "Ctrl+Shift+P"
    for link in ("Reference", "in 15 minuts"):
        assert not bus.exists("push button", link), f"{link!r} shows in a collapsed section"

    # Esc in the main window is "File" / "Exit": it applies and ends the program.
    halvane.activate()
    desk.key("Escape")
    assert desk.wait_exit(10) == 0, desk.program_output()
    # The last tab shown, and the duration the restart showed.
    expected[OPTIONS].update({"page": "3", "Hours": "01:00:00"})
    assert not unexpected(desk, expected), unexpected(desk, expected)
    assert halvane.power_calls() == []


def test_the_real_close_keeps_the_time_left_windows_place(halvane, desk):
    """SIGTERM, SIGINT and SIGHUP are the real close: each run finds the time-left window where
    the previous run's close left it, and the active tab it had."""
    halvane.start(settings={"CheckBox3": "-1"})
    place = (0, 0)  # nothing stored: the top-left corner of the screen
    for run, (signum, moved_to, tab, page) in enumerate((
            (signal.SIGTERM, (400, 300), "CountDown Timer", "0"),
            (signal.SIGINT, (20, 500), "Timer of system time", "1"),
            (signal.SIGHUP, (900, 60), "CPU Timer", "2"))):
        if run:
            halvane.start()
        halvane.tab("CountDown Timer")
        halvane.bus.press("push button", "Start")
        window = desk.wait_for_window("Time left")
        desktop.wait_until(
            lambda: re.fullmatch(r"00:59:5\d", halvane.time_left()),
            5, "the time left in the time-left window")
        assert halvane.frame_position(window) == place, f"run {run}"
        # Dragged elsewhere, as a person moves a window (through the window manager).
        desk.xdotool("windowmove", "--sync", window, *moved_to)
        place = desktop.wait_until(
            lambda: halvane.frame_position(window) != place and halvane.frame_position(window),
            5, "the time-left window to move")
        halvane.tab(tab)
        halvane.end(signum)
        assert settings_file.stored(desk, "page") == page, (signum, settings_file.read(desk))
    assert halvane.power_calls() == []


def test_a_damaged_settings_file_is_kept_aside_and_the_defaults_used(halvane, desk):
    damaged = 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\' \
        'Corvessa\\Halvane_Zuri\\options]\r\n"CheckBox2"="-1\r\n\x00\x01garbage ]]["\r\n'
    settings_file.write_raw(desk, damaged)
    halvane.start()  # the defaults: not tray only, and a first run
    # Said in a box: the two lines that could not be read, and where the file was kept.
    halvane.bus.wait_labels(r"Some settings could not be read and were reset to their defaults "
                            r"\(.*registry\.reg, line 4: unterminated text, and 1 more line\)\. "
                            r"The original file was kept as .*\.corrupt-.*", timeout=10)
    halvane.bus.press("push button", "OK")
    for caption, checked in OPTION_DEFAULTS.items():
        assert halvane.bus.checked("check box", caption) == checked, caption
    desktop.wait_until(lambda: not settings_file.missing_apply_values(desk), 10,
                       "the defaults stored by the Apply after start")
    kept = glob.glob(settings_file.path(desk) + ".corrupt-*")
    assert len(kept) == 1, kept
    with open(kept[0], encoding="utf-8", newline="") as old:
        assert old.read() == damaged, "the damaged file was not kept as it was"
    assert "settings file" in desk.program_output(), desk.program_output()
    # "File" / "Exit" applies into the new file and ends the program.
    halvane.bus.press("menu item", "Exit", showing=False)
    assert desk.wait_exit(10) == 0, desk.program_output()
    assert not settings_file.missing_apply_values(desk)
    assert settings_file.stored(desk, "fistrun", PRODUCT) == "123"
