"""How fast the program comes up under a real Wayland compositor (weston's headless back end, no
XWayland: Qt's Wayland platform), with and without the desktop portal installed: from its start
(just before exec) to the first buffer its main window hands to the compositor, as the program's
own Wayland connection reports it (WAYLAND_DEBUG=client, read as it is written).

    /usr/bin/python3 bench/weston_startup.py --binary build-bench/bin/halvane [--runs 5]

Each start is an ordinary one with stored settings and "Power off HotKey" ticked, so that the
program has something to ask the portal. "Installed" means the session bus can start
xdg-desktop-portal and its KDE back end on demand (what a GNOME or Plasma user has; here the
portal answers that it has no global shortcuts for weston); the program must not wait for it.

Prints (medians):
  startup_weston_ms          exec to the main window's first buffer, no portal on the bus
  startup_weston_portal_ms   the same with the portal installed
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import bench_desktop as bench  # noqa: E402
import desktop  # noqa: E402
import real_desktops  # noqa: E402
import settings_file  # noqa: E402

TITLE = re.compile(r'xdg_toplevel@(\d+)\.set_title\("Halvane"\)')
ATTACH = re.compile(r"wl_surface@(\d+)\.attach\(wl_buffer@")


def one_start(desk):
    env = {**desk.env, "WAYLAND_DEBUG": "client"}
    started = time.monotonic()
    process = subprocess.Popen([desk.binary], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               errors="replace")
    try:
        titled = False
        deadline = started + 30
        for line in process.stderr:
            if TITLE.search(line):
                titled = True
            elif titled and ATTACH.search(line):
                return (time.monotonic() - started) * 1000.0
            if time.monotonic() > deadline:
                break
        raise desktop.HarnessError("the main window handed no buffer to weston")
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.communicate(timeout=15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()


def measure(binary, runs, services):
    with desktop.Desktop(binary, x=False, services=services) as desk:
        real_desktops.Weston(desk)
        settings_file.write(desk, {"CB1": "-1"})
        one_start(desk)  # the first start of all reads every file from disk
        return [one_start(desk) for _ in range(runs)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.path.exists("/usr/bin/weston"):
        bench.note("weston is not installed: no Wayland start-up figures")
        return
    plain = measure(args.binary, args.runs, ())
    portal = measure(args.binary, args.runs, real_desktops.PORTAL_SERVICES)
    bench.figure("startup_weston_ms", bench.median(plain), "ms")
    bench.figure("startup_weston_portal_ms", bench.median(portal), "ms")
    bench.note("weston, no portal / portal installed (ms): " +
               ", ".join(f"{a:.0f}/{b:.0f}" for a, b in zip(plain, portal)))


if __name__ == "__main__":
    main()
