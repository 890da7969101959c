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


def probe_layout(binary):
    """Where the controls the benchmarks click lie inside the main window, found by role and name
    on the accessibility bus in runs of their own. Returns a dict of (x, y) centres."""
    time_field, start = ("spin button", "Time"), ("push button", "Start")
    places = {}
    for tab, prefix in (("CountDown Timer", "countdown"), ("Timer of system time", "date")):
        with desktop.Desktop(binary) as desk:
            found = accessibility.locate(desk, tab, [time_field, start])
            for control, key in ((time_field, "time"), (start, "start")):
                x, y, width, height = found[control]
                places[f"{prefix}_{key}"] = (x + width // 2, y + height // 2)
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

def _per_thread(pid, file_name, read):
    """{thread id: value} over the threads of the process that can be read now."""
    values = {}
    for path in glob.glob(f"/proc/{pid}/task/*/{file_name}"):
        try:
            with open(path, encoding="ascii") as source:
                values[path.split("/")[-2]] = read(source)
        except (OSError, ValueError, IndexError, StopIteration):
            pass  # a thread that ended meanwhile
    return values


def cpu_ns(pid):
    """{thread: CPU time so far in nanoseconds} (exact, from schedstat)."""
    return _per_thread(pid, "schedstat", lambda f: int(f.read().split()[0]))


def voluntary_switches(pid):
    """{thread: times it went to sleep of its own accord so far}: the process's wake-ups."""
    return _per_thread(pid, "status", lambda f: int(next(
        line.split()[1] for line in f if line.startswith("voluntary_ctxt_switches:"))))


def threads(pid):
    """{thread: (name, CPU ns so far, voluntary switches so far)} of the threads that can be read
    now: what each thread of the process has cost."""
    def read(path):
        with open(path, encoding="ascii", errors="replace") as source:
            return source.read()

    found = {}
    for folder in glob.glob(f"/proc/{pid}/task/*"):
        try:
            name = read(f"{folder}/comm").strip()
            cpu = int(read(f"{folder}/schedstat").split()[0])
            switches = next(int(line.split()[1]) for line in read(f"{folder}/status").splitlines()
                            if line.startswith("voluntary_ctxt_switches:"))
        except (OSError, ValueError, IndexError, StopIteration):
            continue  # a thread that ended meanwhile
        found[folder.rsplit("/", 1)[1]] = (name, cpu, switches)
    return found


class Snapshot:
    """The threads of some processes at one moment, to be compared with a later snapshot."""

    def __init__(self, pids):
        self.moment = time.monotonic()
        self.processes = {pid: threads(pid) for pid in pids}

    def costs_since(self, earlier, pid):
        """(CPU ms per minute, wake-ups per minute, {thread name: wake-ups per minute}) of the
        process from `earlier` to this snapshot. A thread started meanwhile counts from zero; one
        that ended meanwhile is left out."""
        minutes = (self.moment - earlier.moment) / 60.0
        before = earlier.processes.get(pid, {})
        cpu = wakeups = 0
        by_name = {}
        for thread, (name, ns, switches) in self.processes.get(pid, {}).items():
            _, ns_before, switches_before = before.get(thread, (name, 0, 0))
            cpu += ns - ns_before
            wakeups += switches - switches_before
            by_name[name] = by_name.get(name, 0) + (switches - switches_before) / minutes
        return cpu / 1e6 / minutes, wakeups / minutes, by_name


def status_kb(pid, field):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise desktop.HarnessError(f"no {field} in /proc/{pid}/status")


def resident_split_kb(pid):
    """(anonymous, file-backed) resident kilobytes: the program's own memory, and the pages of
    libraries and fonts it maps (shared with every other program that maps them)."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup", encoding="ascii") as rollup:
        for line in rollup:
            key, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                values[key] = int(rest.split()[0])
    anonymous = values.get("Anonymous", 0)
    return anonymous, values.get("Rss", 0) - anonymous


# glvnd's dispatch libraries, which Debian's Qt GUI library links: mapped in every Qt program,
# they load no OpenGL implementation by themselves.
GL_DISPATCH = ("libGLdispatch.so", "libGLX.so", "libEGL.so", "libOpenGL.so")


def opengl_libraries(pid):
    """The OpenGL stack the process has mapped, as (implementation, dispatch): the first lists an
    implementation (libGLX_mesa, libEGL_mesa, Mesa's drivers, Qt's X11 OpenGL integration, ...),
    the second glvnd's dispatch libraries."""
    implementation, dispatch = set(), set()
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        for line in maps:
            fields = line.split()
            path = fields[5] if len(fields) >= 6 else ""
            name = os.path.basename(path)
            if name.startswith(GL_DISPATCH):
                dispatch.add(path)
            elif (name.startswith(("libGL", "libEGL", "libOpenGL", "libgbm", "libglapi",
                                   "libgallium", "libLLVM", "libvulkan")) or "/dri/" in path or
                  "xcbglintegrations" in path or "_dri.so" in name):
                implementation.add(path)
    return sorted(implementation), sorted(dispatch)


def per_minute(amount_reader, pid, seconds):
    """How much a per-thread amount (CPU ns, switches) grows per minute, measured over `seconds`:
    threads started meanwhile count from zero; a thread that ended meanwhile is left out (Qt's
    pool threads end after a while of doing nothing)."""
    return costs_per_minute([pid], seconds, (amount_reader,))[0][0]


def costs_per_minute(pids, seconds, readers=None):
    """[(CPU ms per minute, wake-ups per minute)] of each process, all measured over the same
    `seconds`, so that processes running side by side meet the same machine."""
    readers = readers or (cpu_ns, voluntary_switches)
    before, start = [[read(pid) for read in readers] for pid in pids], time.monotonic()
    time.sleep(seconds)
    after, elapsed = [[read(pid) for read in readers] for pid in pids], time.monotonic() - start
    results = []
    for old, new in zip(before, after):
        grown = [sum(value - was.get(thread, 0) for thread, value in now.items())
                 for was, now in zip(old, new)]
        results.append(tuple(amount * 60.0 / elapsed for amount in grown))
    if readers == (cpu_ns, voluntary_switches):
        results = [(cpu / 1e6, wakeups) for cpu, wakeups in results]
    return results


class TickReference:
    """A Qt program that does nothing but wake once a second (bench/tick_reference), run beside
    the program being measured: on a virtual machine a wake-up's cost swings with what the host
    does, and this says what it was during the same seconds. With `desk`, the reference is a
    window on that desktop whose status-bar label shows the time each second (`--clock`)."""

    def __init__(self, binary, desk=None):
        self.path = os.path.join(os.path.dirname(binary), "tick_reference")
        self.desk = desk

    def __enter__(self):
        if self.desk is None:
            argv, env = [self.path], dict(os.environ, QT_QPA_PLATFORM="offscreen")
        else:
            argv, env = [self.path, "--clock"], dict(self.desk.env)
            env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, env=env)
        return self

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait()
        return False


def ceil_second(value):
    return float(math.ceil(value))
