"""What the benchmarks share: the virtual desktop of the end-to-end tests, stored settings, the
places of the controls, the moment of a power call on the monotonic clock, busy cores, and the
program's CPU time, wake-ups and memory read from /proc.

The accessibility bus costs the program CPU time (every changed text is announced on it), so the
measured runs keep it off: one extra start with it on finds where the controls are (by role and
name, as the end-to-end tests find them), and the measured runs click those places.
"""

import glob
import math
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import accessibility  # noqa: E402
import desktop  # noqa: E402

OPTIONS = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri\options"
PRODUCT = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri"
LOGIND_MANAGER = "org.freedesktop.login1.Manager"

COUNTDOWN_PAGE = "0"
DATE_PAGE = "1"


def figure(name, value, unit):
    """Prints one figure as `name: value unit`."""
    print(f"{name}: {value:.1f} {unit}", flush=True)


def note(text):
    """Prints a line that is not a figure."""
    print(f"# {text}", flush=True)


def median(values):
    return statistics.median(values)


def store_settings(desk, options):
    """Writes the program's settings before its start: `options` in the options key, and the
    first-run marker, so that the start is an ordinary one that shows the main window."""
    folder = desk.path("config", "halvane")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    lines = ["Windows Registry Editor Version 5.00", "", f"[{OPTIONS}]"]
    lines += [f'"{name}"="{text}"' for name, text in options.items()]
    lines += ["", f"[{PRODUCT}]", '"fistrun"="123"', ""]
    path = os.path.join(folder, "registry.reg")
    with open(path, "w", encoding="utf-8") as reg:
        reg.write("\n".join(lines))
    os.chmod(path, 0o600)


def start_program(desk, options, extra_env=None):
    """Stores the settings, starts the program and waits for its main window; returns its id."""
    store_settings(desk, options)
    desk.start_program(extra_env=extra_env)
    return desk.wait_for_window("Halvane")


def run(desk, argv):
    """Runs a command on the desktop; returns its output, or raises when it fails."""
    result = subprocess.run(argv, env=desk.env, stdin=subprocess.DEVNULL, capture_output=True,
                            text=True, timeout=30)
    if result.returncode != 0:
        raise desktop.HarnessError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
    return result.stdout


def window_origin(desk, window):
    """The top-left corner of a window's inside on the screen (xwininfo's absolute corner, the
    same origin as the accessibility bus's screen coordinates)."""
    values = {}
    for line in run(desk, ["xwininfo", "-id", str(window)]).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])


def probe_layout(binary):
    """Where the controls the benchmarks click lie inside the main window: a start with the
    accessibility bus on, asked for each control by role and name. Returns a dict of (x, y)."""
    places = {}
    with desktop.Desktop(binary) as desk:
        accessibility.start_bus(desk)
        window = start_program(desk, {"page": COUNTDOWN_PAGE}, accessibility.PROGRAM_ENV)
        left, top = window_origin(desk, window)

        def inside(role, name):
            x, y = accessibility.run(desk, "centre", role, name)
            return x - left, y - top

        places["countdown_time"] = inside("spin button", "Time")
        places["countdown_start"] = inside("push button", "Start")
        accessibility.run(desk, "press", "page tab", "Timer of system time")
        places["date_time"] = inside("spin button", "Time")
        places["date_start"] = inside("push button", "Start")
    return places


def click(desk, window, place):
    """Presses and releases the left button at a place inside the window; returns the moment of
    the release (a button acts on its release) on the monotonic clock."""
    desk.xdotool("mousemove", "--window", window, *place)
    desk.xdotool("mousedown", 1)
    desk.xdotool("mouseup", 1)
    return time.monotonic()


def type_time(desk, window, place, clock_text):
    """Clicks into a time field and types "HH:MM:SS" over it from its first section on."""
    click(desk, window, place)
    desk.key("Home", "shift+Right", "shift+Right")  # the hours, selected: typing replaces them
    desk.type_text(clock_text.replace(":", ""))  # a full section moves on to the next


def stamp_power_offs(desk):
    """Makes the mock logind note the monotonic clock at every PowerOff call, in a file that
    power_off_stamps reads."""
    path = desk.path("power-off-stamps")
    code = f"open({path!r}, 'a').write('%.6f\\n' % time.monotonic())"
    address = desk.env["DBUS_SYSTEM_BUS_ADDRESS"]
    run(desk, ["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.login1",
               "/org/freedesktop/login1", "org.freedesktop.DBus.Mock.AddMethod",
               f"string:{LOGIND_MANAGER}", "string:PowerOff", "string:b", "string:",
               f"string:{code}"])


def power_off_stamps(desk):
    try:
        with open(desk.path("power-off-stamps"), encoding="ascii") as stamps:
            return [float(line) for line in stamps if line.strip()]
    except FileNotFoundError:
        return []


class BusyCores:
    """Keeps every core busy (one spinning process per core) while the block runs."""

    def __enter__(self):
        self.spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                          stdin=subprocess.DEVNULL)
                         for _ in range(os.cpu_count() or 1)]
        return self

    def __exit__(self, *exc):
        for spinner in self.spinners:
            spinner.kill()
            spinner.wait()
        return False


# ---------------------------------------------------------------------------------------- /proc

def cpu_ns(pid):
    """CPU time of every thread of the process so far, in nanoseconds (exact, from schedstat)."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path, encoding="ascii") as stat:
                total += int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def voluntary_switches(pid):
    """Times the threads of the process went to sleep of their own accord: its wake-ups."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(path, encoding="ascii") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except (OSError, ValueError, IndexError):
            pass
    return total


def status_kb(pid, field):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise desktop.HarnessError(f"no {field} in /proc/{pid}/status")


def opengl_libraries(pid):
    """The OpenGL, EGL and GLX libraries and Mesa drivers the process has mapped."""
    found = set()
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        for line in maps:
            path = line.split()[-1] if len(line.split()) >= 6 else ""
            name = os.path.basename(path)
            if (name.startswith(("libGL", "libEGL", "libOpenGL", "libgbm", "libglapi")) or
                    "/dri/" in path or "glx-integration" in name or "egl-integration" in name):
                found.add(path)
    return sorted(found)


def per_minute(amount_reader, pid, seconds):
    """How much of a growing amount (CPU ns, switches) the process adds per minute, measured over
    `seconds`."""
    before, start = amount_reader(pid), time.monotonic()
    time.sleep(seconds)
    after, elapsed = amount_reader(pid), time.monotonic() - start
    return (after - before) * 60.0 / elapsed


def ceil_second(value):
    return float(math.ceil(value))
