"""The Windows installer under Wine, as a user gets Halvane: scripts/package-windows makes
halvane-<version>-setup.exe from the program under test; a silent install (/S) into a fresh
prefix puts the program and the help pages into Program Files, the Start-menu shortcut and the
Apps entry (read back with `wine reg query`); the installed program starts and docks in the
tray; the silent uninstall closes it and removes the files, the shortcut, the Apps entry and the
autorun values, and keeps the settings unless /REMOVESETTINGS is given.

    test_installer.py --binary build-windows/bin/halvane.exe [--keep]
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

from wine_prefix import (PRODUCT_KEY, RUN_KEY, UNINSTALL_KEY, USER_RUN_KEY, Wine,  # noqa: E402
                         run_main, tray_icons)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INSTALL_DIR = r"C:\Program Files\Halvane"
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Halvane.lnk"
HELP_PAGES = ("help.html", "1.html", "2.html", "3.html", "4.html", "5.html", "6.html",
              "style.css")


def project_version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as lists:
        return re.search(r"project\(Halvane VERSION ([0-9.]+)", lists.read()).group(1)


def make_installer(desk, binary):
    out = desk.path("package")
    result = subprocess.run([os.path.join(ROOT, "scripts", "package-windows"), "--program",
                             binary, "--out", out], capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        raise desktop.HarnessError(f"package-windows failed: {result.stderr}")
    setup = os.path.join(out, f"halvane-{project_version()}-setup.exe")
    assert os.path.isfile(setup), os.listdir(out)
    return setup


def uninstall(wine, *options):
    # The uninstaller copies itself away and goes on in the background: wait for its effects.
    wine.run(INSTALL_DIR + r"\uninstall.exe", "/S", *options, timeout=60)
    desktop.wait_until(lambda: not wine.key_exists(UNINSTALL_KEY), 60, "the Apps entry removed")
    folder = wine.unix_path(INSTALL_DIR)
    desktop.wait_until(lambda: not os.path.exists(folder), 30, "the program folder removed")


def test_installer_under_wine(args):
    with desktop.Desktop(args.binary, logind=False, keep=args.keep) as desk:
        setup = make_installer(desk, args.binary)
        print(f"installer: {os.path.basename(setup)} ({os.path.getsize(setup)} bytes)",
              flush=True)
        wine = Wine(desk)
        try:
            print(f"Wine prefix made in {wine.start():.1f} s", flush=True)
            started = time.monotonic()
            wine.run(setup, "/S", timeout=180)
            print(f"silent install in {time.monotonic() - started:.1f} s", flush=True)

            folder = wine.unix_path(INSTALL_DIR)
            for name in ("halvane.exe", "uninstall.exe"):
                assert os.path.isfile(os.path.join(folder, name)), os.listdir(folder)
            for page in HELP_PAGES:
                assert os.path.isfile(os.path.join(folder, "data", page)), page
            shortcut = wine.unix_path(SHORTCUT)
            assert os.path.isfile(shortcut), "no Start-menu shortcut"

            entry = wine.reg_values(UNINSTALL_KEY)
            installed = INSTALL_DIR + r"\halvane.exe"
            assert entry.get("DisplayName") == ("REG_SZ", "Halvane"), entry
            assert entry.get("DisplayVersion") == ("REG_SZ", project_version()), entry
            assert entry.get("Publisher", ("", ""))[1], entry
            assert entry.get("DisplayIcon", ("", ""))[1].lower().startswith(installed.lower()), \
                entry
            assert "uninstall.exe" in entry.get("UninstallString", ("", ""))[1], entry
            size = entry.get("EstimatedSize")
            assert size and size[0] == "REG_DWORD" and int(size[1], 16) > 1000, entry

            # The installed program starts, docks in the tray and (autorun on by default) names
            # itself in the Run key.
            icons_before = set(tray_icons(desk))
            desk.program = desk.start_client("program", ["wine", os.path.join(folder,
                                                                              "halvane.exe")])
            desktop.wait_until(lambda: set(tray_icons(desk)) - icons_before, 60,
                               "the installed program's tray icon")
            run_value = desktop.wait_until(lambda: wine.reg_values(RUN_KEY).get("Halvane Zuri"),
                                           30, "the autorun value")
            assert run_value[1].lower() == installed.lower(), run_value
            # A user's own autorun value, as a start without administrator rights leaves it.
            wine.reg_add(USER_RUN_KEY, "Halvane Zuri", installed)

            # The uninstaller asks the running program to close for real, right after its start.
            uninstall(wine)
            assert desk.wait_exit(30) is not None, "the running program was not closed"
            assert not os.path.exists(shortcut), "the shortcut is left"
            assert "Halvane Zuri" not in wine.reg_values(RUN_KEY), wine.reg_values(RUN_KEY)
            assert "Halvane Zuri" not in wine.reg_values(USER_RUN_KEY)
            assert wine.reg_values(PRODUCT_KEY).get("fistrun"), "the settings were removed"

            # Asked to, the uninstaller removes the settings too.
            wine.run(setup, "/S", timeout=180)
            assert wine.key_exists(UNINSTALL_KEY)
            uninstall(wine, "/REMOVESETTINGS")
            assert not wine.key_exists(PRODUCT_KEY), wine.reg_values(PRODUCT_KEY)
        finally:
            wine.stop()


if __name__ == "__main__":
    sys.exit(run_main(test_installer_under_wine, __doc__))
