"""Help pages and links, the About window and the tip of the day, on a real X desktop. A stand-in
xdg-open, first on the PATH, writes down what the program hands to the desktop's default handler.
The program starts in the home folder, as autorun and desktop menus start it: F1 must still open
the built help page by its absolute path; the side panel's "Support" opens the maker's contact
page with "?ID=L"; the About window opens from the tray and closes with "OK"; with the tip option
stored on, the tip window shows at start and "Next Tip" changes its text."""

import os
import re
import signal
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessibility  # noqa: E402
import desktop  # noqa: E402
import test_tray  # noqa: E402 - the tray helpers

DEFAULT_SITE = {"HALVANE_HOME_URL": "https://halvane.example.org/",
                "HALVANE_CONTACT_URL": "https://halvane.example.org/contact.html"}

STAND_IN = """#!/bin/sh
# Writes down its argument instead of opening anything.
printf '%s\\n' "$1" >> "{log}"
"""

PRO_OPTIONS = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Pro\options"


def built_site(binary):
    """The web addresses the program was configured with (read from the build's CMake cache)."""
    site = dict(DEFAULT_SITE)
    cache = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(binary))),
                         "CMakeCache.txt")
    try:
        with open(cache, encoding="utf-8") as text:
            for line in text:
                name, _, value = line.rstrip("\n").partition("=")
                name = name.split(":")[0]
                if name in site:
                    site[name] = value
    except FileNotFoundError:
        pass
    return site


def start_program(desk):
    """Starts the program (in the home folder, as autorun does) with the accessibility bus and a
    stand-in xdg-open of its own first on the PATH."""
    accessibility.start_bus(desk)
    folder = desk.path("stand-in")
    os.makedirs(folder)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w", encoding="utf-8") as out:
        out.write(STAND_IN.format(log=desk.path("opened.log")))
    os.chmod(script, 0o755)
    env = dict(accessibility.PROGRAM_ENV)
    env["PATH"] = folder + os.pathsep + desk.env.get("PATH", "/usr/bin:/bin")
    desk.start_program(extra_env=env)


def opened(desk):
    try:
        with open(desk.path("opened.log"), encoding="utf-8") as log:
            return [line.rstrip("\n") for line in log if line.strip()]
    except FileNotFoundError:
        return []


def wait_opened(desk, count, what):
    return desktop.wait_until(lambda: len(opened(desk)) >= count and opened(desk), 10, what)


def end_program(desk):
    desk.send_signal(signal.SIGTERM)
    assert desk.wait_exit(15) == 0, desk.program_output()


def test_f1_opens_the_built_reference_and_support_the_contact_page(args):
    site = built_site(args.binary)
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        start_program(desk)
        main = test_tray.main_window(desk)
        desk.activate(main)
        desk.key("F1", window=main)
        target = wait_opened(desk, 1, "F1 to open the reference")[0]
        url = urllib.parse.urlparse(target)
        path = urllib.parse.unquote(url.path) if url.scheme == "file" else target
        assert url.scheme in ("file", ""), target
        assert os.path.isabs(path), f"not an absolute path: {target}"
        assert os.path.basename(path) == "help.html", target
        assert os.path.isfile(path), f"no such page: {path}"
        assert os.path.dirname(path).endswith(os.sep + "data"), path
        with open(path, encoding="utf-8") as page:
            assert "<title>Reference" in page.read(), path

        accessibility.run(desk, "press", "push button", "Support")
        wait_opened(desk, 2, "the side panel's Support")
        assert opened(desk)[1] == site["HALVANE_CONTACT_URL"] + "?ID=L", opened(desk)
        accessibility.run(desk, "press", "push button", "Check Updates")
        wait_opened(desk, 3, "the side panel's Check Updates")
        assert opened(desk)[2] == site["HALVANE_HOME_URL"] + "?ID=L", opened(desk)
        end_program(desk)


def test_about_opens_from_the_tray_and_closes_with_ok(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        start_program(desk)
        test_tray.main_window(desk)
        icon = test_tray.tray_icon(desk)
        test_tray.open_tray_menu(desk, icon)
        for _ in range(3):  # from the bottom: "Exit", "Stop timer", "About..."
            desk.key("Up")
        desk.key("Return")
        about = desk.wait_for_window("About...", timeout=10)
        time.sleep(8)  # the credits rise in from the bottom, a pixel per 60 ms
        desk.screenshot(desk.path("about.png"), about)

        accessibility.run(desk, "press", "push button", "OK")
        desk.wait_for_window_gone("About...")
        assert desk.program.poll() is None, "closing the About window ended the program"
        assert opened(desk) == [], opened(desk)
        end_program(desk)


def registry_path(desk):
    return desk.path("config", "halvane", "registry.reg")


def write_tip_option(desk, text):
    os.makedirs(os.path.dirname(registry_path(desk)), mode=0o700, exist_ok=True)
    with open(registry_path(desk), "w", encoding="utf-8") as reg:
        reg.write(f'Windows Registry Editor Version 5.00\n\n[{PRO_OPTIONS}]\n"tip"="{text}"\n')


def stored_tip(desk):
    with open(registry_path(desk), encoding="utf-8") as reg:
        text = reg.read()
    start = text.lower().index("[" + PRO_OPTIONS.lower() + "]")
    match = re.search(r'^"tip"="([^"]*)"', text[start:], re.MULTILINE | re.IGNORECASE)
    return match.group(1) if match else None


def test_tip_shows_at_start_when_stored_and_next_tip_changes_it(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        write_tip_option(desk, "True")
        start_program(desk)
        tip = desk.wait_for_window("Tip of day", timeout=20)
        before = accessibility.run(desk, "wait-labels", 10, r"Did you now\?")["labels"]
        assert "Did you now?" in before, before
        desktop.wait_until(lambda: stored_tip(desk) == "-1", 10, "the option written back as -1")
        desk.screenshot(desk.path("tip.png"), tip)

        accessibility.run(desk, "press", "push button", "Next Tip")
        desktop.wait_until(lambda: accessibility.run(desk, "labels") != before, 10,
                           "another tip after Next Tip")
        accessibility.run(desk, "press", "push button", "Close")
        desk.wait_for_window_gone("Tip of day")
        assert desk.program.poll() is None, "closing the tip window ended the program"
        end_program(desk)


if __name__ == "__main__":
    desktop.run_tests(test_f1_opens_the_built_reference_and_support_the_contact_page,
                      test_about_opens_from_the_tray_and_closes_with_ok,
                      test_tip_shows_at_start_when_stored_and_next_tip_changes_it)
