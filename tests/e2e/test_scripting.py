"""Scripting the running program, end to end on the virtual desktop with a mock logind: the
command line arms, reads and stops the very countdown the window shows; a first start with a
trigger starts the program armed; busctl and gdbus reach the same interface, whose changes and
firings come out as signals; bad arguments and refused calls change nothing, not even the
settings file; 50 command lines racing a start are all carried out; without a session bus the
command line says that it cannot reach the program."""

import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility  # noqa: E402
import desktop  # noqa: E402

TITLE = "Halvane"
BUS_NAME = "org.halvane.Halvane"
INTERFACE = "org.halvane.Halvane1"
POWER_METHODS = ("PowerOff", "Reboot", "Suspend", "Hibernate", "TerminateSession")
# Rounds of the racing starts: before the fix the race was lost in a few of a hundred starts.
ROUNDS = 10


def power_calls(desk):
    return [(c.method, c.args) for c in desk.logind_calls() if c.method in POWER_METHODS]


def registry(desk):
    try:
        with open(desk.path("config", "halvane", "registry.reg"), "rb") as reg:
            return reg.read()
    except FileNotFoundError:
        return b""


def run(desk, argv, env=None, timeout=15):
    """Runs a client (the program's command line, busctl, gdbus) on the desktop's buses."""
    environment = dict(desk.env)
    environment.update(env or {})
    desk.verify_private_buses()
    return subprocess.run(argv, env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=timeout)


def halvane(desk, *args, env=None):
    return run(desk, [desk.binary, *args], env=env)


def status(desk, env=None):
    result = halvane(desk, "--status", env=env)
    assert result.returncode == 0, (result.returncode, result.stderr)
    return result.stdout.strip()


def busctl(desk, *args):
    return run(desk, ["busctl", "--user", *args])


def gdbus_call(desk, method, *args):
    return run(desk, ["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path",
                      "/Halvane", "--method", f"{INTERFACE}.{method}", *map(str, args)])


def start_and_settle(desk, *args, env=None):
    """Starts the program; returns once its window is up and the Apply two seconds after the
    start has written the settings (the last write of a quiet start)."""
    extra = dict(accessibility.PROGRAM_ENV)
    extra.update(env or {})
    desk.start_program(*args, extra_env=extra)
    desk.wait_for_window(TITLE)
    desktop.wait_until(lambda: b'"Hours"' in registry(desk), 10, "the Apply after the start")
    # The Apply writes value after value: the file is settled once it stays the same a while.
    seen = [registry(desk)]

    def unchanged():
        time.sleep(0.5)
        now = registry(desk)
        settled = now == seen[0]
        seen[0] = now
        return settled

    desktop.wait_until(unchanged, 10, "the settings file to settle", interval=0)


def window_counts(desk, *patterns):
    """Waits until the window's labels show what the patterns say (raises after 5 s)."""
    agent = accessibility.Agent(desk)
    try:
        agent.wait_labels(*patterns, timeout=5)
    finally:
        agent.close()


def end_program(desk):
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(15) == 0, desk.program_output()


def test_command_line_drives_the_running_instance(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        accessibility.start_bus(desk)
        start_and_settle(desk)
        assert status(desk) == "none"
        settings = registry(desk)

        # Bad arguments: status 2, the reason on stderr, and nothing changes.
        for bad in (["--in", "25h"], ["--in", "soon"], ["--at", "2000-01-01 00:00"],
                    ["--at", "2030-01-01", "10:00"], ["--when-idle", "0", "--below", "10"],
                    ["--when-idle", "5"], ["--in", "5", "--action", "shutdown"],
                    ["--status", "--stop"], ["--frobnicate"], ["now"]):
            result = halvane(desk, *bad)
            assert result.returncode == 2, (bad, result.returncode, result.stdout, result.stderr)
            assert result.stderr.startswith("halvane: "), (bad, result.stderr)
            assert "Try 'halvane --help'" in result.stderr, (bad, result.stderr)
            assert result.stdout == "", (bad, result.stdout)
        assert halvane(desk, "--in", "25h").stderr.count("--at") == 1
        assert status(desk) == "none"
        assert registry(desk) == settings, "bad arguments changed the settings file"

        help_text = halvane(desk, "--help")
        assert help_text.returncode == 0 and help_text.stdout.startswith("Usage: halvane ")
        version = halvane(desk, "--version")
        assert re.fullmatch(r"halvane \d+\.\d+\.\d+\n", version.stdout), version.stdout

        # Armed from the command line: the call returns at once, the window counts.
        started = time.monotonic()
        result = halvane(desk, "--in", "3s", "--action", "poweroff")
        assert result.returncode == 0, (result.returncode, result.stderr)
        assert time.monotonic() - started < 2.0, "the command did not return at once"
        assert re.fullmatch(r"countdown poweroff 00:00:0[0-3]", status(desk)), status(desk)
        window_counts(desk, "Power off in", r"00:00:0[12]")
        desk.screenshot(desk.path("scripted-countdown.png"), desk.wait_for_window(TITLE))
        desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 10, "the PowerOff call")
        fired_after = time.monotonic() - started
        assert 2.5 <= fired_after <= 5.0, f"fired {fired_after:.2f} s after the command"
        time.sleep(2.0)
        assert power_calls(desk) == [("PowerOff", "False")], power_calls(desk)
        assert status(desk) == "none"

        # --stop cancels; a second --stop finds nothing to stop and is content.
        assert halvane(desk, "--in", "4s", "--action", "reboot").returncode == 0
        assert status(desk).startswith("countdown reboot 00:00:0")
        stop = halvane(desk, "--stop")
        assert stop.returncode == 0 and stop.stdout == "", (stop.returncode, stop.stderr)
        assert status(desk) == "none"
        assert halvane(desk, "--stop").returncode == 0
        time.sleep(5.0)
        assert power_calls(desk) == [("PowerOff", "False")], "a stopped countdown fired"

        # The other triggers.
        assert halvane(desk, "--when-idle", "7", "--below", "100", "--action",
                       "suspend").returncode == 0
        assert re.fullmatch(r"cpu-idle suspend 00:0[67]:\d\d", status(desk)), status(desk)
        target = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(time.time() + 3600))
        assert halvane(desk, "--at", target, "--action", "hibernate").returncode == 0
        # The date tab's Start ends no other trigger; the status names the one due first.
        assert re.fullmatch(r"cpu-idle suspend 00:0[67]:\d\d", status(desk)), status(desk)
        assert halvane(desk, "--stop").returncode == 0
        assert halvane(desk, "--at", target, "--action", "hibernate").returncode == 0
        assert re.fullmatch(r"date hibernate 0[01]:\d\d:\d\d", status(desk)), status(desk)
        assert halvane(desk, "--stop").returncode == 0
        end_program(desk)


