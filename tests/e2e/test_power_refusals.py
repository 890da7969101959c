"""Power actions the machine refuses, on a real X desktop with a mock logind whose answers each
test sets: a hibernate countdown on a machine that cannot hibernate is refused at Start with a
message that names the action and the reason, and so is the same request from a script; a
suspend countdown runs on a machine that may suspend though it may not power off; a power-off that
logind refuses when it comes shows a message box in plain words and goes out as the scripting
interface's Failed signal; --now waits for logind's answer and ends with 1 and the reason when the
action fails."""

import os
import re
import subprocess
import time

import pytest

import desktop

BUS_NAME = "org.halvane.Halvane"
INTERFACE = "org.halvane.Halvane1"


def message(halvane, pattern):
    """Waits for a message box whose text matches; returns the text."""
    return halvane.bus.wait_labels(pattern, timeout=10)


def dismiss(halvane, desk):
    halvane.bus.press("push button", "OK")
    desktop.wait_until(lambda: not halvane.bus.exists("push button", "OK"), 5,
                       "the message box to close")


def command_line(desk, *args):
    desk.verify_private_buses()
    return subprocess.run([desk.binary, *args], env=dict(desk.env), stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=40)


@pytest.mark.desktop(logind_parameters={"CanHibernate": "na"})
def test_a_hibernate_countdown_is_refused_at_start_where_the_machine_cannot(halvane, desk):
    halvane.start()
    halvane.tab("CountDown Timer")
    halvane.bus.press("radio button", "Hibernate")
    # Clicked: the message box's loop would hold back the answer to a screen reader's "Press".
    halvane.bus.click("push button", "Start")
    message(halvane, re.escape("Halvane cannot hibernate this computer: this computer does not "
                               "support it.\n\nChoose another action."))
    dismiss(halvane, desk)
    # Nothing counts: the tab's Stop is pressed, the status bar is empty.
    assert halvane.bus.checked("push button", "Stop")
    assert halvane.status_panels()[6:] == ["", ""], halvane.status_panels()

    # A script is refused at once too, with the reason, and nothing starts.
    result = command_line(desk, "--in", "10", "--action", "hibernate")
    assert result.returncode == 1, (result.returncode, result.stderr)
    assert "Halvane cannot hibernate this computer: this computer does not support it." in \
        result.stderr, result.stderr
    assert command_line(desk, "--status").stdout.strip() == "none"
    # Another action on the same machine still runs.
    assert command_line(desk, "--in", "2", "--action", "suspend").returncode == 0
    assert halvane.wait_power_calls(1) == [("Suspend", "False")]
    halvane.end()


@pytest.mark.desktop(logind_parameters={"CanPowerOff": "no", "CanSuspend": "yes"})
def test_a_suspend_countdown_runs_where_only_power_off_is_refused(halvane, desk):
    halvane.start()
    halvane.tab("CountDown Timer")
    halvane.bus.press("radio button", "Suspend")
    halvane.bus.set_time("Time", "00:00:03")
    halvane.bus.press("push button", "Start")
    assert halvane.wait_power_calls(1, timeout=15) == [("Suspend", "False")]
    assert not halvane.bus.exists("push button", "OK"), "a message box came up"
    assert desk.logind_calls("CanSuspend"), "suspend was not asked about with its own question"
    halvane.end()


def test_a_power_off_that_logind_refuses_is_shown_and_signalled(halvane, desk):
    refusal = ("raise dbus.exceptions.DBusException('Interactive authentication required.', "
               "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')")
    result = subprocess.run(
        ["gdbus", "call", "--address", desk.env["DBUS_SYSTEM_BUS_ADDRESS"],
         "--dest", "org.freedesktop.login1", "--object-path", "/org/freedesktop/login1",
         "--method", "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.login1.Manager",
         "PowerOff", "b", "", refusal], capture_output=True, text=True, timeout=15)
    assert result.returncode == 0, result.stderr
    halvane.start()
    monitor = desk.start_client("dbus-monitor", [
        "dbus-monitor", "--address", desk.env["DBUS_SESSION_BUS_ADDRESS"],
        "type='signal',path='/Halvane'"])
    log = desk.path("dbus-monitor.log")

    def signals():
        with open(log, encoding="utf-8", errors="replace") as text:
            return text.read()
    desktop.wait_until(lambda: os.path.exists(log) and "NameAcquired" in signals(), 10,
                       "dbus-monitor to listen")

    halvane.tray_menu("Power off")
    message(halvane, re.escape("Halvane could not power off this computer: the system does not "
                               "allow you to do it.\n\n") + ".+")
    desktop.wait_until(lambda: "member=Failed" in signals(), 5, "the Failed signal")
    assert re.search(r'member=Failed\s+string "poweroff"\s+string "the system does not allow '
                     r'you to do it"', signals()), signals()
    labels = " ".join(halvane.bus.labels())
    for win32 in ("AdjustTokenPrivileges", "Exit Error", "()"):
        assert win32 not in labels, labels
    dismiss(halvane, desk)
    assert halvane.running()
    monitor.terminate()
    time.sleep(0.5)
    halvane.end()


def test_now_ends_with_1_when_the_action_fails(halvane, desk):
    """--now waits for the system's answer: a log off that logind refuses when it comes ends the
    command with 1 and the reason (the window says it too); one logind carries out ends with 0.
    Nothing else is written on stderr, no Qt warning either."""
    refusal = ("raise dbus.exceptions.DBusException('No session', "
               "name='org.freedesktop.login1.NoSuchSession')")
    result = subprocess.run(
        ["gdbus", "call", "--address", desk.env["DBUS_SYSTEM_BUS_ADDRESS"],
         "--dest", "org.freedesktop.login1", "--object-path", "/org/freedesktop/login1",
         "--method", "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.login1.Manager",
         "TerminateSession", "s", "", refusal], capture_output=True, text=True, timeout=15)
    assert result.returncode == 0, result.stderr
    halvane.start()

    failed = command_line(desk, "--now", "logoff")
    assert failed.returncode == 1, (failed.returncode, failed.stderr)
    assert re.fullmatch(r"halvane: Halvane could not log you off: .+\.\n", failed.stderr), \
        failed.stderr
    assert desk.logind_calls("TerminateSession"), "the log off was not asked for"
    message(halvane, r"Halvane could not log you off: [^\n]+\.\n\n.+")
    dismiss(halvane, desk)

    done = command_line(desk, "--now", "suspend")
    assert (done.returncode, done.stderr) == (0, ""), (done.returncode, done.stderr)
    assert desk.logind_calls("Suspend")
    # Refused before it runs (the virtual screen has no monitor power to switch): at once.
    refused = command_line(desk, "--now", "monitor-off")
    assert refused.returncode == 1
    assert re.fullmatch(r"halvane: Halvane cannot power off the monitor: .+\.\n",
                        refused.stderr), refused.stderr
    assert halvane.running()
    halvane.end()
