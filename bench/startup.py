"""How fast the program comes up: from its start (just before exec) to its main window being
mapped on the screen, and to its icon being mapped in the notification area, both on the
monotonic clock as an X client watching the display sees them (bench/x_map_watch).

    /usr/bin/python3 bench/startup.py --binary build-bench/bin/halvane \
        --watcher build-bench/bin/x_map_watch [--runs 9]

Prints (medians of the runs, each an ordinary start with stored settings, on one desktop):
  startup_window_ms   exec to the main window mapped
  startup_tray_ms     exec to the tray icon mapped inside the tray
"""

import argparse
import signal
import subprocess
import time

import bench_desktop as bench
import desktop

MAIN_WINDOW_MIN_WIDTH = 200  # the tray icon's window is a few dozen pixels wide


def one_start(desk, watcher_path):
    watcher = subprocess.Popen([watcher_path], env=desk.env, stdout=subprocess.PIPE, text=True,
                               stdin=subprocess.DEVNULL)
    try:
        if watcher.stdout.readline().strip() != "ready":
            raise desktop.HarnessError("x_map_watch did not start")
        started = time.monotonic()
        desk.start_program()
        window = tray = None
        deadline = started + 20
        while (window is None or tray is None) and time.monotonic() < deadline:
            line = watcher.stdout.readline()
            if not line:
                break
            stamp, kind, _, width, _, instance, *_ = line.split(" ")
            if kind != "map" or instance != "halvane":
                continue
            moment = int(stamp) / 1e9
            if int(width) >= MAIN_WINDOW_MIN_WIDTH:
                window = window or moment
            else:
                tray = tray or moment
        if window is None or tray is None:
            raise desktop.HarnessError("the main window or the tray icon was not mapped")
        return (window - started) * 1000.0, (tray - started) * 1000.0
    finally:
        watcher.kill()
        watcher.wait()
        desk.send_signal(signal.SIGTERM)
        desk.wait_exit(15)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--watcher", required=True, help="the x_map_watch program")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    with desktop.Desktop(args.binary) as desk:
        bench.store_settings(desk, {})
        one_start(desk, args.watcher)  # the first start of all reads every file from disk
        starts = [one_start(desk, args.watcher) for _ in range(args.runs)]
    bench.figure("startup_window_ms", bench.median(s[0] for s in starts), "ms")
    bench.figure("startup_tray_ms", bench.median(s[1] for s in starts), "ms")
    bench.note("window, tray (ms): " + ", ".join(f"{w:.0f}/{t:.0f}" for w, t in starts))


if __name__ == "__main__":
    main()
