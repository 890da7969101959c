"""Where the settings file is not a plain file in a plain folder: a link into a dotfiles folder
is written through and stays a link; a FIFO in its place is never opened (the program starts at
once on the defaults and leaves it alone) and the failed save is told once, with the file and
the reason; a file in which no action is stored, or several, shows the first action."""

import os
import stat
import time

import desktop
import settings_file
from settings_file import OPTIONS

# The start-up window: the status bar filled.
TODAY = time.strftime("%d.%m.%Y")


def test_a_linked_settings_file_is_written_through_and_stays_a_link(halvane, desk):
    settings_file.write(desk, {"CheckBox3": "-1"})  # loaded at start, kept by Apply
    target = desk.path("home", "dotfiles", "halvane.reg")
    os.makedirs(os.path.dirname(target))
    os.rename(settings_file.path(desk), target)
    os.symlink(os.path.relpath(target, os.path.dirname(settings_file.path(desk))),
               settings_file.path(desk))
    halvane.start()
    # The Apply two seconds after the start writes every value through the link.
    desktop.wait_until(lambda: settings_file.stored(desk, "RBC1") is not None, 10,
                       "the Apply after the start")
    assert os.path.islink(settings_file.path(desk))
    assert settings_file.stored(desk, "CheckBox3") == "-1"
    assert settings_file.stored(desk, "Hours") == "01:00:00"
    assert stat.S_IMODE(os.stat(target).st_mode) == 0o600
    assert not os.path.exists(target + ".tmp")


def test_a_fifo_in_place_of_the_settings_file_is_left_alone(halvane, desk):
    os.makedirs(os.path.dirname(settings_file.path(desk)), mode=0o700)
    os.mkfifo(settings_file.path(desk), 0o600)
    started = time.monotonic()
    halvane.start()
    halvane.bus.wait_labels(TODAY.replace(".", r"\."), timeout=10, window="Halvane")
    shown = time.monotonic() - started
    assert shown < 2.0, f"the window was ready {shown:.2f} s after the start"
    # The failed save is said once, in a box and on stderr, whatever saves come after it.
    halvane.bus.wait_labels(r"The settings could not be saved in .*registry\.reg: it is not a "
                            r"regular file\..*", timeout=10)
    time.sleep(3)  # the Apply after the start fails as well
    output = desk.program_output()
    assert output.count("could not be saved") == 1, output
    assert "is not a regular file" in output, output
    assert stat.S_ISFIFO(os.lstat(settings_file.path(desk)).st_mode)
    assert halvane.running()


def test_a_tab_never_shows_no_action(halvane, desk):
    none_set = {f"RBC{n}": "0" for n in range(1, 8)}
    several_set = {f"RadioButton{n}": "-1" if n in (2, 4) else "0" for n in range(1, 6)}
    settings_file.write(desk, {**none_set, **several_set})
    halvane.start()
    desktop.wait_until(lambda: settings_file.stored(desk, "RBC1") == "-1", 10,
                       "the Apply after the start storing the first countdown action")
    stored = settings_file.read(desk)[OPTIONS.lower()]
    assert [stored[f"rbc{n}"][1] for n in range(1, 8)] == ["-1"] + ["0"] * 6
    assert [stored[f"radiobutton{n}"][1] for n in range(1, 6)] == ["-1"] + ["0"] * 4
