"""Before the action and the system's own schedule, end to end on the virtual desktop with a mock logind and a mock
notification server (python3-dbusmock's template) on the private buses: a date timer twelve
minutes ahead of the program's clock (moved by libfaketime) sends its 10-minute notice once,
the notice's "Postpone" moves the moment 15 minutes and the power off comes then, not before;
logind's idle lock is held while the timer is armed and is gone when PowerOff comes; the
command line's --postpone and D-Bus Postpone move a countdown's Deadline, and refuse 0 and more
than 24 hours."""

import datetime
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
from test_clocks import faked_clock, step_clock  # noqa: E402

NOTIFICATIONS = "org.freedesktop.Notifications"
LOGIND = "org.freedesktop.login1"
HALVANE = "org.halvane.Halvane"
INTERFACE = "org.halvane.Halvane1"


def run(desk, argv, timeout=15):
    desk.verify_private_buses()
    return subprocess.run(argv, env=desk.env, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=timeout)


def start_notification_server(desk):
    desk._spawn("notifications", [desktop.SYSTEM_PYTHON, "-m", "dbusmock", "--session",
                                  "--template", "notification_daemon", "--parameters",
                                  '{"capabilities": "body actions"}', "--logfile",
                                  desk.path("notifications-calls.log")])
    desktop.wait_until(lambda: desk.name_has_owner(NOTIFICATIONS, bus="session"), 15,
                       "the mock notification server")


def notification_calls(desk, method):
    try:
        with open(desk.path("notifications-calls.log"), encoding="utf-8") as log:
            return [line.split(" ", 2)[2] for line in log
                    if line.split(" ", 2)[1:2] == [method]]
    except FileNotFoundError:
        return []


def inhibitors(desk):
    result = run(desk, ["gdbus", "call", "--system", "--dest", LOGIND, "--object-path",
                        "/org/freedesktop/login1", "--method",
                        "org.freedesktop.login1.Manager.ListInhibitors"])
    assert result.returncode == 0, result.stderr
    return result.stdout


CANCEL_SCHEDULE = "Cancel the system's shutdown"


def system_lines(bus):
    return [text for text in bus.labels(window="Halvane") if text.startswith("The system")]


def deadline(desk):
    result = run(desk, ["gdbus", "call", "--session", "--dest", HALVANE, "--object-path",
                        "/Halvane", "--method", "org.freedesktop.DBus.Properties.Get",
                        INTERFACE, "Deadline"])
    assert result.returncode == 0, result.stderr
    return int(result.stdout.strip().strip("(),<>").split()[-1].rstrip(">,)")) // 1_000_000


def test_a_notice_ahead_its_postpone_and_the_lock_let_go_before_the_power_off(halvane, desk):
    start_notification_server(desk)
    environment, offset = faked_clock(desk)
    halvane.start(extra_env=environment)
    target = (datetime.datetime.now() + datetime.timedelta(minutes=12)).replace(microsecond=0)
    result = run(desk, [desk.binary, "--at", target.strftime("%Y-%m-%d %H:%M:%S"), "--action",
                        "poweroff"])
    assert result.returncode == 0, result.stderr
    armed = target.timestamp()
    desktop.wait_until(lambda: "Halvane will power off this computer at" in inhibitors(desk), 10,
                       "logind's idle lock")
    first_lock = inhibitors(desk)
    assert "'idle', 'Halvane'" in first_lock, first_lock
    assert notification_calls(desk, "Notify") == []

    # Ten minutes and a bit before the moment: one notice, with its buttons.
    step_clock(offset, 125)
    desktop.wait_until(lambda: notification_calls(desk, "Notify"), 10, "the 10-minute notice")
    time.sleep(2)  # two more ticks: still one notice
    notices = notification_calls(desk, "Notify")
    assert len(notices) == 1, notices
    assert "in 10 minutes." in notices[0] and "Postpone 15 minutes" in notices[0], notices[0]

    # Its "Postpone": the moment moves 15 minutes, the notice goes.
    assert deadline(desk) == armed
    result = run(desk, ["gdbus", "call", "--session", "--dest", NOTIFICATIONS, "--object-path",
                        "/org/freedesktop/Notifications", "--method",
                        "org.freedesktop.DBus.Mock.EmitSignal", NOTIFICATIONS, "ActionInvoked",
                        "us", "[<uint32 1>, <'postpone'>]"])
    assert result.returncode == 0, result.stderr
    desktop.wait_until(lambda: deadline(desk) == armed + 900, 10, "the moment 15 minutes later")
    desktop.wait_until(lambda: notification_calls(desk, "CloseNotification"), 10,
                       "the notice withdrawn")
    desktop.wait_until(lambda: "Halvane will power off" in inhibitors(desk) and
                       inhibitors(desk) != first_lock, 10, "the lock with the new moment")

    # The old moment passes: nothing happens.
    step_clock(offset, 12 * 60 + 5)
    time.sleep(2)
    assert halvane.power_calls() == []
    # A little before the new one: the warning's 30 seconds, then the power off, with the lock
    # let go by then.
    step_clock(offset, 27 * 60 - 35)
    desk.wait_for_window("Warning!", timeout=20)
    desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 60, "the PowerOff call")
    assert "Halvane" not in inhibitors(desk)
    assert halvane.wait_power_calls(1) == [("PowerOff", "False")], halvane.power_calls()
    halvane.end()


