"""The command line of halvane.exe under Wine against a running instance: it reaches the running
program through the Windows instance channel and writes its answers where it was started from.
`--in 30s` arms the countdown that `--status` then reads and `--stop` stops; `--in 3s --action
alarm-clock` makes it ring (the alarm clock's window opens); a CPU-idle trigger of one minute at
100 % fires after about a minute (the load comes from GetSystemTimes, as Wine offers no processor
performance object); bad arguments are refused with the reason.

    test_command_line.py --binary build-windows/bin/halvane.exe [--keep]

Only the alarm clock is ever armed: nothing here reaches a power action.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

from wine_prefix import Wine, run_main  # noqa: E402

ALARM = "Halvane Alarm clock"


def test_command_line_under_wine(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        wine = Wine(desk)
        try:
            print(f"Wine prefix made in {wine.start():.1f} s", flush=True)

            def halvane(*arguments, timeout=60):
                return wine.run(desk.binary, *arguments, timeout=timeout, check=False)

            # With no instance running, --status answers that nothing is armed.
            code, output = halvane("--status")
            assert (code, output.strip()) == (0, "none"), (code, output)

            desk.program = desk.start_client("program", ["wine", desk.binary])
            desk.wait_for_window("Halvane", timeout=60)

            code, output = halvane("--in", "30s", "--action", "alarm-clock")
            assert code == 0, output
            code, output = halvane("--status")
            assert code == 0, output
            assert re.fullmatch(r"countdown alarm-clock 00:00:[0-3]\d", output.strip()), output
            code, output = halvane("--stop")
            assert code == 0, output
            assert halvane("--status")[1].strip() == "none"

            code, output = halvane("--in", "soon")
            assert code == 2, (code, output)
            assert "halvane: --in:" in output, output

            started = time.monotonic()
            code, output = halvane("--in", "3s", "--action", "alarm-clock")
            assert code == 0, output
            desk.wait_for_window(ALARM, timeout=30)
            rang = time.monotonic() - started
            print(f"the alarm rang {rang:.1f} s after --in 3s", flush=True)
            assert rang >= 2.0, rang
            desk.close_window_via_wm(ALARM)
            desk.wait_for_window_gone(ALARM, timeout=15)

            # The CPU timer: one minute below 100 % is met by any load that can be read.
            started = time.monotonic()
            code, output = halvane("--when-idle", "1", "--below", "100", "--action",
                                   "alarm-clock")
            assert code == 0, output
            assert halvane("--status")[1].startswith("cpu-idle alarm-clock"), \
                halvane("--status")
            desk.wait_for_window(ALARM, timeout=120)
            fired = time.monotonic() - started
            print(f"the CPU timer fired {fired:.1f} s after it was armed", flush=True)
            assert 55 <= fired <= 90, fired
            assert desk.program.poll() is None, "the program ended"
        finally:
            wine.stop()


if __name__ == "__main__":
    sys.exit(run_main(test_command_line_under_wine, __doc__))
