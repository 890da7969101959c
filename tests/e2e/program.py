"""Halvane on a test desktop, driven as a person would: its windows found by title, its controls
through the accessibility bus by role and text, its tray icon and menu, its effects read from
the mock logind, from a stand-in xdg-open and from the settings file.

    halvane = Program(desk, screenshots=folder)
    halvane.start()                                   # waits for the main window
    halvane.tab("CountDown Timer")
    halvane.bus.set_time("Time", "00:00:03")
    halvane.bus.press("push button", "Start")
    halvane.wait_power_calls(1)                       # [("PowerOff", "False")]
    halvane.tray_menu("Exit")
"""

import os
import re
import signal
import time

import accessibility
import desktop

TITLE = "Halvane"
TABS = ("CountDown Timer", "Timer of system time", "CPU Timer", "Options")
TRAY_ITEMS = ("Power off", "Reboot", "Log off", "Suspend", "Hibernate", "Reference", "Tip of Day",
              "Check updates", "Send email to support", "About...", "Stop timer", "Exit")
# Every logind method that would end the session or power the machine down.
POWER_METHODS = ("PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
                 "SuspendThenHibernate", "TerminateSession", "TerminateUser", "KillSession")
# The session the program belongs to, as pam_systemd would announce it; the mock logind takes
# any id.
SESSION_ID = "c2"

# The maker's pages the build links to, unless its CMake cache says otherwise.
DEFAULT_SITE = {"HALVANE_HOME_URL": "https://halvane.example.org/",
                "HALVANE_CONTACT_URL": "https://halvane.example.org/contact.html"}

_STAND_IN = """#!/bin/sh
# Writes down its argument instead of opening anything.
printf '%s\\n' "$1" >> "{log}"
"""


