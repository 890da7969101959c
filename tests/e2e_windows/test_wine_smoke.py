"""halvane.exe under Wine on a virtual desktop (Xvfb, openbox, trayer), in a Wine prefix of its
own: it starts and shows the main window "Halvane", writes its first-run settings into Wine's
registry under HKEY_LOCAL_MACHINE (read back with `wine reg query`), its Run-key value names the
program, its tray icon appears, and a close through the window manager hides the main window
while the process goes on.

    test_wine_smoke.py --binary build-windows/bin/halvane.exe [--keep] [--screenshot out.png]

The program's power calls are never reached: nothing here triggers an action.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

from wine_prefix import OPTIONS_KEY, PRODUCT_KEY, RUN_KEY, Wine, run_main, tray_icons  # noqa: E402

TITLE = "Halvane"


def save_window_picture(desk, window, output):
    """A PNG of the window with the window manager's frame around it."""
    # The frame is the window's ancestor right below the root window.
    frame = window
    while True:
        tree = desk._run(["xwininfo", "-tree", "-id", str(frame)]).stdout
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        if parent == root:
            break
        frame = int(parent, 16)
    desk.screenshot(output, frame)
    print(f"screenshot: {output}", flush=True)


def test_halvane_exe_under_wine(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        wine = Wine(desk)
        try:
            print(f"Wine prefix made in {wine.start():.1f} s", flush=True)
            assert wine.reg_values(PRODUCT_KEY) == {}, "a fresh prefix holds no settings"
            icons_before = set(tray_icons(desk))

            started = time.monotonic()
            desk.program = desk.start_client("program", ["wine", desk.binary])
            window = desk.wait_for_window(TITLE, timeout=60)
            print(f"main window shown {time.monotonic() - started:.1f} s after the start",
                  flush=True)
            _, _, width, height = desk.window_geometry(window)
            assert width > 600 and height > 400, (width, height)

            # The first run: the marker at once, every option when "Apply" runs by itself.
            product = desktop.wait_until(
                lambda: wine.reg_values(PRODUCT_KEY).get("fistrun"), 30, "the first-run marker")
            assert product == ("REG_SZ", "123"), product
            options = desktop.wait_until(
                lambda: (lambda v: v if "CheckBox1" in v else None)(wine.reg_values(OPTIONS_KEY)),
                30, "the options written by Apply")
            for name, data in (("CheckBox1", "-1"), ("CheckBox5", "-1"), ("RBC1", "-1"),
                               ("RBC2", "0"), ("Hk1", "24656"), ("page", "3")):
                assert options.get(name) == ("REG_SZ", data), (name, options.get(name))

            # Autorun is on by default: the Run key names this very program.
            run_value = wine.reg_values(RUN_KEY).get("Halvane Zuri")
            expected = wine.windows_path(desk.binary)
            assert run_value is not None, wine.reg_values(RUN_KEY)
            assert run_value[0] == "REG_SZ", run_value
            assert run_value[1].lower() == expected.lower(), (run_value, expected)

            icons = desktop.wait_until(lambda: set(tray_icons(desk)) - icons_before, 20,
                                       "the tray icon in trayer")
            print(f"tray icon window(s): {sorted(icons)}", flush=True)

            if args.screenshot:
                time.sleep(1.0)  # let the first paint and the status bar's first tick land
                save_window_picture(desk, window, os.path.abspath(args.screenshot))

            # A user's close through the window manager only hides the window.
            desk.close_window_via_wm(TITLE)
            desk.wait_for_window_gone(TITLE, timeout=15)
            time.sleep(1.0)
            assert desk.program.poll() is None, "the program ended on a window close"
            assert desk.window_ids(TITLE, visible_only=False), "the main window was destroyed"
            assert set(tray_icons(desk)) & icons, "the tray icon went away with the window"
        finally:
            wine.stop()


def screenshot_option(parser):
    parser.add_argument("--screenshot", help="also save a PNG of the desktop with the main window")


if __name__ == "__main__":
    sys.exit(run_main(test_halvane_exe_under_wine, __doc__, screenshot_option))
