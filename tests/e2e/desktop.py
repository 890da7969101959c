"""A throw-away desktop for end-to-end tests of Halvane.

Standard library only; run with /usr/bin/python3 (the mock logind needs Debian's python3-dbusmock).

    with Desktop(binary) as desk:          # Xvfb + openbox + trayer + private buses + mock logind
        desk.start_program()
        win = desk.wait_for_window("Halvane")
        desk.screenshot(desk.path("main.png"), win)
        desk.close_window_via_wm("Halvane")
        desk.send_signal(signal.SIGTERM)
        assert desk.wait_exit() == 0
        desk.logind_calls("PowerOff")      # [LogindCall(method='PowerOff', args='False'), ...]

Everything lives in one temporary folder: HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, the bus sockets,
the logs. The program's buses are private dbus-daemons in that folder, and the program is only
started after DBUS_SYSTEM_BUS_ADDRESS has been checked to point there, so nothing the program does
can reach the logind or the session manager of the machine the tests run on.

Cleanup ends only the processes this harness started (terminate, then kill after a timeout). If
the harness itself dies, the kernel sends each of them SIGTERM (PR_SET_PDEATHSIG).
"""

import argparse
import collections
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

SYSTEM_PYTHON = "/usr/bin/python3"
LOGIND = "org.freedesktop.login1"
SCREEN = "1280x800x24"

# The session services a test may ask its session bus to start on demand come from here.
SERVICE_FILES = "/usr/share/dbus-1/services"
# The variable every process of one desktop carries (its folder).
MARKER = "HALVANE_TEST_DESKTOP"

LogindCall = collections.namedtuple("LogindCall", "time method args")


class HarnessError(RuntimeError):
    """The desktop could not be set up or an expectation timed out."""


def parse_args(argv=None):
    """The command line every end-to-end test takes: --binary <path to build/bin/halvane>."""
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True, help="path to the halvane program")
    parser.add_argument("--keep", action="store_true",
                        help="keep the temporary folder (logs, screenshots) even on success")
    return parser.parse_args(argv)


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls predicate() until it returns something true; returns that, or raises HarnessError."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise HarnessError(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def _die_with_parent():
    # Runs in the child between fork and exec: SIGTERM when the harness goes away.
    PR_SET_PDEATHSIG = 1
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    except (OSError, AttributeError):
        pass