class DesktopLook:
    """The colours and the font a desktop's Qt settings give programs, as a person sets them with
    qt6ct (its 'darker' colour scheme for a dark palette). Both None: Qt's own."""

    def __init__(self, palette=None, font_size=None):
        self.palette = palette
        self.font_size = font_size

    def __bool__(self):
        return self.palette is not None or self.font_size is not None

    def apply(self, desk, env):
        """Writes qt6ct's settings into the desktop's configuration folder and names qt6ct as the
        program's platform theme in `env`."""
        if not self:
            return
        if not os.path.exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so"):
            raise desktop.HarnessError("a desktop look needs qt6ct (scripts/install-deps)")
        folder = os.path.join(desk.env["XDG_CONFIG_HOME"], "qt6ct")
        os.makedirs(folder, exist_ok=True)
        lines = ["[Appearance]", "style=Fusion", "icon_theme=", "standard_dialogs=default"]
        if self.palette == "dark":
            lines += ["custom_palette=true",
                      "color_scheme_path=/usr/share/qt6ct/colors/darker.conf"]
        else:
            lines += ["custom_palette=false"]
        # qt6ct's own default face is larger than Qt's: Qt's 9 points unless a size is asked.
        size = self.font_size if self.font_size is not None else 9
        face = f"Sans Serif,{size:g},-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
        fixed = f"Monospace,{size:g},-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
        lines += ["", "[Fonts]", f'general="{face}"', f'fixed="{fixed}"']
        with open(os.path.join(folder, "qt6ct.conf"), "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        env["QT_QPA_PLATFORMTHEME"] = "qt6ct"


class Program:
    """One program (and its restarts) on one desktop. `screenshots`: the folder that screenshot()
    fills (by default the desktop's temporary folder); `look`: the desktop's Qt colours and font
    (a DesktopLook), by default Qt's own."""

    def __init__(self, desk, screenshots=None, look=None):
        self.desk = desk
        self.screenshots = screenshots or desk.path("screenshots")
        accessibility.start_bus(desk)
        # Before the program starts: it reads at its start which events the bus's clients
        # listen to, and may miss a listener that registers while it starts.
        self.bus = accessibility.Agent(desk)
        # The desktop's default handler: a stand-in first on the PATH.
        folder = desk.path("stand-in")
        os.makedirs(folder, exist_ok=True)
        script = os.path.join(folder, "xdg-open")
        with open(script, "w", encoding="utf-8") as out:
            out.write(_STAND_IN.format(log=desk.path("opened.log")))
        os.chmod(script, 0o755)
        self.env = dict(accessibility.PROGRAM_ENV)
        self.env["PATH"] = folder + os.pathsep + desk.env.get("PATH", "/usr/bin:/bin")
        self.env["XDG_SESSION_ID"] = SESSION_ID
        if look:
            look.apply(desk, self.env)

    # ------------------------------------------------------------------ start and end

    def start(self, settings=None, extra_env=None, window=True):
        """Starts the program (after writing `settings` into its file, see settings_file.write);
        returns the main window's id once shown, or None when `window` is false."""
        if settings is not None:
            import settings_file
            settings_file.write(self.desk, settings)
        self.desk.start_program(extra_env={**self.env, **(extra_env or {})})
        return self.main_window() if window else None

    def end(self, signum=signal.SIGTERM):
        """A real close by signal: the program must end by itself with status 0."""
        self.desk.send_signal(signum)
        code = self.desk.wait_exit(15)
        assert code == 0, f"{signum!r} ended the program with {code}:\n" \
            f"{self.desk.program_output()}"

    def running(self):
        return self.desk.program.poll() is None

    # ------------------------------------------------------------------ windows

    def frame_extents(self, window):
        """(left, right, top, bottom): the widths of the window manager's frame."""
        extents = self.desk._run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                                 check=False).stdout
        values = list(map(int, re.findall(r"\d+", extents.partition("=")[2])))
        return tuple(values) if len(values) == 4 else (0, 0, 0, 0)

    def frame_position(self, window):
        """The screen position of a window's frame (its title bar's top-left corner)."""
        info = self.desk._run(["xwininfo", "-id", str(window)]).stdout
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        left, _, top, _ = self.frame_extents(window)
        return x - left, y - top

    def main_window(self, timeout=20):
        """The main window's id, once it is shown."""
        return self.desk.wait_for_window(TITLE, timeout=timeout)

    def main_window_shown(self):
        return bool(self.desk.window_ids(TITLE))

    def activate(self, title=TITLE):
        window = self.desk.wait_for_window(title)
        self.desk.activate(window)
        desktop.wait_until(lambda: self.desk.xdotool("getactivewindow", check=False).strip()
                           == str(window), 5, f"{title!r} to be the active window")
        # The window manager's word comes first; keys reach the window's shortcuts (a menu's
        # mnemonic) only once the program has taken the activation in too.
        desktop.wait_until(lambda: "active" in self.bus.window(title)["states"], 5,
                           f"{title!r} to be active in the program")
        return window

    def current_tab(self):
        """The caption of the main window's tab in front (the tab list bears its name)."""
        return self.bus.describe("page tab list", None, window=TITLE)["name"]

    def tab(self, name):
        """Brings a tab of the main window to the front."""
        self.bus.press("page tab", name)
        desktop.wait_until(lambda: self.current_tab() == name, 5, f"the tab {name!r} in front")

    def status_panels(self):
        """The texts of the main window's eight status-bar panels."""
        return [panel["name"] for panel in self.bus.children("status bar", "", window=TITLE)]

    def time_left(self):
        """The time the time-left window shows (the text of its one label), or ""."""
        labels = self.bus.labels(window="Time left")
        return labels[0] if labels else ""

    def screenshot(self, name, window=None):
        """Saves a PNG of a window with its frame (its id or title), or of the whole screen,
        into the screenshots folder; returns its path."""
        if window is None:
            os.makedirs(self.screenshots, exist_ok=True)
            return self.desk.screenshot(os.path.join(self.screenshots, name))
        if isinstance(window, str):
            window = self.desk.wait_for_window(window)
        x, y = self.frame_position(window)
        _, _, width, height = self.desk.window_geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return self.screenshot_area(name, x, y, x + left + width + right, y + top + height + bottom)

    def screenshot_area(self, name, left, top, right, bottom):
        """Saves a PNG of a part of the screen (screen coordinates, clipped to the screen)."""
        os.makedirs(self.screenshots, exist_ok=True)
        width, height = map(int, self.desk.xdotool("getdisplaygeometry").split())
        left, top = max(0, left), max(0, top)
        right, bottom = min(width, right), min(height, bottom)
        target = os.path.join(self.screenshots, name)
        self.desk._run(["import", "-window", "root", "-crop",
                        f"{right - left}x{bottom - top}+{left}+{top}", "+repage", target])
        return target

    # ------------------------------------------------------------------ the tray icon and menu

    def tray_icon(self, timeout=20):
        """The icon's X window: the program's window that trayer holds."""
        def find():
            trays = self.desk.xdotool("search", "--class", "trayer", check=False).split()
            docked = set()
            for tray in trays:
                tree = self.desk._run(["xwininfo", "-tree", "-id", tray], check=False).stdout
                docked |= {int(h, 16) for h in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M)}
            ours = self.desk.xdotool("search", "--onlyvisible", "--class", "halvane",
                                     check=False).split()
            return next((int(w) for w in ours if int(w) in docked), None)
        return desktop.wait_until(find, timeout, "the tray icon in trayer")

    def tray_icon_shown(self):
        try:
            self.tray_icon(timeout=0)
        except desktop.HarnessError:
            return False
        return True

    def click_tray(self, button=1, repeat=1):
        """Clicks the middle of the tray icon (repeat=2: a double click), the pointer coming
        from above as a person's does."""
        icon = self.tray_icon()
        x, y = self.frame_position(icon)  # a docked icon has no frame: its own corner
        _, _, width, height = self.desk.window_geometry(icon)
        self.desk.xdotool("mousemove", x + width // 2, max(0, y - 30))
        self.desk.xdotool("mousemove", x + width // 2, y + height // 2)
        self.desk.xdotool("click", "--repeat", repeat, "--delay", 80, button)

    def menu_mapped(self):
        """Whether a pop-up menu of the program is on the screen: a window of its own that the
        window manager leaves alone (override-redirect), neither the tray icon nor a tooltip.
        (The accessibility bus announces the menu a moment later.)"""
        icon = self.tray_icon()
        for window in self.desk.xdotool("search", "--onlyvisible", "--class", "halvane",
                                        check=False).split():
            if int(window) == icon:
                continue
            info = self.desk._run(["xwininfo", "-id", window], check=False).stdout
            kind = self.desk._run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"],
                                  check=False).stdout
            if "Override Redirect State: yes" in info and "TOOLTIP" not in kind:
                return True
        return False

    def open_tray_menu(self):
        """Right-clicks the icon; returns the menu once it shows (see Agent.wait_popup). Once
        the menu has closed without a click (Escape, or an item run through the accessibility
        bus), Qt swallows the next press on the icon: when no menu comes up, a second right
        click opens it, as a person would try again."""
        seen = self.bus.popup_count()
        self.click_tray(3)
        try:
            desktop.wait_until(self.menu_mapped, 5, "the tray menu on the screen")
        except desktop.HarnessError:
            self.click_tray(3)
        return self.bus.wait_popup(seen, timeout=15)

    def tray_menu(self, item):
        """Runs a tray menu item as a person does: a right click on the icon, a click on the
        item; returns once the menu has closed."""
        menu = self.open_tray_menu()
        self.bus.click_popup_item(menu, item)
        desktop.wait_until(lambda: not self.bus.popup_showing(menu), 10,
                           "the tray menu to close")
        return menu

    # ------------------------------------------------------------------ effects

    def power_calls(self):
        """The calls that would end the session or power the machine down, in order."""
        return [(c.method, c.args) for c in self.desk.logind_calls()
                if c.method in POWER_METHODS]

    def wait_power_calls(self, count, timeout=10, settle=1.5):
        """Waits for at least `count` power calls, lets `settle` seconds pass for any more;
        returns all of them."""
        desktop.wait_until(lambda: len(self.power_calls()) >= count, timeout,
                           f"{count} power call(s) at the mock logind", interval=0.05)
        time.sleep(settle)
        return self.power_calls()

    def opened(self):
        """What the program handed to the desktop's default handler, in order."""
        try:
            with open(self.desk.path("opened.log"), encoding="utf-8") as log:
                return [line.rstrip("\n") for line in log if line.strip()]
        except FileNotFoundError:
            return []

    def wait_opened(self, count, what, timeout=10):
        desktop.wait_until(lambda: len(self.opened()) >= count, timeout, what)
        return self.opened()


def maker_site(binary):
    """The web addresses the program was built with (from the build's CMake cache)."""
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
