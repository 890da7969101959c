"""What a running countdown costs: the program's CPU time per minute on a virtual desktop, with
the main window shown and hidden, and when idle. Prints `name: value unit` lines (medians).

    /usr/bin/python3 bench/countdown_cost.py --binary build/bin/halvane [--seconds 20] [--runs 3]

CPU time is read from /proc/<pid>/task/*/schedstat (nanoseconds on the CPU, every thread), so
short windows still give exact figures. The controls are found on the accessibility bus in a run
of their own (accessibility.locate). Nothing here is a test: it passes or fails nothing.
"""

import argparse
import glob
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import accessibility  # noqa: E402
import desktop  # noqa: E402

TAB = ("page tab", "CountDown Timer")
START = ("push button", "Start")


def cpu_ns(pid):
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path, encoding="ascii") as stat:
                total += int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def ms_per_minute(pid, seconds):
    start_cpu, start = cpu_ns(pid), time.monotonic()
    time.sleep(seconds)
    used, elapsed = cpu_ns(pid) - start_cpu, time.monotonic() - start
    return used / 1e6 * 60.0 / elapsed


def one_run(binary, seconds, with_bus):
    figures = {}
    with desktop.Desktop(binary) as desk:
        places = accessibility.locate(desk, TAB[1], [TAB, START])
        desk.start_program(extra_env=accessibility.PROGRAM_ENV if with_bus else None)
        main = desk.wait_for_window("Halvane")
        pid = desk.program.pid
        time.sleep(3)  # past the apply two seconds after start
        figures["idle_cpu_ms_per_min_shown"] = ms_per_minute(pid, seconds)
        for control in (TAB, START):
            x, y, width, height = places[control]
            desk.click(main, x + width // 2, y + height // 2)
        time.sleep(2)
        figures["cpu_ms_per_min_shown"] = ms_per_minute(pid, seconds)
        desk.close_window_via_wm("Halvane")  # hides it; the countdown goes on
        time.sleep(2)
        figures["cpu_ms_per_min_hidden"] = ms_per_minute(pid, seconds)
        if desk.logind_calls():
            raise desktop.HarnessError("the countdown fired during the benchmark")
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seconds", type=float, default=20.0, help="length of each measurement")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--accessibility", action="store_true",
                        help="with the accessibility bus on, as for a screen reader's user")
    args = parser.parse_args()
    runs = [one_run(args.binary, args.seconds, args.accessibility) for _ in range(args.runs)]
    for name in runs[0]:
        print(f"{name}: {statistics.median(r[name] for r in runs):.1f} ms")


if __name__ == "__main__":
    main()
