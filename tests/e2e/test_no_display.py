"""Starts where no window can be shown: no X server and no Wayland compositor, or a platform
plugin named that is not installed. The program says so in one line and ends with status 1 (it
does not abort), and a command-line request that could not start it says it was not carried out.
No desktop is made: the program is started with an environment that names none, a private
configuration and runtime folder, and no session bus."""

import datetime
import os
import signal
import subprocess
import tempfile

import pytest

CASES = [
    ("no platform named", {}),
    ("X11 named", {"QT_QPA_PLATFORM": "xcb"}),
    ("Wayland named, its plugin missing", {"QT_QPA_PLATFORM": "wayland"}),
]


def start(binary, arguments, extra):
    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DISPLAY", "WAYLAND_", "QT_", "DBUS_", "XDG_"))}
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_RUNTIME_DIR=runtime, **extra)
        done = subprocess.run([binary, *arguments], env=env, capture_output=True, text=True,
                              timeout=30, check=False)
        assert not os.path.exists(os.path.join(home, "config", "halvane", "registry.reg")), \
            "settings were written by a start that could not show anything"
        return done


NEXT_YEAR = f"{datetime.date.today().year + 1}-01-01 10:00"


@pytest.mark.parametrize("name,extra", CASES, ids=[case[0] for case in CASES])
@pytest.mark.parametrize("arguments", [[], ["--in", "10m"], ["--at", NEXT_YEAR]],
                         ids=["plain start", "countdown request", "date request"])
def test_without_a_display_one_line_and_status_1(binary, name, extra, arguments):
    done = start(binary, arguments, extra)
    assert done.returncode != -signal.SIGABRT, f"{name}: aborted\n{done.stderr}"
    assert done.returncode == 1, f"{name}: status {done.returncode}\n{done.stderr}"
    lines = done.stderr.splitlines()
    assert len(lines) == 1, f"{name}: {done.stderr!r}"
    assert lines[0].startswith("halvane: no display to show windows on ("), lines[0]
    if arguments:
        assert lines[0].endswith(f'; "halvane {" ".join(arguments)}" was not carried out.'), \
            lines[0]
    assert done.stdout == ""
