"""What the last thirty seconds of a countdown cost: a 60-second countdown armed the way a script
arms it (`halvane --in 60`, over D-Bus to the running program), with the main window shown and
with the program in the tray, measured beside the references of bench/tick_reference over the
same seconds: the one-second timer, and the window whose one status-bar label shows the time.
The accessibility bus stays off.

    /usr/bin/python3 bench/warning_cost.py --binary build-bench/bin/halvane [--runs 3]

Prints (medians of the runs; "_hidden": the main window is in the tray):
  warning_cpu_ms_per_min[_hidden]        CPU time a minute while the warning is open, from a
                                         second and a half after it opened to just before the
                                         firing
  warning_wakeups_per_min[_hidden]       wake-ups (voluntary context switches) a minute then,
                                         every thread
  warning_other_wakeups_per_min[_hidden] of those, the threads other than the main one (the aim:
                                         none)
  warning_ratio[_hidden]                 the warning's CPU time over the clock reference's in the
                                         same seconds (target, shown: 1.2 at most)
  countdown60_cpu_ms_per_min[_hidden]    CPU time a minute over the whole countdown, from before
                                         it is armed to after it fired
  countdown60_wakeups_per_min[_hidden]   wake-ups a minute over the same
  countdown60_ratio[_hidden]             over the clock reference's (target, shown: 1.3 at most)
  reference_clock_cpu_ms_per_min         the clock reference during the warning's seconds
  reference_cpu_ms_per_min               the one-second reference then
Lines starting with '#' give each thread's wake-ups a minute while the warning is open.

The countdown fires at the mock logind (PowerOff): nothing reaches the real machine.
"""

import argparse
import os
import subprocess
import time

import bench_desktop as bench
import desktop

COUNTDOWN = 60
WARNING = "Warning!"
MAIN_THREAD = "halvane"


def sleep_until(moment):
    time.sleep(max(0.0, moment - time.monotonic()))


