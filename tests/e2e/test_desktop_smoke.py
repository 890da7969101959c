"""Checks the end-to-end harness itself, with a trivial X client instead of the program:
the desktop comes up, windows can be found, screenshot and closed through the window manager,
the mock logind's calls can be read back, and nothing is left running afterwards."""

import os
import signal
import subprocess

import pytest

import desktop

TITLE = "Harness smoke test"


def test_desktop_comes_up_and_cleans_up(binary, request):
    keep = request.config.getoption("--keep")
    with desktop.Desktop(binary, keep=keep) as desk:
        print(f"desktop up in {desk.startup_seconds:.2f} s on {desk.display}", flush=True)
        assert desk.name_has_owner(desktop.LOGIND), "mock logind is not on the private bus"
        children = [process for _, process in desk._children]
        root = desk.root

        client = desk.start_client("xmessage", ["xmessage", "-title", TITLE, "hello"])
        window = desk.wait_for_window(TITLE)
        x, y, width, height = desk.window_geometry(window)
        assert width > 0 and height > 0, (x, y, width, height)

        shot = desk.screenshot(desk.path("screen.png"))
        with open(shot, "rb") as png:
            assert png.read(8) == b"\x89PNG\r\n\x1a\n", "screenshot is not a PNG"
        desk.screenshot(desk.path("window.png"), window)
        assert os.path.getsize(desk.path("window.png")) > 0

        # A close through the window manager reaches the client (xmessage ends on it).
        desk.close_window_via_wm(TITLE)
        desk.wait_for_window_gone(TITLE)
        assert desk.wait_exit(process=client) is not None

        # send_signal / wait_exit report how a process ended.
        second = desk.start_client("xmessage-2", ["xmessage", "-title", TITLE, "again"])
        desk.wait_for_window(TITLE)
        desk.send_signal(signal.SIGTERM, process=second)
        assert desk.wait_exit(process=second) == -signal.SIGTERM

    assert all(process.poll() is not None for process in children), "a process outlived cleanup"
    assert not os.path.exists(root) or keep, "temporary folder left behind"


def test_logind_calls_are_read_back(desk):
    desk.verify_private_buses()
    assert desk.logind_calls("PowerOff") == []
    # A call straight to the mock on the private system bus, as the program would make it.
    subprocess.run(["dbus-send", "--bus=" + desk.env["DBUS_SYSTEM_BUS_ADDRESS"],
                    "--print-reply", "--dest=org.freedesktop.login1",
                    "/org/freedesktop/login1", "org.freedesktop.login1.Manager.PowerOff",
                    "boolean:false"], check=True, capture_output=True, env=desk.env)
    subprocess.run(["dbus-send", "--bus=" + desk.env["DBUS_SYSTEM_BUS_ADDRESS"],
                    "--print-reply", "--dest=org.freedesktop.login1",
                    "/org/freedesktop/login1",
                    "org.freedesktop.login1.Manager.TerminateSession", "string:c2"],
                   check=True, capture_output=True, env=desk.env)
    calls = desktop.wait_until(
        lambda: desk.logind_calls("PowerOff"), 5, "the PowerOff call in the mock's log")
    assert [(c.method, c.args) for c in calls] == [("PowerOff", "False")], calls
    assert [c.args for c in desk.logind_calls("TerminateSession")] == ['"c2"']


@pytest.mark.desktop(logind=False)
def test_program_is_refused_on_a_bus_outside_the_folder(desk):
    desk.env["DBUS_SYSTEM_BUS_ADDRESS"] = "unix:path=/run/dbus/system_bus_socket"
    try:
        desk.start_program()
    except desktop.HarnessError as error:
        assert "refusing" in str(error), error
    else:
        raise AssertionError("the program was started on the machine's system bus")
    assert desk.program is None