def test_postpone_from_the_command_line_and_dbus_moves_the_deadline(halvane, desk):
    halvane.start()
    assert run(desk, [desk.binary, "--in", "20m"]).returncode == 0
    armed = deadline(desk)
    moved = run(desk, [desk.binary, "--postpone", "15m"])
    assert moved.returncode == 0, moved.stderr
    desktop.wait_until(lambda: abs(deadline(desk) - (armed + 900)) <= 1, 10, "+15 minutes")
    result = run(desk, ["gdbus", "call", "--session", "--dest", HALVANE, "--object-path",
                        "/Halvane", "--method", f"{INTERFACE}.Postpone", "90"])
    assert result.returncode == 0, result.stderr
    desktop.wait_until(lambda: abs(deadline(desk) - (armed + 990)) <= 1, 10, "+90 seconds")

    for amount, reason in (("0", "moves nothing"), ("25h", "longer than 24 hours")):
        refused = run(desk, [desk.binary, "--postpone", amount])
        assert refused.returncode == 2, (amount, refused.returncode, refused.stderr)
        assert reason in refused.stderr, refused.stderr
    refused = run(desk, ["gdbus", "call", "--session", "--dest", HALVANE, "--object-path",
                         "/Halvane", "--method", f"{INTERFACE}.Postpone", "86401"])
    assert refused.returncode != 0 and "OutOfRange" in refused.stderr, refused.stderr
    assert abs(deadline(desk) - (armed + 990)) <= 1

    # Stopped: the lock goes, and there is nothing left to postpone.
    assert run(desk, [desk.binary, "--stop"]).returncode == 0
    desktop.wait_until(lambda: "Halvane" not in inhibitors(desk), 10, "the lock let go")
    nothing = run(desk, [desk.binary, "--postpone", "15m"])
    assert nothing.returncode == 1 and "nothing to postpone" in nothing.stderr, nothing.stderr
    assert halvane.power_calls() == []
    halvane.end()


def test_the_systems_scheduled_shutdown_shows_and_cancelling_it_reaches_logind(halvane, desk):
    folder = desk.path("shutdown")
    os.makedirs(folder)
    result = run(desk, ["gdbus", "call", "--system", "--dest", LOGIND, "--object-path",
                        "/org/freedesktop/login1", "--method",
                        "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.login1.Manager",
                        "CancelScheduledShutdown", "", "b",
                        "import os\nos.remove(%r)\nret = True" % os.path.join(folder,
                                                                             "scheduled")])
    assert result.returncode == 0, result.stderr
    halvane.start(extra_env={"HALVANE_SHUTDOWN_FOLDER": folder})
    bus = halvane.bus
    assert not system_lines(bus)
    assert CANCEL_SCHEDULE not in bus.names("push button", window="Halvane")

    # `shutdown` writes its file (a new one, renamed into place); the window shows it at once.
    moment = (datetime.datetime.now() + datetime.timedelta(minutes=30)).replace(second=0,
                                                                                 microsecond=0)
    with open(os.path.join(folder, ".scheduled.new"), "w", encoding="ascii") as new:
        new.write(f"USEC={int(moment.timestamp()) * 1_000_000}\nWARN_WALL=1\nMODE=poweroff\n")
    os.replace(os.path.join(folder, ".scheduled.new"), os.path.join(folder, "scheduled"))
    line = desktop.wait_until(lambda: system_lines(bus), 10,
                              "the system's schedule in the window")
    assert line[0].startswith("The system will power off at "), line
    assert CANCEL_SCHEDULE in bus.names("push button", window="Halvane")
    halvane.screenshot("system-schedule.png", "Halvane")

    bus.press("push button", CANCEL_SCHEDULE)
    desktop.wait_until(lambda: desk.logind_calls("CancelScheduledShutdown"), 10,
                       "CancelScheduledShutdown at the mock logind")
    desktop.wait_until(lambda: not system_lines(bus), 10, "the line gone with the file")
    assert halvane.power_calls() == []
    halvane.end()
