"""halvane.exe under Wine follows the language of the desktop it is started from: with
`LANG=de_DE.UTF-8` its --help is the German one of translations/halvane_de.ts, and the main
window comes up (a picture of it is saved with --screenshot, to look at its German captions).

    test_language.py --binary build-windows/bin/halvane.exe [--keep] [--screenshot out.png]

Wine takes the language from the Unix locale, which must exist: the test makes de_DE.UTF-8 in
its own folder with localedef (LOCPATH) instead of touching the machine's locales.
"""

import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

from test_wine_smoke import save_window_picture, screenshot_option  # noqa: E402
from wine_prefix import Wine, run_main  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def translated(language, context, source_start):
    """The translation of the first message of `context` whose English starts so."""
    root = ElementTree.parse(os.path.join(SOURCE, "translations", f"halvane_{language}.ts"))
    for group in root.getroot().iter("context"):
        if group.findtext("name") != context:
            continue
        for message in group.iter("message"):
            if message.findtext("source").startswith(source_start):
                return message.findtext("translation")
    raise AssertionError(f"no {context} message starting {source_start!r} in {language}")


def test_german_under_wine(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        locales = desk.path("locales")
        os.makedirs(locales)
        made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                               os.path.join(locales, "de_DE.UTF-8")],
                              capture_output=True, text=True, timeout=120)
        assert made.returncode in (0, 1) and os.path.isdir(
            os.path.join(locales, "de_DE.UTF-8")), made.stderr  # 1: made, with warnings
        for name in [n for n in desk.env if n.startswith("LC_")] + ["LANGUAGE"]:
            desk.env.pop(name, None)
        desk.env.update({"LOCPATH": locales, "LANG": "de_DE.UTF-8"})
        wine = Wine(desk)
        try:
            print(f"Wine prefix made in {wine.start():.1f} s", flush=True)
            german = translated("de", "CommandLine", "Usage: halvane")
            english_start = "Usage: halvane"
            code, output = wine.run(desk.binary, "--help", check=False)
            assert code == 0, (code, output)
            first = output.lstrip().splitlines()[0] if output.strip() else ""
            assert not first.startswith(english_start), output[:300]
            assert first == german.splitlines()[0], (first, german.splitlines()[0])

            started = time.monotonic()
            desk.program = desk.start_client("program", ["wine", desk.binary])
            window = desk.wait_for_window("Halvane", timeout=60)
            print(f"main window shown {time.monotonic() - started:.1f} s after the start",
                  flush=True)
            if args.screenshot:
                time.sleep(1.0)  # the first paint and the status bar's first tick
                save_window_picture(desk, window, os.path.abspath(args.screenshot))
        finally:
            wine.stop()


if __name__ == "__main__":
    sys.exit(run_main(test_german_under_wine, __doc__, screenshot_option))
