"""Wine in a prefix of its own inside a throw-away desktop's folder, for the tests of halvane.exe.

    with desktop.Desktop(binary, logind=False) as desk:
        wine = Wine(desk)
        wine.start()
        code, output = wine.run("reg", "query", r"HKLM\\Software")
        ...
        wine.stop()
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "e2e"))

import desktop  # noqa: E402

PRODUCT_KEY = r"HKLM\Software\Corvessa\Halvane_Zuri"
OPTIONS_KEY = PRODUCT_KEY + r"\options"
RUN_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run"
USER_RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvane"
# A value line of `reg query`: four spaces, the name, four spaces, the type, four spaces, the data.
REG_LINE = re.compile(r"^ {4}(.+?) {4}(REG_[A-Z_]+)(?: {4}(.*))?$")


class Wine:
    """Runs Wine commands in the desktop's environment with a prefix inside its folder."""

    def __init__(self, desk):
        self.desk = desk
        desk.env.update({
            "WINEPREFIX": desk.path("wine"),
            "WINEARCH": "win64",
            "WINEDEBUG": "-all",
            # No Mono or Gecko installers while the prefix is made.
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
        })
        os.makedirs(desk.path("wine"), mode=0o700)

    def run(self, *argv, timeout=60, check=True):
        """(exit code, output) of a Windows program."""
        # The output goes through a file, not a pipe: Wine's background processes (wineserver,
        # services, explorer) inherit it and would hold a pipe open long after the program ends.
        with tempfile.TemporaryFile(dir=self.desk.path("runtime")) as output:
            code = subprocess.run(["wine", *argv], env=self.desk.env, stdin=subprocess.DEVNULL,
                                  stdout=output, stderr=subprocess.STDOUT, timeout=timeout,
                                  cwd=self.desk.path("home")).returncode
            output.seek(0)
            text = output.read().decode("utf-8", errors="replace")
        if check and code != 0:
            raise desktop.HarnessError(f"wine {' '.join(argv)} failed ({code}): {text}")
        return code, text

    def start(self):
        """Makes the prefix and keeps a wineserver for it; returns the seconds it took."""
        started = time.monotonic()
        # A persistent wineserver for this prefix, so the reg queries below start quickly.
        subprocess.run(["wineserver", "-p"], env=self.desk.env, check=True)
        self.run("cmd", "/c", "exit", timeout=180)
        # The faces Windows users have (Tahoma for "MS Shell Dlg 2") from Debian's fonts-wine,
        # which this Wine loads only from the prefix's font folder.
        fonts = glob.glob("/usr/share/wine/fonts/*.ttf")
        if not fonts:
            raise desktop.HarnessError("no fonts in /usr/share/wine/fonts (the package fonts-wine)")
        for font in fonts:
            shutil.copy(font, os.path.join(self.desk.path("wine"), "drive_c", "windows", "Fonts"))
        return time.monotonic() - started

    def stop(self):
        # Ends every Wine process of this prefix (and only those).
        subprocess.run(["wineserver", "-k"], env=self.desk.env, check=False)

    def windows_path(self, unix_path):
        return self.run("winepath", "-w", unix_path)[1].strip()

    def unix_path(self, windows_path):
        return self.run("winepath", "-u", windows_path)[1].strip()

    def reg_values(self, key):
        """{name: (type, data)} of the values under a key; {} when the key is missing."""
        code, output = self.run("reg", "query", key, check=False)
        if code != 0:
            return {}
        values = {}
        for line in output.splitlines():
            match = REG_LINE.match(line)
            if match:
                values[match.group(1)] = (match.group(2), match.group(3) or "")
        return values

    def key_exists(self, key):
        return self.run("reg", "query", key, check=False)[0] == 0

    def reg_add(self, key, name, data):
        self.run("reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", data, "/f")


def tray_icons(desk):
    """Visible windows docked in trayer's panel at the bottom of the screen by Wine's explorer."""
    _, screen_height = (int(v) for v in desk.screen.split("x")[:2])
    icons = []
    result = desk._run(["xdotool", "search", "--onlyvisible", "--class", "explorer.exe"],
                       check=False)
    for window in result.stdout.split():
        try:
            _, y, width, height = desk.window_geometry(window)
        except desktop.HarnessError:
            continue  # gone meanwhile
        if width <= 64 and height <= 64 and y >= screen_height - 64:
            icons.append(int(window))
    return icons


def run_main(test, doc, add_options=None):
    """Runs test(args) with the common options (--binary, --keep) and those add_options(parser)
    adds, and reports PASS or FAIL."""
    import argparse

    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--binary", required=True, help="path to halvane.exe")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    if add_options:
        add_options(parser)
    args = parser.parse_args()
    started = time.monotonic()
    try:
        test(args)
    except Exception:  # noqa: BLE001 - every failure is reported the same way
        traceback.print_exc()
        print(f"FAIL {test.__name__} ({time.monotonic() - started:.1f} s)")
        return 1
    print(f"PASS {test.__name__} ({time.monotonic() - started:.1f} s)")
    return 0
