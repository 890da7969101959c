"""One running instance per user: a second start brings the first one's main window to the front
and ends with status 0 without touching the settings, and ends the desktop's launch feedback of
its start; an instance killed with SIGKILL never blocks the next start. Checked on the session bus
and on the local socket that stands in where the session bus cannot be reached."""

import os
import select
import signal
import subprocess

import pytest

import desktop

TITLE = "Halvane"
BUS_NAME = "org.halvane.Halvane"


def no_session_bus(desk):
    """Environment in which the session bus named cannot be reached (the harness still insists
    that the address points into its own folder)."""
    return {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + desk.path("runtime", "absent-bus.sock")}


def lock_is_held(desk, env):
    if env:
        return os.path.exists(desk.path("runtime", "halvane.socket"))
    return desk.name_has_owner(BUS_NAME, bus="session")


def settings_files(desk):
    """{path: (size, modification time in ns, content)} of everything under XDG_CONFIG_HOME."""
    files = {}
    for folder, _, names in os.walk(desk.path("config")):
        for name in names:
            path = os.path.join(folder, name)
            info = os.stat(path)
            with open(path, "rb") as content:
                files[path] = (info.st_size, info.st_mtime_ns, content.read())
    return files


def _read_file(path):
    try:
        with open(path, "rb") as content:
            return content.read()
    except FileNotFoundError:
        return b""


def start_first(desk, env):
    first = desk.start_program(extra_env=env)
    desk.wait_for_window(TITLE)
    desktop.wait_until(lambda: lock_is_held(desk, env), 10, "the first instance's lock")
    # The Apply two seconds after the start is the last write of a quiet start.
    registry = desk.path("config", "halvane", "registry.reg")
    desktop.wait_until(lambda: b'"Hours"' in _read_file(registry), 10, "the Apply after the start")
    return first


def active_window(desk):
    result = desk.xdotool("getactivewindow", check=False).strip()
    return int(result) if result.isdigit() else None


_seen = {}


def _read_available(process):
    """What the process printed so far (without blocking)."""
    text = _seen.get(process.pid, "")
    while select.select([process.stdout], [], [], 0)[0]:
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            break
        text += chunk.decode(errors="replace")
    _seen[process.pid] = text
    return text


def watch_launch_feedback(desk):
    """xev on the root window, which prints the startup-notification messages sent to it; returns
    once it listens (it has seen a property that is set for the purpose)."""
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "property"],
                               env=desk.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def listening():
        subprocess.run(["xprop", "-root", "-f", "_HALVANE_E2E", "8s", "-set", "_HALVANE_E2E",
                        "ready"], env=desk.env, check=True)
        return "_HALVANE_E2E" in _read_available(watcher)

    desktop.wait_until(listening, 10, "xev to listen on the root window", interval=0.2)
    return watcher


def check_second_start(desk, env):
    first = start_first(desk, env)
    window = desk.window_ids(TITLE)[0]
    # Hidden in the tray, with another window in front.
    desk.close_window_via_wm(TITLE)
    desk.wait_for_window_gone(TITLE)
    other = desk.start_client("xmessage", ["xmessage", "-title", "In front", "in front"])
    desk.activate(desk.wait_for_window("In front"))
    before = settings_files(desk)
    assert before, "no settings were written by the first start"

    watcher = watch_launch_feedback(desk)
    try:
        second = desk.start_program(extra_env={**env, "DESKTOP_STARTUP_ID": "halvane-e2e_TIME0"})
        code = desk.wait_exit(10, process=second)
        assert code == 0, (code, desk.program_output())
        desk.wait_for_window(TITLE)
        desktop.wait_until(lambda: active_window(desk) == window, 10,
                           "the main window to be the active one")
        # The running instance ends the second start's launch feedback (a "remove" message).
        desktop.wait_until(lambda: "(_NET_STARTUP_INFO_BEGIN)" in _read_available(watcher), 5,
                           "the startup-notification message on the root window")
    finally:
        watcher.terminate()
        watcher.wait(5)
    assert first.poll() is None, "the first instance ended"
    assert settings_files(desk) == before, "the second start touched the settings"
    desk.send_signal(signal.SIGTERM, process=other)

    desk.program = first
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(10) == 0, desk.program_output()


def check_killed_instance(desk, env):
    first = start_first(desk, env)
    first.send_signal(signal.SIGKILL)
    assert desk.wait_exit(10, process=first) == -signal.SIGKILL

    # The stale lock (socket file, lock file) of the killed instance does not block.
    successor = desk.start_program(extra_env=env)
    desk.wait_for_window(TITLE)
    desktop.wait_until(lambda: lock_is_held(desk, env), 10, "the new instance's lock")
    assert successor.poll() is None, desk.program_output()

    # It is the running instance now: the next start hands over to it.
    desk.close_window_via_wm(TITLE)
    desk.wait_for_window_gone(TITLE)
    third = desk.start_program(extra_env=env)
    assert desk.wait_exit(10, process=third) == 0, desk.program_output()
    desk.wait_for_window(TITLE)

    desk.program = successor
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(10) == 0, desk.program_output()


@pytest.mark.desktop(logind=False)
@pytest.mark.parametrize("bus", ["session bus", "local socket"])
def test_a_second_start_hands_over_to_the_first(desk, bus):
    check_second_start(desk, {} if bus == "session bus" else no_session_bus(desk))


@pytest.mark.desktop(logind=False)
@pytest.mark.parametrize("bus", ["session bus", "local socket"])
def test_a_killed_instance_never_blocks_the_next_start(desk, bus):
    check_killed_instance(desk, {} if bus == "session bus" else no_session_bus(desk))
