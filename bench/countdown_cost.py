"""What the program costs while it waits: CPU time, wake-ups and memory on a virtual desktop, idle
(the status bar ticking, nothing armed) and with a countdown running, the main window shown and
hidden. The accessibility bus stays off (a screen reader's user pays for it on top).

    /usr/bin/python3 bench/countdown_cost.py --binary build-bench/bin/halvane [--seconds 20] [--runs 3]

Prints (medians of the runs):
  idle_cpu_ms_per_min_shown, idle_cpu_ms_per_min_hidden      CPU time per minute, nothing armed
  idle_wakeups_per_min_shown, idle_wakeups_per_min_hidden    voluntary context switches per minute
  cpu_ms_per_min_shown, cpu_ms_per_min_hidden                CPU time per minute, counting down
  wakeups_per_min_shown, wakeups_per_min_hidden              the same, counting down
  peak_rss_mb                     the most memory resident so far, window shown, counting down
  opengl_libraries                OpenGL implementation libraries mapped: Mesa's, a driver, Qt's
                                  OpenGL integration for X11 (none is the aim; glvnd's dispatch
                                  libraries, which Qt's GUI library links, are listed apart)

CPU time is read from /proc/<pid>/task/*/schedstat (nanoseconds on the CPU, every thread), so
short windows still give exact figures. Nothing here is a test: it passes or fails nothing.
"""

import argparse
import os
import time

import bench_desktop as bench
import desktop


def one_run(binary, places, seconds):
    figures = {}

    def measure(pid, state):
        figures[f"cpu_ms_per_min_{state}"] = bench.per_minute(bench.cpu_ns, pid, seconds) / 1e6
        figures[f"wakeups_per_min_{state}"] = bench.per_minute(bench.voluntary_switches, pid,
                                                               seconds)

    with desktop.Desktop(binary) as desk:
        window = bench.start_program(desk, {"page": bench.COUNTDOWN_PAGE})
        pid = desk.program.pid
        time.sleep(3)  # past the Apply two seconds after the start
        measure(pid, "idle_shown")
        bench.click(desk, window, places["countdown_start"])  # an hour, as a fresh start has it
        time.sleep(2)
        measure(pid, "shown")
        figures["peak_rss_mb"] = bench.status_kb(pid, "VmHWM") / 1024.0
        figures["anonymous_mb"], figures["file_backed_mb"] = (
            kb / 1024.0 for kb in bench.resident_split_kb(pid))
        figures["gl_paths"], figures["gl_dispatch"] = bench.opengl_libraries(pid)
        desk.close_window_via_wm("Halvane")  # hides it; the countdown goes on
        desk.wait_for_window_gone("Halvane")
        time.sleep(1)
        measure(pid, "hidden")
        if bench.power_off_stamps(desk) or desk.logind_calls("PowerOff"):
            raise desktop.HarnessError("the countdown fired during the benchmark")

    # Idle in the tray, as a start at login with "Always start in system tray only." leaves it.
    with desktop.Desktop(binary) as desk:
        bench.store_settings(desk, {"CheckBox2": "-1"})
        desk.start_program()
        desktop.wait_until(lambda: desk.xdotool("search", "--classname", "halvane", check=False),
                           20, "the tray icon")
        time.sleep(3)
        measure(desk.program.pid, "idle_hidden")
    figures["opengl_libraries"] = float(len(figures["gl_paths"]))

    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seconds", type=float, default=20.0, help="length of each measurement")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    places = bench.probe_layout(args.binary)
    runs = [one_run(args.binary, places, args.seconds) for _ in range(args.runs)]

    def show(name, key, unit):
        bench.figure(name, bench.median(r[key] for r in runs), unit)

    show("idle_cpu_ms_per_min_shown", "cpu_ms_per_min_idle_shown", "ms")
    show("idle_cpu_ms_per_min_hidden", "cpu_ms_per_min_idle_hidden", "ms")
    show("idle_wakeups_per_min_shown", "wakeups_per_min_idle_shown", "wakeups")
    show("idle_wakeups_per_min_hidden", "wakeups_per_min_idle_hidden", "wakeups")
    show("cpu_ms_per_min_shown", "cpu_ms_per_min_shown", "ms")
    show("cpu_ms_per_min_hidden", "cpu_ms_per_min_hidden", "ms")
    show("wakeups_per_min_shown", "wakeups_per_min_shown", "wakeups")
    show("wakeups_per_min_hidden", "wakeups_per_min_hidden", "wakeups")
    show("peak_rss_mb", "peak_rss_mb", "MB")
    show("opengl_libraries", "opengl_libraries", "libraries")
    bench.note(f"resident now: {bench.median(r['anonymous_mb'] for r in runs):.1f} MB anonymous "
               f"(the program's own), {bench.median(r['file_backed_mb'] for r in runs):.1f} MB "
               "mapped from files (libraries, fonts)")
    for path in sorted({p for r in runs for p in r["gl_paths"]}):
        bench.note(f"OpenGL implementation mapped: {path}")
    dispatch = sorted({os.path.basename(p) for r in runs for p in r["gl_dispatch"]})
    bench.note(f"glvnd dispatch libraries mapped (linked by Qt GUI): {', '.join(dispatch) or 'none'}")


if __name__ == "__main__":
    main()
