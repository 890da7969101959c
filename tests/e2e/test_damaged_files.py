"""Starting on files that are not what they should be, as a person meets them after a crash, a
bad edit or a prank: a settings file with a bad line keeps its good values, is kept aside once and
the window says so; a key nested 100 000 levels deep starts as quickly as any file; a FIFO or a
link to /dev/zero in place of the autostart entry neither holds the start nor eats memory, is left
alone, and the window says so. Each start is bounded generously (the timing figures are the
benchmarks'): 2 s on a quiet machine, measured to the main window."""

import glob
import os
import stat
import time

import pytest

import desktop
import settings_file
from settings_file import OPTIONS, PRODUCT

# A bound for a start on a loaded machine; on a quiet one the window is up within 2 s.
START_BOUND = 8.0


def started_within(halvane, bound=START_BOUND):
    started = time.monotonic()
    halvane.start()
    took = time.monotonic() - started
    assert took <= bound, f"the main window came {took:.2f} s after the start"
    return took


def close_notice(halvane):
    halvane.bus.press("push button", "OK")
    desktop.wait_until(lambda: not halvane.bus.exists("push button", "OK"), 5,
                       "the notice to close")


def good_file(extra=""):
    return ("Windows Registry Editor Version 5.00\r\n\r\n"
            f"[{PRODUCT}]\r\n\"fistrun\"=\"123\"\r\n\r\n"
            f"[{OPTIONS}]\r\n\"CheckBox3\"=\"-1\"\r\n{extra}\"CheckBox5\"=\"0\"\r\n\r\n")


def test_a_bad_line_keeps_the_other_settings_and_is_said_once(halvane, desk):
    damaged = good_file(extra="\"CheckBox6\"=dword:not-a-number\r\n")
    settings_file.write_raw(desk, damaged)
    started_within(halvane)
    halvane.bus.wait_labels(r"Some settings could not be read and were reset to their defaults "
                            r"\(.*registry\.reg, line 8: bad dword\)\. The original file was "
                            r"kept as .*registry\.reg\.corrupt-\d{8}-\d{6}\.", timeout=10)
    close_notice(halvane)
    # The good values are the window's; the bad one is at its default.
    assert halvane.bus.checked("check box", "Display the left time.") is True
    assert halvane.bus.checked("check box", "Force open programs to close.") is False
    assert halvane.bus.checked("check box", "Show warning window before action.") is True
    kept = glob.glob(settings_file.path(desk) + ".corrupt-*")
    assert len(kept) == 1, kept
    with open(kept[0], encoding="utf-8", newline="") as old:
        assert old.read() == damaged
    # The Apply after the start writes a clean file with the good values; nothing more is kept
    # aside and nothing more is said.
    desktop.wait_until(lambda: settings_file.stored(desk, "RBC1") is not None, 10,
                       "the Apply after the start")
    with open(settings_file.path(desk), encoding="utf-8") as now:
        assert "not-a-number" not in now.read()
    assert settings_file.stored(desk, "CheckBox3") == "-1"
    assert settings_file.stored(desk, "CheckBox5") == "0"
    time.sleep(1)
    assert len(glob.glob(settings_file.path(desk) + ".corrupt-*")) == 1
    assert not halvane.bus.exists("push button", "OK"), "the notice came again"
    assert desk.program_output().count("cannot be read") == 1, desk.program_output()
    halvane.end()


def test_a_key_nested_100000_levels_starts_like_any_file(halvane, desk):
    deep = "[HKEY_LOCAL_MACHINE\\Software\\Deep" + "\\a" * 100000 + "]\r\n\"v\"=\"x\"\r\n"
    settings_file.write_raw(desk, good_file() + deep)
    took = started_within(halvane)
    assert halvane.bus.checked("check box", "Display the left time.") is True
    assert halvane.bus.checked("check box", "Force open programs to close.") is False
    desktop.wait_until(lambda: settings_file.stored(desk, "RBC1") is not None, 10,
                       "the Apply after the start")
    # Written back once, not once per level.
    assert os.path.getsize(settings_file.path(desk)) < 2 * len(deep)
    assert glob.glob(settings_file.path(desk) + ".corrupt-*") == []
    assert halvane.running()
    print(f"started in {took:.2f} s")
    halvane.end()


def _fifo(path):
    os.mkfifo(path, 0o600)


def _link_to_dev_zero(path):
    os.symlink("/dev/zero", path)


@pytest.mark.parametrize("make", [_fifo, _link_to_dev_zero], ids=["fifo", "link-to-dev-zero"])
def test_an_autostart_entry_that_is_no_file_is_left_alone(halvane, desk, make):
    folder = desk.path("config", "autostart")
    os.makedirs(folder, mode=0o700)
    entry = os.path.join(folder, "halvane.desktop")
    make(entry)
    before = os.lstat(entry)
    settings_file.write(desk, {"CheckBox3": "-1"})
    started_within(halvane)
    halvane.bus.wait_labels(r"The autostart entry .*halvane\.desktop was left alone: it is not a "
                            r"regular file\..*Automatically load when Windows starts\..*",
                            timeout=10)
    close_notice(halvane)
    assert halvane.bus.checked("check box", "Display the left time.") is True
    # Every save writes the autorun entry again: still left alone, and not said again.
    desktop.wait_until(lambda: settings_file.stored(desk, "RBC1") is not None, 10,
                       "the Apply after the start")
    time.sleep(1)
    assert not halvane.bus.exists("push button", "OK"), "the notice came again"
    after = os.lstat(entry)
    assert (after.st_ino, after.st_mode) == (before.st_ino, before.st_mode)
    assert stat.S_ISFIFO(after.st_mode) or stat.S_ISLNK(after.st_mode)
    assert desk.program_output().count("was left alone") == 1, desk.program_output()
    halvane.end()