def test_a_first_start_with_a_trigger_starts_armed(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        accessibility.start_bus(desk)
        start_and_settle(desk, "--in", "1h")
        assert re.fullmatch(r"countdown poweroff (01:00:00|00:59:5\d)", status(desk)), status(desk)
        window_counts(desk, "Power off in", r"00:59:5\d")
        desk.screenshot(desk.path("armed-at-start.png"), desk.wait_for_window(TITLE))
        # The countdown's Start saved its duration as the tab's Start does.
        assert b'"Hours"="01:00:00"' in registry(desk), registry(desk)

        # A later start with a trigger hands it to this one and ends.
        second = halvane(desk, "--in", "30m", "--action", "hibernate")
        assert second.returncode == 0, (second.returncode, second.stderr)
        assert re.fullmatch(r"countdown hibernate (00:30:00|00:29:5\d)", status(desk)), status(desk)
        assert desk.program.poll() is None
        assert len(desk.window_ids(TITLE)) == 1
        assert halvane(desk, "--stop").returncode == 0
        assert power_calls(desk) == []
        end_program(desk)


def test_busctl_and_gdbus_reach_the_same_interface(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        start_and_settle(desk)
        settings = registry(desk)
        monitor = desk.start_client("dbus-monitor", [
            "dbus-monitor", "--address", desk.env["DBUS_SESSION_BUS_ADDRESS"],
            "type='signal',path='/Halvane'"])
        desktop.wait_until(lambda: os.path.exists(desk.path("dbus-monitor.log")) and
                           "NameAcquired" in open(desk.path("dbus-monitor.log")).read(), 10,
                           "dbus-monitor to listen")

        def signals():
            with open(desk.path("dbus-monitor.log"), encoding="utf-8", errors="replace") as log:
                return log.read()

        # Refused calls answer an error that says why, and change nothing.
        for call, reason in ((["StartCountdown", "us", "90000", "poweroff"], "23:59:59"),
                             (["StartCountdown", "us", "5", "shutdown"], "Unknown action"),
                             (["StartAt", "xs", "1000", "poweroff"], "already passed"),
                             (["StartCpuIdle", "uus", "0", "10", "poweroff"], "out of range"),
                             (["RunNow", "s", "halt"], "Unknown action")):
            result = busctl(desk, "call", BUS_NAME, "/Halvane", INTERFACE, *call)
            assert result.returncode != 0 and reason in result.stderr, (call, result.stderr)
        assert status(desk) == "none"
        assert registry(desk) == settings, "refused calls changed the settings file"

        # busctl arms a countdown that the command line reads and the mock logind sees once.
        started = time.monotonic()
        result = busctl(desk, "call", BUS_NAME, "/Halvane", INTERFACE, "StartCountdown", "us",
                        "3", "poweroff")
        assert result.returncode == 0, result.stderr
        trigger = busctl(desk, "get-property", BUS_NAME, "/Halvane", INTERFACE, "Trigger")
        assert trigger.stdout.strip() == 's "countdown"', trigger.stdout
        assert re.fullmatch(r"countdown poweroff 00:00:0[0-3]", status(desk)), status(desk)
        desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 10, "the PowerOff call")
        assert 2.5 <= time.monotonic() - started <= 5.0
        desktop.wait_until(lambda: 'member=Fired' in signals(), 5, "the Fired signal")
        assert re.search(r'member=Fired\s+string "poweroff"', signals()), signals()
        assert "member=PropertiesChanged" in signals()
        assert 'string "SecondsLeft"' in signals()
        time.sleep(1.0)
        assert power_calls(desk) == [("PowerOff", "False")], power_calls(desk)

        # gdbus: the CPU timer, Stop with its signal, and an action at once.
        result = gdbus_call(desk, "StartCpuIdle", 5, 20, "suspend")
        assert result.returncode == 0, result.stderr
        assert re.fullmatch(r"cpu-idle suspend 00:0[56]:\d\d", status(desk)), status(desk)
        assert gdbus_call(desk, "Stop").returncode == 0
        assert status(desk) == "none"
        desktop.wait_until(lambda: "member=Stopped" in signals(), 5, "the Stopped signal")
        refused = gdbus_call(desk, "StartAt", 1000, "poweroff")
        assert refused.returncode != 0 and f"{INTERFACE}.Error.PastDate" in refused.stderr, \
            refused.stderr
        result = gdbus_call(desk, "RunNow", "hibernate")
        assert result.returncode == 0, result.stderr
        desktop.wait_until(lambda: desk.logind_calls("Hibernate"), 10, "the Hibernate call")
        assert power_calls(desk) == [("PowerOff", "False"), ("Hibernate", "False")], \
            power_calls(desk)
        monitor.terminate()
        end_program(desk)


def race(desk, count):
    """Starts `count` "halvane --in 10m" at once with no instance running; returns the one that
    became the running instance, the others' (exit status, stderr), and the seconds it took."""
    started = time.monotonic()
    runs = [subprocess.Popen([desk.binary, "--in", "10m"], env=desk.env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            for _ in range(count)]
    try:
        # The running instance stays; the others end once their request is carried out.
        desktop.wait_until(lambda: sum(run.poll() is not None for run in runs) == count - 1, 120,
                           f"{count - 1} of the {count} starts to end")
        took = time.monotonic() - started
        instance = next(run for run in runs if run.poll() is None)
        answers = [(run.returncode, run.communicate()[1]) for run in runs if run is not instance]
        runs.remove(instance)
        return instance, answers, took
    finally:
        for run in runs:
            if run.poll() is None:
                run.kill()
                run.wait(10)


def test_command_lines_racing_a_start_are_all_carried_out(args):
    """50 at once with no instance running (autostart at login and a script in the same second),
    a few rounds: one becomes the running instance, every other hands its request to it; none is
    lost or refused for a false reason (such as "runs without a D-Bus session bus")."""
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        desk.verify_private_buses()
        for round_number in range(ROUNDS):
            instance, answers, took = race(desk, 50)
            desk.program = instance
            try:
                refused = [answer for answer in answers if answer[0] != 0]
                assert refused == [], (round_number, refused)
                assert took < 90, f"round {round_number}: the 50 starts took {took:.1f} s"
                assert re.fullmatch(r"countdown poweroff (00:10:00|00:09:[0-5]\d)",
                                    status(desk)), status(desk)
                assert len(desk.window_ids(TITLE)) == 1
                assert power_calls(desk) == []
                print(f"round {round_number}: 50 racing starts settled in {took:.1f} s")
            finally:
                # Stopped first: a plan left counting at the end is named by the next start.
                subprocess.run([desk.binary, "--stop"], env=desk.env, timeout=30, check=False)
                end_program(desk)
            desktop.wait_until(lambda: not desk.name_has_owner(BUS_NAME, bus="session"), 10,
                               "the instance's name to go")


def test_without_a_session_bus_the_command_line_says_so(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        no_bus = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + desk.path("runtime", "absent.sock")}
        # Nothing runs: nothing is armed, and a trigger starts the program armed.
        assert status(desk, env=no_bus) == "none"
        desk.start_program("--in", "1h", extra_env=no_bus)
        desk.wait_for_window(TITLE)
        desktop.wait_until(lambda: os.path.exists(desk.path("runtime", "halvane.socket")), 10,
                           "the running instance's socket")
        for request in (["--status"], ["--stop"], ["--in", "5m"]):
            result = halvane(desk, *request, env=no_bus)
            assert result.returncode == 1, (request, result.returncode, result.stdout)
            assert "session bus" in result.stderr, (request, result.stderr)
        assert desk.program.poll() is None
        assert len(desk.window_ids(TITLE)) == 1
        assert power_calls(desk) == []
        end_program(desk)


if __name__ == "__main__":
    desktop.run_tests(test_command_line_drives_the_running_instance,
                      test_a_first_start_with_a_trigger_starts_armed,
                      test_busctl_and_gdbus_reach_the_same_interface,
                      test_command_lines_racing_a_start_are_all_carried_out,
                      test_without_a_session_bus_the_command_line_says_so)
