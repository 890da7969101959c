"""What the program costs while it waits: CPU time, wake-ups and memory on a virtual desktop, idle
(the status bar ticking, nothing armed) and with a countdown running, the main window shown and
hidden. The accessibility bus stays off (a screen reader's user pays for it on top).

    /usr/bin/python3 bench/countdown_cost.py --binary build-bench/bin/halvane [--seconds 20] [--runs 3]

Prints (medians of the runs; without a suffix the main window is shown, "_hidden": it is not):
  idle_cpu_ms_per_min, idle_cpu_ms_per_min_hidden      CPU time per minute, nothing armed
  idle_wakeups_per_min, idle_wakeups_per_min_hidden    voluntary context switches per minute
  cpu_ms_per_min, cpu_ms_per_min_hidden                CPU time per minute, counting down
  wakeups_per_min, wakeups_per_min_hidden              the same, counting down
  reference_cpu_ms_per_min, reference_wakeups_per_min  a Qt program that only wakes once a second
                                  (bench/tick_reference), measured beside the program during the
                                  same seconds: what a wake-up costs on this machine just then
  reference_clock_cpu_ms_per_min  with the main window shown, beside it a Qt window whose one
                                  status-bar label shows the time each second (tick_reference
                                  --clock): what a widget program's clock costs to repaint here
  peak_rss_mb                     the most memory resident so far, window shown, counting down
  reference_clock_rss_mb          the same for the clock reference window: what Qt's widgets take
  anonymous_mb, file_backed_mb    of the memory resident then, the program's own, and the pages
                                  of libraries and fonts it maps (shared with other programs)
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

    def measure(pid, state, desk=None):
        with bench.TickReference(binary) as reference:
            pids = [pid, reference.process.pid]
            clock = bench.TickReference(binary, desk) if desk else None
            if clock:
                clock.__enter__()
                pids.append(clock.process.pid)
            try:
                time.sleep(1)
                costs = bench.costs_per_minute(pids, seconds)
                if clock:
                    figures["reference_clock_rss_mb"] = bench.status_kb(clock.process.pid,
                                                                        "VmHWM") / 1024.0
            finally:
                if clock:
                    clock.__exit__(None, None, None)
        (cpu, wakeups), (ref_cpu, ref_wakeups) = costs[0], costs[1]
        figures[f"cpu_{state}"], figures[f"wakeups_{state}"] = cpu, wakeups
        figures[f"reference_cpu_{state}"], figures[f"reference_wakeups_{state}"] = (ref_cpu,
                                                                                    ref_wakeups)
        if clock:
            figures[f"reference_clock_cpu_{state}"] = costs[2][0]

    with desktop.Desktop(binary) as desk:
        window = bench.start_program(desk, {"page": bench.COUNTDOWN_PAGE})
        pid = desk.program.pid
        time.sleep(3)  # past the Apply two seconds after the start
        measure(pid, "idle_shown", desk)
        bench.click(desk, window, places["countdown_start"])  # an hour, as a fresh start has it
        time.sleep(2)
        measure(pid, "shown", desk)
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
    parser.add_argument("--seconds", type=float, default=30.0, help="length of each measurement")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    places = bench.probe_layout(args.binary)
    runs = [one_run(args.binary, places, args.seconds) for _ in range(args.runs)]

    def value(key):
        return bench.median(r[key] for r in runs)

    def show(name, key, unit):
        bench.figure(name, value(key), unit)

    states = ("idle_shown", "idle_hidden", "shown", "hidden")
    show("idle_cpu_ms_per_min", "cpu_idle_shown", "ms")
    show("idle_cpu_ms_per_min_hidden", "cpu_idle_hidden", "ms")
    show("idle_wakeups_per_min", "wakeups_idle_shown", "wakeups")
    show("idle_wakeups_per_min_hidden", "wakeups_idle_hidden", "wakeups")
    show("cpu_ms_per_min", "cpu_shown", "ms")
    show("cpu_ms_per_min_hidden", "cpu_hidden", "ms")
    show("wakeups_per_min", "wakeups_shown", "wakeups")
    show("wakeups_per_min_hidden", "wakeups_hidden", "wakeups")
    bench.figure("reference_cpu_ms_per_min",
                 bench.median(r[f"reference_cpu_{state}"] for r in runs for state in states), "ms")
    bench.figure("reference_wakeups_per_min",
                 bench.median(r[f"reference_wakeups_{state}"] for r in runs for state in states),
                 "wakeups")
    bench.figure("reference_clock_cpu_ms_per_min",
                 bench.median(r[f"reference_clock_cpu_{state}"] for r in runs
                              for state in ("idle_shown", "shown")), "ms")
    for state in states:
        bench.note(f"{state}: program " +
                   ", ".join(f"{r[f'cpu_{state}']:.1f}" for r in runs) + " ms; beside it the "
                   "one-second reference " +
                   ", ".join(f"{r[f'reference_cpu_{state}']:.1f}" for r in runs) + " ms per minute")
    show("peak_rss_mb", "peak_rss_mb", "MB")
    show("reference_clock_rss_mb", "reference_clock_rss_mb", "MB")
    show("anonymous_mb", "anonymous_mb", "MB")
    show("file_backed_mb", "file_backed_mb", "MB")
    show("opengl_libraries", "opengl_libraries", "libraries")
    for path in sorted({p for r in runs for p in r["gl_paths"]}):
        bench.note(f"OpenGL implementation mapped: {path}")
    dispatch = sorted({os.path.basename(p) for r in runs for p in r["gl_dispatch"]})
    bench.note(f"glvnd dispatch libraries mapped (linked by Qt GUI): {', '.join(dispatch) or 'none'}")


if __name__ == "__main__":
    main()
