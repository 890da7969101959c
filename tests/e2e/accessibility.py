"""Finding and driving the program's controls through the accessibility bus (AT-SPI), by their
role and their text, as a screen reader does; never by a place on the screen.

    accessibility.start_bus(desk)                         # before desk.start_program(...)
    desk.start_program(extra_env=accessibility.PROGRAM_ENV)
    bus = accessibility.Agent(desk)                       # one per desktop
    bus.press("page tab", "CountDown Timer")
    bus.set_time("Time", "00:00:05")                      # the showing time field labelled "Time"
    bus.press("push button", "Start")
    bus.checked("radio button", "Power off")              # True
    bus.labels()                                          # the texts of the showing labels
    count = bus.popup_count()                             # then right-click the tray icon
    menu = bus.wait_popup(after=count)                    # a pop-up menu, caught as it shows
    bus.click_popup_item(menu, "Exit")

Roles are AT-SPI's role names ("push button", "check box", "radio button", "page tab", "spin
button", "label", "text", "menu item", "dialog"). Qt's actions: "Press" on buttons, tabs and menu
items; "Toggle" on radio buttons and check boxes (the default is whichever the control has).
The queries run in tests/e2e/atspi_agent.py under Debian's /usr/bin/python3 (pyatspi), one long-
lived process per desktop that also keeps the bus's events (pop-up menus are not children of the
application: they are only found through their "showing" event).
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import time

import desktop

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Month names as Qt's C locale writes them (the desk runs the program with LANG=C.UTF-8).
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")
AGENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_agent.py")
# Qt exposes its widgets on the bus only when asked to.
PROGRAM_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def start_bus(desk):
    """Starts the accessibility bus launcher on the desktop's session bus."""
    desk.start_client("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"])
    desktop.wait_until(lambda: desk.name_has_owner("org.a11y.Bus", bus="session"), 15,
                       "the accessibility bus launcher")


def locate(desk, tab, controls, title="Halvane"):
    """Where controls of the main window are, read off the accessibility bus in a run of the
    program of its own, for measurements that must run without the bus (it costs the program
    time on every change of a label): starts the program with the bus, brings `tab` to the front
    and returns {(role, name): (x, y, width, height)}, relative to the window's top-left client
    corner (as `desk.click(window, x, y)` takes them). The run is ended by SIGTERM and the
    configuration it wrote removed, so that the next start is a first start again."""
    start_bus(desk)
    desk.start_program(extra_env=PROGRAM_ENV)
    desk.wait_for_window(title)
    bus = Agent(desk)
    try:
        bus.press("page tab", tab)
        desktop.wait_until(lambda: bus.describe("page tab list", None)["name"] == tab, 5,
                           f"the tab {tab!r} in front")
        origin = bus.window(title)["extents"][:2]
        found = {}
        for role, name in controls:
            x, y, width, height = bus.describe(role, name)["extents"]
            found[(role, name)] = (x - origin[0], y - origin[1], width, height)
    finally:
        bus.close()
    desk.send_signal(signal.SIGTERM)
    desk.wait_exit(15)
    shutil.rmtree(desk.path("config"))
    os.makedirs(desk.path("config"), mode=0o700)
    return found


