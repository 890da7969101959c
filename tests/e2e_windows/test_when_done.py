"""The "when done" trigger of halvane.exe under Wine: a program's end (OpenProcess and a wait
registered with the thread pool) fires the alarm clock after the program it waits for ends, the
warning's thirty seconds after.

    test_when_done.py --binary build-windows/bin/halvane.exe [--keep]

Only the alarm clock is ever armed: nothing here reaches a power action.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

from wine_prefix import Wine, run_main  # noqa: E402

ALARM = "Halvane Alarm clock"


def test_when_done_under_wine(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        wine = Wine(desk)
        try:
            print(f"Wine prefix made in {wine.start():.1f} s", flush=True)

            def halvane(*arguments, timeout=60):
                return wine.run(desk.binary, *arguments, timeout=timeout, check=False)

            desk.program = desk.start_client("program", ["wine", desk.binary])
            desk.wait_for_window("Halvane", timeout=60)

            # A Windows program that runs for about eight seconds, then ends.
            worker = subprocess.Popen(["wine", "ping", "-n", "9", "127.0.0.1"], env=desk.env,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, cwd=desk.path("home"))
            try:
                desktop.wait_until(
                    lambda: halvane("--when-ends", "ping.exe", "--action",
                                    "alarm-clock")[0] == 0, 20, "ping.exe to be seen running")
                assert halvane("--status")[1].startswith("when-done"), halvane("--status")
                worker.wait(timeout=60)
                ended = time.monotonic()
            finally:
                if worker.poll() is None:
                    worker.kill()
            # The warning's thirty seconds come first: the end came with nothing left to count.
            desk.wait_for_window(ALARM, timeout=60)
            rang = time.monotonic() - ended
            print(f"the alarm rang {rang:.1f} s after ping.exe ended", flush=True)
            assert 28 <= rang <= 40, rang
            desk.close_window_via_wm(ALARM)
            desk.wait_for_window_gone(ALARM, timeout=15)
            assert desk.program.poll() is None, "the program ended"
        finally:
            wine.stop()


if __name__ == "__main__":
    sys.exit(run_main(test_when_done_under_wine, __doc__))
