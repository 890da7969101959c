"""How exactly a countdown fires: from the click on "Start" to the power call reaching the mock
logind, minus the countdown's length. Prints `countdown_error_ms: value ms` (median) and the
earliest and latest run. Positive is late; a countdown must never fire early.

    /usr/bin/python3 bench/fire_timing.py --binary build/bin/halvane [--seconds 10] [--runs 3]

The click and the mock's log are both stamped with the wall clock of this machine. The controls
are found on the accessibility bus in a run of their own (accessibility.locate); the measured run
goes without the bus, as most users' do.
"""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import accessibility  # noqa: E402
import desktop  # noqa: E402

TAB = ("page tab", "CountDown Timer")
TIME = ("spin button", "Time")
START = ("push button", "Start")


def middle(place):
    x, y, width, height = place
    return x + width // 2, y + height // 2


def one_run(binary, seconds):
    with desktop.Desktop(binary) as desk:
        places = accessibility.locate(desk, TAB[1], [TAB, TIME, START])
        desk.start_program()
        main = desk.wait_for_window("Halvane")
        time.sleep(3)  # past the apply two seconds after start
        desk.click(main, *middle(places[TAB]))
        x, y, _, height = places[TIME]
        desk.click(main, x + 8, y + height // 2)  # on the hours digits
        desk.key("Home")  # the hours: 01 -> 00
        desk.key("Down")
        desk.key("End")  # the seconds
        desk.key("BackSpace")
        desk.key("BackSpace")
        desk.type_text(f"{seconds:02d}")
        desk.xdotool("mousemove", "--window", main, *middle(places[START]))
        desk.xdotool("mousedown", 1)
        desk.xdotool("mouseup", 1)  # a button acts on its release
        clicked = time.time()
        calls = desktop.wait_until(lambda: desk.logind_calls("PowerOff"), seconds + 45,
                                   "the PowerOff call")
        return (calls[0].time - clicked - seconds) * 1000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seconds", type=int, default=10, help="countdown length, below 31 s")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    errors = [one_run(args.binary, args.seconds) for _ in range(args.runs)]
    print(f"countdown_error_ms: {statistics.median(errors):.1f} ms")
    print(f"countdown_error_min_ms: {min(errors):.1f} ms")
    print(f"countdown_error_max_ms: {max(errors):.1f} ms")


if __name__ == "__main__":
    main()