def one_run(binary, hidden):
    with desktop.Desktop(binary) as desk:
        if hidden:
            # As a start at login with "Always start in system tray only." leaves it.
            bench.store_settings(desk, {"CheckBox2": "-1"})
            desk.start_program()
            desktop.wait_until(
                lambda: desk.xdotool("search", "--classname", "halvane", check=False), 20,
                "the tray icon")
        else:
            bench.start_program(desk, {"page": bench.COUNTDOWN_PAGE})
        pid = desk.program.pid
        with bench.TickReference(binary) as tick, bench.TickReference(binary, desk) as clock:
            pids = (pid, tick.process.pid, clock.process.pid)
            time.sleep(3)  # past the Apply two seconds after the start; the references are up
            before = bench.Snapshot(pids)
            armed = time.monotonic()
            bench.run(desk, [binary, "--in", str(COUNTDOWN), "--action", "poweroff"])
            sleep_until(armed + 1.5)
            counting = bench.Snapshot(pids)
            sleep_until(armed + COUNTDOWN - 30 - 0.5)
            warning_due = bench.Snapshot(pids)
            sleep_until(armed + COUNTDOWN - 30 + 1.5)
            warning_open = bench.Snapshot(pids)
            if not desk.window_ids(WARNING):
                raise desktop.HarnessError("the warning is not open 30 s before the firing")
            sleep_until(armed + COUNTDOWN - 0.7)
            warning_end = bench.Snapshot(pids)
            desktop.wait_until(lambda: desk.logind_calls("PowerOff"), 10, "the PowerOff call")
            time.sleep(0.5)
            after = bench.Snapshot(pids)

    def costs(start, end, process):
        return end.costs_since(start, process)

    figures = {}
    cpu, wakeups, threads = costs(warning_open, warning_end, pid)
    figures["warning_cpu"], figures["warning_wakeups"] = cpu, wakeups
    figures["warning_other_wakeups"] = sum(v for k, v in threads.items() if k != MAIN_THREAD)
    figures["warning_threads"] = threads
    figures["reference_clock"] = costs(warning_open, warning_end, clock.process.pid)[0]
    figures["reference"] = costs(warning_open, warning_end, tick.process.pid)[0]
    figures["warning_ratio"] = cpu / figures["reference_clock"]
    cpu, wakeups, _ = costs(before, after, pid)
    figures["countdown60_cpu"], figures["countdown60_wakeups"] = cpu, wakeups
    figures["countdown60_ratio"] = cpu / costs(before, after, clock.process.pid)[0]
    # Where the whole countdown's time goes: what happens once (arming it, opening the warning,
    # firing) in milliseconds and wake-ups, the counting before the warning a minute.
    phases = {}
    for name, start, end in (("arming", before, counting), ("counting", counting, warning_due),
                             ("opening the warning", warning_due, warning_open),
                             ("firing", warning_end, after)):
        cpu, wakeups, by_thread = costs(start, end, pid)
        minutes = (end.moment - start.moment) / 60.0
        if name != "counting":
            cpu, wakeups = cpu * minutes, wakeups * minutes
            by_thread = {thread: count * minutes for thread, count in by_thread.items()}
        phases[name] = (cpu, wakeups, by_thread)
    figures["phases"] = phases
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    runs = {suffix: [one_run(binary, hidden) for _ in range(args.runs)]
            for suffix, hidden in (("", False), ("_hidden", True))}

    for suffix, results in runs.items():
        def value(key):
            return bench.median(r[key] for r in results)

        bench.figure(f"warning_cpu_ms_per_min{suffix}", value("warning_cpu"), "ms")
        bench.figure(f"warning_wakeups_per_min{suffix}", value("warning_wakeups"), "wakeups")
        bench.figure(f"warning_other_wakeups_per_min{suffix}", value("warning_other_wakeups"),
                     "wakeups")
        print(f"warning_ratio{suffix}: {value('warning_ratio'):.2f} x", flush=True)
        bench.figure(f"countdown60_cpu_ms_per_min{suffix}", value("countdown60_cpu"), "ms")
        bench.figure(f"countdown60_wakeups_per_min{suffix}", value("countdown60_wakeups"),
                     "wakeups")
        print(f"countdown60_ratio{suffix}: {value('countdown60_ratio'):.2f} x", flush=True)
        names = sorted({name for r in results for name in r["warning_threads"]})
        bench.note(f"warning{suffix}, wake-ups a minute per thread: " + ", ".join(
            f"{name} {bench.median(r['warning_threads'].get(name, 0.0) for r in results):.1f}"
            for name in names))
        def phase(name):
            threads = sorted({t for r in results for t in r["phases"][name][2]})
            by_thread = ", ".join(
                f"{t} {bench.median(r['phases'][name][2].get(t, 0.0) for r in results):.0f}"
                for t in threads)
            return (f"{name} {bench.median(r['phases'][name][0] for r in results):.1f} ms and "
                    f"{bench.median(r['phases'][name][1] for r in results):.0f} wake-ups"
                    + (" a minute" if name == "counting" else "") + f" ({by_thread})")

        phases = results[0]["phases"]
        bench.note(f"countdown60{suffix}: " + "; ".join(phase(name) for name in phases))
        bench.note(f"warning{suffix}: program " +
                   ", ".join(f"{r['warning_cpu']:.1f}" for r in results) +
                   " ms; beside it the clock reference " +
                   ", ".join(f"{r['reference_clock']:.1f}" for r in results) + " ms per minute")
    every = [r for results in runs.values() for r in results]
    bench.figure("reference_clock_cpu_ms_per_min",
                 bench.median(r["reference_clock"] for r in every), "ms")
    bench.figure("reference_cpu_ms_per_min", bench.median(r["reference"] for r in every), "ms")


if __name__ == "__main__":
    main()
