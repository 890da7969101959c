"""What each condition of the "when done" trigger costs while it waits, the program hidden in the
tray (as it mostly waits): CPU time and wake-ups per minute on a virtual desktop, beside the
program idle in the tray with nothing armed. Armed through the command line, with hold times
and thresholds that cannot be reached during the measurement.

    /usr/bin/python3 bench/when_done_cost.py --binary build-bench/bin/halvane [--seconds 30] [--runs 3]

Prints (medians of the runs), for CONDITION in idle (nothing armed), program_end, network,
disks, away, cpu and all (every condition together):
  when_done_CONDITION_cpu_ms_per_min_hidden
  when_done_CONDITION_wakeups_per_min_hidden
Nothing here is a test: it passes or fails nothing.
"""

import argparse
import subprocess
import time

import bench_desktop as bench
import desktop


def one_run(binary, seconds):
    figures = {}
    with desktop.Desktop(binary) as desk:
        bench.store_settings(desk, {"CheckBox2": "-1", "CheckBox6": "0"})
        desk.start_program()
        desktop.wait_until(lambda: desk.xdotool("search", "--classname", "halvane", check=False),
                           20, "the tray icon")
        time.sleep(3)  # past the Apply two seconds after the start
        pid = desk.program.pid
        sleeper = subprocess.Popen(["sleep", "100000"])
        try:
            conditions = {
                "idle": None,
                "program_end": ["--when-ends", str(sleeper.pid)],
                "network": ["--when-net-below", "1", "--for", "999"],
                "disks": ["--when-disk-below", "1", "--for", "999"],
                "away": ["--when-away", "999", "--for", "999"],
                "cpu": ["--below", "1", "--for", "999"],
                "all": ["--when-ends", str(sleeper.pid), "--when-net-below", "1",
                        "--when-disk-below", "1", "--when-away", "999", "--below", "1",
                        "--for", "999"],
            }
            for name, arguments in conditions.items():
                if arguments is not None:
                    bench.run(desk, [binary, *arguments, "--action", "suspend"])
                time.sleep(1)
                ((cpu, wakeups),) = bench.costs_per_minute([pid], seconds)
                figures[f"{name}_cpu"], figures[f"{name}_wakeups"] = cpu, wakeups
                bench.run(desk, [binary, "--stop"])
        finally:
            sleeper.kill()
            sleeper.wait()
        if desk.logind_calls("Suspend"):
            raise desktop.HarnessError("a condition fired during the benchmark")
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seconds", type=float, default=30.0, help="length of each measurement")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    runs = [one_run(args.binary, args.seconds) for _ in range(args.runs)]
    for name in ("idle", "program_end", "network", "disks", "away", "cpu", "all"):
        bench.figure(f"when_done_{name}_cpu_ms_per_min_hidden",
                     bench.median(r[f"{name}_cpu"] for r in runs), "ms")
        bench.figure(f"when_done_{name}_wakeups_per_min_hidden",
                     bench.median(r[f"{name}_wakeups"] for r in runs), "wakeups")


if __name__ == "__main__":
    main()
