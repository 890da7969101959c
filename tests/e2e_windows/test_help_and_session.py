"""halvane.exe under Wine, the help and the end of the session: F1 in the main window hands the
reference page to the browser (a fresh prefix has no program for .html files, so the page goes
as a file URL to Wine's browser bridge, which calls a stand-in `xdg-open` that writes down what it
was given); `wineboot --end-session` after the time-left window was moved stores its new place
and the active tab, as the real close does.

    test_help_and_session.py --binary build-windows/bin/halvane.exe [--keep]

Only the alarm clock is ever armed: nothing here reaches a power action.
"""

import os
import stat
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

from wine_prefix import OPTIONS_KEY, PRODUCT_KEY, Wine, run_main  # noqa: E402

TITLE = "Halvane"
TIME_LEFT = "Time left"
TIP = "Tip of day"


def stand_in_browser(desk):
    """A stand-in `xdg-open` first on PATH; returns the file it appends its arguments to."""
    folder = desk.path("stand-in")
    os.makedirs(folder)
    record = desk.path("xdg-open.calls")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w", encoding="utf-8") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{record}"\n')
    os.chmod(script, stat.S_IRWXU)
    desk.env["PATH"] = folder + os.pathsep + desk.env["PATH"]
    return record


def recorded(record):
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as calls:
        return calls.read().splitlines()


def test_help_and_end_of_session_under_wine(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        record = stand_in_browser(desk)
        wine = Wine(desk)
        try:
            print(f"Wine prefix made in {wine.start():.1f} s", flush=True)
            # Not a first run, and the time left shown while a trigger counts.
            wine.reg_add(PRODUCT_KEY, "fistrun", "123")
            wine.reg_add(OPTIONS_KEY, "CheckBox3", "-1")
            wine.reg_add(OPTIONS_KEY, "CheckBox2", "0")  # the main window shows at the start
            # No autorun: wineboot starts the programs of the Run key, which would start another.
            wine.reg_add(OPTIONS_KEY, "CheckBox1", "0")

            desk.program = desk.start_client("program", ["wine", desk.binary])
            window = desk.wait_for_window(TITLE, timeout=60)

            # The tip of the day opens above the main window at a start: closed first, so that F1
            # reaches the main window.
            try:
                desk.wait_for_window(TIP, timeout=10)
                desk.close_window_via_wm(TIP)
                desk.wait_for_window_gone(TIP)
            except desktop.HarnessError:
                pass  # none was shown
            for _ in range(3):
                desk.activate(window)
                desk.key("F1")
                try:
                    calls = desktop.wait_until(lambda: recorded(record), 10,
                                               "the help page handed to xdg-open")
                    break
                except desktop.HarnessError:
                    continue
            else:
                raise desktop.HarnessError("F1 handed nothing to xdg-open")
            print(f"xdg-open was given: {calls}", flush=True)
            # Wine's bridge hands on the file URL or the page's host path.
            assert "/data/" in calls[0] and calls[0].endswith(".html"), calls

            code, output = wine.run(desk.binary, "--in", "1h", "--action", "alarm-clock",
                                    check=False)
            assert code == 0, output
            time_left = desk.wait_for_window(TIME_LEFT, timeout=30)
            desk.xdotool("windowmove", "--sync", time_left, 400, 300)
            time.sleep(1.0)  # the move reaches the program through Wine

            before = wine.reg_values(PRODUCT_KEY)
            wine.run("wineboot", "--end-session", timeout=60, check=False)
            desk.wait_exit(30)
            stored = wine.reg_values(PRODUCT_KEY)
            print(f"stored place: W={stored.get('W')} H={stored.get('H')} "
                  f"(before: W={before.get('W')} H={before.get('H')})", flush=True)
            left, top = int(stored["W"][1]), int(stored["H"][1])
            assert abs(left - 400) <= 60 and abs(top - 300) <= 60, (left, top)
            assert "page" in wine.reg_values(OPTIONS_KEY), "the active tab was not stored"
        finally:
            wine.stop()


if __name__ == "__main__":
    sys.exit(run_main(test_help_and_end_of_session_under_wine, __doc__))
