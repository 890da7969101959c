"""How exactly the triggers fire: the moment the PowerOff call reaches the mock logind against the
moment it was due, both on the monotonic clock. Positive is late; a trigger must never fire early.

    /usr/bin/python3 bench/fire_timing.py --binary build-bench/bin/halvane [--runs 5]

Prints (medians of the runs):
  countdown_error_ms          a 10 s countdown, from the release of "Start" to the call, minus 10 s
  countdown_error_busy_ms     the same while every core is kept busy
  countdown_drift_ms_per_min  how much later a 70 s countdown fires than a 10 s one, per minute
  date_timer_error_ms         a date timer set to a whole second about 12 s ahead
"""

import argparse
import time

import bench_desktop as bench
import desktop

SHORT = 10
LONG = 70


def countdown_error(binary, places, seconds):
    with desktop.Desktop(binary) as desk:
        bench.stamp_power_offs(desk)
        window = bench.start_program(desk, {"page": bench.COUNTDOWN_PAGE})
        time.sleep(3)  # past the Apply two seconds after the start
        bench.type_time(desk, window, places["countdown_time"],
                        time.strftime("%H:%M:%S", time.gmtime(seconds)))
        released = bench.click(desk, window, places["countdown_start"])
        stamps = desktop.wait_until(lambda: bench.power_off_stamps(desk), seconds + 30,
                                    "the PowerOff call")
        return (stamps[0] - released - seconds) * 1000.0


def date_timer_error(binary, places):
    with desktop.Desktop(binary) as desk:
        bench.stamp_power_offs(desk)
        window = bench.start_program(desk, {"page": bench.DATE_PAGE})
        time.sleep(3)
        wall, mono = time.time(), time.monotonic()
        target = bench.ceil_second(wall + 12)
        if time.localtime(target).tm_yday != time.localtime(wall).tm_yday:
            raise desktop.HarnessError("the target would fall on tomorrow: run again later")
        bench.type_time(desk, window, places["date_time"],
                        time.strftime("%H:%M:%S", time.localtime(target)))
        bench.click(desk, window, places["date_start"])
        stamps = desktop.wait_until(lambda: bench.power_off_stamps(desk), 40, "the PowerOff call")
        return (stamps[0] - (mono + target - wall)) * 1000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    places = bench.probe_layout(args.binary)

    short = [countdown_error(args.binary, places, SHORT) for _ in range(args.runs)]
    bench.figure("countdown_error_ms", bench.median(short), "ms")
    bench.note(f"countdown errors: {', '.join(f'{e:.1f}' for e in short)} ms")
    with bench.BusyCores():
        busy = [countdown_error(args.binary, places, SHORT) for _ in range(args.runs)]
    bench.figure("countdown_error_busy_ms", bench.median(busy), "ms")
    bench.note(f"countdown errors, cores busy: {', '.join(f'{e:.1f}' for e in busy)} ms")
    long = [countdown_error(args.binary, places, LONG) for _ in range(max(1, args.runs // 2))]
    bench.figure("countdown_drift_ms_per_min",
                 (bench.median(long) - bench.median(short)) * 60.0 / (LONG - SHORT), "ms")
    bench.note(f"{LONG} s countdown errors: {', '.join(f'{e:.1f}' for e in long)} ms")
    dates = [date_timer_error(args.binary, places) for _ in range(args.runs)]
    bench.figure("date_timer_error_ms", bench.median(dates), "ms")
    bench.note(f"date timer errors: {', '.join(f'{e:.1f}' for e in dates)} ms")


if __name__ == "__main__":
    main()