_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <!-- A private bus for one test: only the services the test provides can be activated (none
       unless it names them), so nothing of the machine's desktop is started behind the
       harness's back. -->
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>{servicedir}
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Desktop:
    """Xvfb, openbox, trayer, a private system and session bus and (optionally) a mock logind.

    binary: the program under test; logind: start the mock logind on the system bus;
    logind_parameters: dbusmock template parameters (for example {"CanPowerOff": "no"});
    keep: keep the temporary folder afterwards (it is always kept when the block fails);
    x: start Xvfb, openbox and trayer (a test of a Wayland compositor starts its own display);
    tray: start trayer (without it the X display has no notification area);
    services: D-Bus services (their names, as in /usr/share/dbus-1/services) that the session bus
    may start on demand: copies of their service files in a folder of the test's own.
    """

    def __init__(self, binary=None, logind=True, logind_parameters=None, keep=False,
                 screen=SCREEN, x=True, services=(), tray=True):
        self.binary = os.path.abspath(binary) if binary else None
        self.with_logind = logind
        self.logind_parameters = logind_parameters or {}
        self.keep = keep
        self.screen = screen
        self.with_x = x
        self.with_tray = tray
        self.services = tuple(services)
        self.root = None
        self.env = None
        self.display = None
        self.program = None
        self._children = []  # (name, Popen) in start order
        self._logs = {}
        self.startup_seconds = None

    # ------------------------------------------------------------------ set-up and clean-up

    def __enter__(self):
        started = time.monotonic()
        self.root = tempfile.mkdtemp(prefix="halvane-e2e-")
        self._previous_sigterm = signal.getsignal(signal.SIGTERM)
        # ctest's timeout sends SIGTERM: turn it into an exception so that cleanup runs.
        signal.signal(signal.SIGTERM, _raise_system_exit)
        try:
            self._make_environment()
            if self.with_x:
                self._start_x()
            self._start_buses()
            if self.with_logind:
                self._start_logind()
        except BaseException:
            self._report_failure()
            self._cleanup(keep=True)
            raise
        self.startup_seconds = time.monotonic() - started
        return self

    def __exit__(self, exc_type, exc, tb):
        failed = exc_type is not None
        if failed:
            self._report_failure()
        self._cleanup(keep=failed or self.keep)
        signal.signal(signal.SIGTERM, self._previous_sigterm)
        return False

    def path(self, *parts):
        """A path inside the temporary folder."""
        return os.path.join(self.root, *parts)

    def _make_environment(self):
        env = dict(os.environ)
        for name in ("DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "XDG_SESSION_ID", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                     "SESSION_MANAGER", "DESKTOP_SESSION", "QT_QPA_PLATFORM", "XAUTHORITY"):
            env.pop(name, None)
        # English whatever the machine's language: the tests read the English captions. A test
        # of another language sets LANG for the program (nothing else here overrides it).
        for name in [name for name in env if name.startswith("LC_")] + ["LANGUAGE"]:
            env.pop(name, None)
        for folder in ("home", "config", "runtime", "cache", "data"):
            os.makedirs(self.path(folder), mode=0o700)
        env.update({
            "HOME": self.path("home"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_RUNTIME_DIR": self.path("runtime"),
            "XDG_CACHE_HOME": self.path("cache"),
            "XDG_DATA_HOME": self.path("data"),
            "TMPDIR": self.path("runtime"),
            "QT_QPA_PLATFORM": "xcb",
            "NO_AT_BRIDGE": "1",
            "LANG": "C.UTF-8",
            # Inherited by everything started here, also by what a bus starts on demand: how
            # the clean-up finds what outlived its parent (see _end_strays).
            MARKER: self.root,
        })
        self.env = env

    def _spawn(self, name, argv, env=None, stdout=None, stdin=subprocess.DEVNULL):
        log_path = self.path(f"{name}.log")
        log = open(log_path, "ab")
        self._logs[name] = log_path
        try:
            process = subprocess.Popen(
                argv, env=env or self.env, cwd=self.path("home"), stdin=stdin,
                stdout=stdout if stdout is not None else log, stderr=log,
                preexec_fn=_die_with_parent)
        except FileNotFoundError as error:
            log.close()
            raise HarnessError(f"cannot start {name}: {error}") from error
        log.close()
        self._children.append((name, process))
        return process

    def _check_alive(self, name, process):
        if process.poll() is not None:
            raise HarnessError(f"{name} exited with {process.returncode}; see "
                               f"{self._logs.get(name)}:\n{self._tail(name)}")

    def _display_answers(self):
        return self._run(["xdotool", "getdisplaygeometry"], check=False).returncode == 0

    def _start_xvfb(self):
        """Starts Xvfb on a display it picks; sets self.display; returns its Popen."""
        read_end, write_end = os.pipe()
        try:
            xvfb = subprocess.Popen(
                # -noreset: the server must not restart when its first client leaves.
                ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                 "-screen", "0", self.screen],
                env=self.env, cwd=self.path("home"), stdin=subprocess.DEVNULL,
                stdout=open(self.path("xvfb.log"), "ab"), stderr=subprocess.STDOUT,
                pass_fds=(write_end,), preexec_fn=_die_with_parent)
        except FileNotFoundError as error:
            os.close(read_end)
            os.close(write_end)
            raise HarnessError(f"cannot start Xvfb: {error}") from error
        self._logs["xvfb"] = self.path("xvfb.log")
        self._children.append(("xvfb", xvfb))
        os.close(write_end)
        # Xvfb picks a free display and writes its number once it accepts connections.
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            self._check_alive("xvfb", xvfb)
            raise HarnessError("Xvfb did not report a display")
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        return xvfb

    def _start_x(self):
        # Another test suite on the same machine may start an X server at the same moment and
        # take the display Xvfb chose: a display where the window manager cannot start is given
        # up for another.
        for attempt in range(3):
            xvfb = self._start_xvfb()
            openbox = None
            try:
                wait_until(lambda: self._check_alive("xvfb", xvfb) or self._display_answers(),
                           10, "the X server to take clients")
                openbox = self._spawn("openbox", ["openbox", "--sm-disable"])
                wait_until(lambda: self._check_alive("openbox", openbox) or
                           "Openbox" in self._run(["wmctrl", "-m"], check=False).stdout,
                           10, "openbox to manage the screen")
                break
            except HarnessError as error:
                if attempt == 2:
                    raise
                print(f"[desktop] display {self.display} failed ({error}); another one",
                      file=sys.stderr)
                for process in (openbox, xvfb):
                    if process is not None:
                        _end(process)
                self._children = [(n, p) for n, p in self._children if p not in (openbox, xvfb)]

        if self.with_tray:
            self._start_tray()

    def _start_tray(self):
        trayer = self._spawn("trayer", ["trayer", "--edge", "bottom", "--align", "right",
                                        "--SetDockType", "true"])
        wait_until(lambda: self._check_alive("trayer", trayer) or
                   self._run(["xdotool", "search", "--classname", "trayer"],
                             check=False).stdout.strip(),
                   10, "trayer's window")

    def restart_tray(self):
        """Ends the notification area (trayer) and starts a new one, as a desktop's panel
        restarts after a crash or an update."""
        for name, process in list(self._children):
            if name == "trayer":
                _end(process)
                self._children.remove((name, process))
        wait_until(lambda: not self._run(["xdotool", "search", "--classname", "trayer"],
                                         check=False).stdout.strip(),
                   10, "trayer's window to go")
        self._start_tray()

    def _service_folder(self):
        """A folder with copies of the service files of self.services only."""
        folder = self.path("dbus-services")
        os.makedirs(folder, exist_ok=True)
        for name in self.services:
            source = os.path.join(SERVICE_FILES, name + ".service")
            if not os.path.exists(source):
                raise HarnessError(f"the D-Bus service {name} is not installed ({source})")
            shutil.copy(source, folder)
        return folder

    def _start_bus(self, name):
        socket = self.path("runtime", f"{name}.sock")
        config = self.path(f"{name}-bus.conf")
        servicedir = ""
        if name == "session" and self.services:
            servicedir = f"\n  <servicedir>{self._service_folder()}</servicedir>"
        with open(config, "w", encoding="utf-8") as out:
            out.write(_BUS_CONFIG.format(socket=socket, servicedir=servicedir))
        read_end, write_end = os.pipe()
        bus = self._spawn(f"{name}-bus", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                          "--print-address=1"],
                          stdout=write_end)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as printed:
            address = printed.readline().decode().strip()
        if not address:
            self._check_alive(f"{name}-bus", bus)
            raise HarnessError(f"the {name} dbus-daemon printed no address")
        return address

    def _start_buses(self):
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._start_bus("system")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus("session")
        self.verify_private_buses()

    def verify_private_buses(self):
        """Raises unless both bus addresses the program will get point into the temporary folder."""
        inside = "unix:path=" + self.root + os.sep
        for name in ("DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
            value = self.env.get(name, "")
            if not value.startswith(inside):
                raise HarnessError(f"{name}={value!r} does not point into {self.root}: "
                                   "refusing to start anything that could reach a real logind")

    def name_has_owner(self, name, bus="system"):
        address = self.env["DBUS_SYSTEM_BUS_ADDRESS" if bus == "system"
                           else "DBUS_SESSION_BUS_ADDRESS"]
        result = self._run(["dbus-send", f"--bus={address}", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", f"string:{name}"], check=False)
        return "boolean true" in result.stdout

    def _start_logind(self):
        argv = [SYSTEM_PYTHON, "-m", "dbusmock", "--system", "--template", "logind",
                "--logfile", self.path("logind-calls.log")]
        if self.logind_parameters:
            import json
            argv += ["--parameters", json.dumps(self.logind_parameters)]
        logind = self._spawn("logind", argv)
        wait_until(lambda: self._check_alive("logind", logind) or self.name_has_owner(LOGIND),
                   15, "the mock logind to own org.freedesktop.login1")

    def set_activation_environment(self, **variables):
        """Variables that the services the session bus starts on demand get (a compositor's
        WAYLAND_DISPLAY, the desktop's name)."""
        address = self.env["DBUS_SESSION_BUS_ADDRESS"]
        pairs = ",".join(f"{k},{v}" for k, v in variables.items())
        self._run(["dbus-send", f"--bus={address}", "--print-reply",
                   "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.UpdateActivationEnvironment",
                   f"dict:string:string:{pairs}"])

    def strays(self):
        """Processes that this desktop's children started and that are still there: every
        process whose environment carries this desktop's marker, but none of self._children."""
        own = {process.pid for _, process in self._children}
        found = []
        marker = f"{MARKER}={self.root}".encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) in own or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker not in environ.read().split(b"\0"):
                        continue
                with open(f"/proc/{entry}/comm", encoding="utf-8") as comm:
                    found.append((int(entry), comm.read().strip()))
            except OSError:
                continue
        return found

    def _end_strays(self):
        # What a bus started on demand, or a program left behind, ends with the desktop.
        strays = self.strays()
        for pid, _ in strays:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while strays and time.monotonic() < deadline:
            strays = [s for s in strays if os.path.exists(f"/proc/{s[0]}")]
            time.sleep(0.05)
        for pid, _ in strays:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def _cleanup(self, keep):
        for name, process in reversed(self._children):
            _end(process)
        self._children.clear()
        if self.root:
            self._end_strays()
        if self.root and not keep:
            shutil.rmtree(self.root, ignore_errors=True)
        elif self.root:
            print(f"[desktop] kept {self.root} (logs, screenshots)", file=sys.stderr)

    # ------------------------------------------------------------------ the program

    def start_program(self, *args, extra_env=None):
        """Starts the program under test; returns its Popen."""
        env = dict(self.env)
        env.update(extra_env or {})
        # Checked again right before the start: the one thing that must never go wrong.
        for name in ("DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
            if not env.get(name, "").startswith("unix:path=" + self.root + os.sep):
                raise HarnessError(f"{name}={env.get(name)!r} does not point into {self.root}: "
                                   "refusing to start the program")
        if not self.binary:
            raise HarnessError("no --binary given")
        if not os.access(self.binary, os.X_OK):
            raise HarnessError(f"{self.binary} is not an executable program")
        self.program = self._spawn("program", [self.binary, *args], env=env)
        return self.program

    def start_client(self, name, argv, pipes=False):
        """Starts some other client on this desktop (for example xmessage); returns its Popen.
        With pipes, its stdin and stdout are pipes to this process (stderr goes to its log)."""
        if pipes:
            return self._spawn(name, argv, stdout=subprocess.PIPE, stdin=subprocess.PIPE)
        return self._spawn(name, argv)

    def send_signal(self, signum, process=None):
        process = process or self.program
        if process.poll() is None:
            process.send_signal(signum)

    def wait_exit(self, timeout=10, process=None):
        """The exit code (negative: the signal that ended it); raises if it does not end."""
        process = process or self.program
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired as error:
            raise HarnessError(f"the process did not end within {timeout} s") from error

    def program_output(self):
        return self._tail("program", lines=200)

    # ------------------------------------------------------------------ windows

    def _run(self, argv, check=True, timeout=15):
        try:
            result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=timeout)
        except FileNotFoundError as error:
            raise HarnessError(f"{argv[0]} is not installed") from error
        if check and result.returncode != 0:
            raise HarnessError(f"{' '.join(argv)} failed ({result.returncode}): "
                               f"{result.stderr.strip()}")
        return result

    def xdotool(self, *args, check=True):
        return self._run(["xdotool", *map(str, args)], check=check).stdout

    def managed_windows(self):
        """The ids of the windows the window manager manages (a tray icon is not one)."""
        listed = self._run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False).stdout
        return {int(w, 16) for w in re.findall(r"0x[0-9a-f]+", listed)}

    def window_ids(self, title, visible_only=True):
        """Ids of the windows whose title is exactly `title`; visible ones: those shown on the
        screen as windows of their own (not, say, a tray icon bearing the program's name)."""
        argv = ["xdotool", "search"]
        if visible_only:
            argv.append("--onlyvisible")
        # A title beyond ASCII (a translated one) may reach xdotool's search in another encoding
        # (WM_NAME as compound text): its other letters are matched as anything, and the name
        # is then compared exactly.
        pattern = "^" + "".join(
            "\\" + c if c in ".^$*+?()[]{}|\\" else c if ord(c) < 128 else ".*"
            for c in title) + "$"
        argv += ["--name", pattern]
        result = self._run(argv, check=False)
        found = [int(line) for line in result.stdout.split()]
        if not title.isascii():
            found = [w for w in found
                     if self.xdotool("getwindowname", w, check=False).rstrip("\n") == title]
        if visible_only:
            managed = self.managed_windows()
            found = [w for w in found if w in managed]
        return found

    def wait_for_window(self, title, timeout=20):
        """Waits until a visible window titled `title` exists; returns its id."""
        try:
            return wait_until(lambda: self.window_ids(title), timeout,
                              f"a visible window titled {title!r}")[0]
        except HarnessError:
            if self.program is not None and self.program.poll() is not None:
                raise HarnessError(f"the program exited ({self.program.returncode}) before "
                                   f"showing {title!r}:\n{self.program_output()}") from None
            raise

    def wait_for_window_gone(self, title, timeout=10):
        wait_until(lambda: not self.window_ids(title), timeout,
                   f"no visible window titled {title!r}")

    def window_geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def list_windows(self):
        return self._run(["wmctrl", "-l", "-p"], check=False).stdout

    def close_window_via_wm(self, title):
        """Asks the window manager to close the window titled exactly `title` (a user's close)."""
        self._run(["wmctrl", "-F", "-c", title])

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window, check=False)

    def click(self, window, x, y, button=1):
        """Clicks at (x, y) relative to the window's top-left corner."""
        self.xdotool("mousemove", "--window", window, x, y)
        self.xdotool("click", button)

    def key(self, *keys, window=None):
        args = ["key", "--clearmodifiers"]
        if window is not None:
            args += ["--window", window]
        self.xdotool(*args, *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", 30, text)

    def screenshot(self, path, window="root"):
        """Saves a PNG of the screen (or of one window id) with ImageMagick's import."""
        self._run(["import", "-window", str(window), path])
        return path

    # ------------------------------------------------------------------ the mock logind

    def logind_calls(self, method=None):
        """The calls the mock logind received, from its log: LogindCall(time, method, args)."""
        calls = []
        try:
            with open(self.path("logind-calls.log"), encoding="utf-8") as log:
                for line in log:
                    stamp, _, rest = line.rstrip("\n").partition(" ")
                    name, _, args = rest.partition(" ")
                    if method is None or name == method:
                        calls.append(LogindCall(float(stamp), name, args))
        except FileNotFoundError:
            pass
        return calls

    # ------------------------------------------------------------------ diagnostics

    def _tail(self, name, lines=40):
        path = self._logs.get(name)
        if not path or not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as log:
            return "".join(log.readlines()[-lines:])

    def _report_failure(self):
        out = sys.stderr
        print(f"[desktop] ---- diagnostics (folder {self.root}, display {self.display})", file=out)
        for name, process in self._children:
            state = "running" if process.poll() is None else f"exited {process.returncode}"
            print(f"[desktop] {name} (pid {process.pid}): {state}", file=out)
        if self.display:
            print("[desktop] windows:\n" + self.list_windows(), file=out)
            try:
                shot = self.screenshot(self.path("failure.png"))
                print(f"[desktop] screenshot: {shot}", file=out)
            except HarnessError as error:
                print(f"[desktop] no screenshot: {error}", file=out)
        for name in ("program", "logind", "openbox", "trayer", "xvfb"):
            tail = self._tail(name)
            if tail.strip():
                print(f"[desktop] ---- {name} log:\n{tail}", file=out)
        calls = self.logind_calls() if self.root else []
        print(f"[desktop] mock logind calls: {[(c.method, c.args) for c in calls]}", file=out)


def _raise_system_exit(signum, _frame):
    raise SystemExit(128 + signum)


def _end(process, timeout=5):
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout)


def run_tests(*tests):
    """Runs test functions (each takes the parsed arguments), prints a line per test, exits 1 if
    any failed."""
    args = parse_args()
    failed = 0
    for test in tests:
        started = time.monotonic()
        try:
            test(args)
        except Exception:  # noqa: BLE001 - every failure is reported the same way
            failed += 1
            traceback.print_exc()
            print(f"FAIL {test.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
        else:
            print(f"PASS {test.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
    sys.exit(1 if failed else 0)