class Agent:
    """The test's hands and eyes on the accessibility bus. Requests go to the program the
    desktop started last (`desk.program`) unless a process is given."""

    def __init__(self, desk, timeout=30.0):
        self.desk = desk
        self.timeout = timeout
        self._process = desk.start_client("atspi-agent", [desktop.SYSTEM_PYTHON, AGENT],
                                          pipes=True)
        if self._read(15.0) != "ready":
            raise desktop.HarnessError("the accessibility agent did not start")

    # ------------------------------------------------------------------ transport

    def _read(self, timeout):
        stream = self._process.stdout
        deadline = time.monotonic() + timeout
        while not select.select([stream], [], [], max(0.0, deadline - time.monotonic()))[0]:
            if time.monotonic() >= deadline:
                raise desktop.HarnessError(f"the accessibility agent did not answer in {timeout} s")
        line = stream.readline()
        if not line:
            raise desktop.HarnessError("the accessibility agent ended; see atspi-agent.log")
        answer = json.loads(line)
        if "error" in answer:
            raise desktop.HarnessError(f"accessibility: {answer['error']}")
        return answer["result"]

    def request(self, command, process=None, timeout=None, **fields):
        """Sends one request; returns its result or raises HarnessError with the agent's
        reason."""
        process = process or self.desk.program
        fields = {k: v for k, v in fields.items() if v is not None}
        message = {"command": command, "pid": process.pid, **fields}
        self._process.stdin.write((json.dumps(message) + "\n").encode())
        self._process.stdin.flush()
        return self._read(timeout or self.timeout)

    # ------------------------------------------------------------------ finding

    def describe(self, role, name, window=None, showing=True):
        """{"role", "name", "description", "states", "actions", "extents", "text"} of the
        first control of that role and name (None: any name) in the tree's order."""
        return self.request("describe", role=role, name=name, window=window, showing=showing)

    def find_all(self, role, name=None, window=None, showing=True):
        return self.request("describe-all", role=role, name=name, window=window, showing=showing)

    def names(self, role, window=None, showing=True):
        """The names of every control of that role, in the order of the tree."""
        return self.request("names", role=role, window=window, showing=showing)

    def exists(self, role, name, window=None, showing=True):
        return bool(self.find_all(role, name, window=window, showing=showing))

    def focusable(self, window=None, showing=True):
        """The descriptions of every control that can take the keyboard focus, in tree order."""
        return self.request("focusable", window=window, showing=showing)

    def children(self, role, name, window=None, showing=True):
        """The descriptions of a control's children, in order."""
        return self.request("children", role=role, name=name, window=window, showing=showing)

    def windows(self):
        """The program's top-level windows as the bus lists them."""
        return self.request("windows")

    def window(self, title):
        """The description of the program's window with that title (raises when missing)."""
        for window in self.windows():
            if window["name"] == title:
                return window
        raise desktop.HarnessError(f"the program has no window titled {title!r} on the bus")

    def checked(self, role, name, window=None, showing=True):
        return "checked" in self.describe(role, name, window=window, showing=showing)["states"]

    def text(self, role, name, window=None, showing=True):
        return self.describe(role, name, window=window, showing=showing)["text"]

    def labels(self, window=None):
        """The texts of the showing labels (a label's text is its name)."""
        return self.names("label", window=window)

    def wait_labels(self, *patterns, timeout=10, window=None):
        """Waits until, for every pattern, a showing label's whole text matches it; returns the
        texts."""
        compiled = [re.compile(p) for p in patterns]

        def found():
            texts = self.labels(window=window)
            return texts if all(any(p.fullmatch(t) for t in texts) for p in compiled) else None
        return desktop.wait_until(found, timeout, f"labels matching {patterns}", interval=0.1)

    # ------------------------------------------------------------------ acting

    def press(self, role, name, action=None, window=None, showing=True):
        """Runs the control's action ("Press", "Toggle", ...; by default the one it has) as a
        screen reader's user does; returns the action's name."""
        return self.request("do", role=role, name=name, action=action, window=window,
                            showing=showing)

    def set_text(self, role, name, text, window=None, showing=True):
        """Replaces the text of an editable control; returns the text read back."""
        return self.request("set-text", role=role, name=name, text=str(text), window=window,
                            showing=showing)

    def set_time(self, name, text, window=None):
        """Sets a time field (role "spin button", named by its label) to "hh:mm:ss"; raises
        unless it reads back so (the field accepts invalid text silently)."""
        shown = self.set_text("spin button", name, text, window=window)
        if shown != text:
            raise desktop.HarnessError(f"the time field {name!r} shows {shown!r}, not {text!r}")
        return shown

    def set_date(self, name, date, window=None):
        """Sets a date field (role "spin button", named by its label) to `date` (a
        datetime.date), written as the desk's C locale shows dates ("14 Dec 2026"); raises
        unless it reads back so."""
        text = f"{date.day} {MONTHS[date.month - 1]} {date.year}"
        shown = self.set_text("spin button", name, text, window=window)
        if shown != text:
            raise desktop.HarnessError(f"the date field {name!r} shows {shown!r}, not {text!r}")
        return shown

    def set_number(self, name, value, window=None):
        """Sets a number field (role "spin button", named by its label); returns its text."""
        shown = self.set_text("spin button", name, value, window=window)
        if not shown.startswith(str(value)):
            raise desktop.HarnessError(f"the field {name!r} shows {shown!r}, not {value}")
        return shown

    def centre(self, role, name, window=None):
        x, y, width, height = self.describe(role, name, window=window)["extents"]
        return x + width // 2, y + height // 2

    def click(self, role, name, window=None, button=1):
        """Clicks the middle of a showing control with the mouse, as a person would."""
        x, y = self.centre(role, name, window=window)
        self.desk.xdotool("mousemove", x, y)
        self.desk.xdotool("click", button)

    def focus(self, role, name, window=None):
        """Gives the control the keyboard focus (its window must be the active one)."""
        self.press(role, name, action="SetFocus", window=window)
        desktop.wait_until(
            lambda: "focused" in self.describe(role, name, window=window)["states"], 5,
            f"the focus on {role} {name!r}")

    # ------------------------------------------------------------------ pop-up menus

    def popup_count(self):
        """How many pop-up menus were shown so far; pass it as `after` to wait_popup."""
        return self.request("popup-count")

    def wait_popup(self, after, timeout=10):
        """Waits for a pop-up menu of the program shown after `after` menus; returns
        {"number", "items" (the item texts in order), "extents"}."""
        return self.request("wait-popup", after=after, wait=timeout, timeout=timeout + 10)

    def press_popup_item(self, menu, name):
        """Runs an item of a showing pop-up menu (as returned by wait_popup) through its
        "Press" action. The action returns only once the item's handler has: an item that opens
        a modal window answers only when that window closes (use click_popup_item)."""
        return self.request("press-popup-item", number=menu["number"], name=name)

    def click_popup_item(self, menu, name):
        """Clicks an item of a showing pop-up menu with the mouse, as a person does."""
        x, y, width, height = self.request("popup-item", number=menu["number"],
                                           name=name)["extents"]
        self.desk.xdotool("mousemove", x + width // 2, y + height // 2)
        self.desk.xdotool("click", 1)

    def popup_showing(self, menu):
        return self.request("popup-showing", number=menu["number"])

    def close(self):
        if self._process.poll() is None:
            self._process.stdin.close()
            try:
                self._process.wait(5)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait(5)
