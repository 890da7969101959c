"""Which tray the icon goes to: the desktop's StatusNotifierItem watcher where one runs (Plasma,
GNOME with the AppIndicator extension; mocked with python3-dbusmock), the XEmbed tray (trayer)
otherwise; with no tray at all the main window shows even when "Always start in system tray
only." is ticked, so that the program can be reached."""

import os
import re
import time

import desktop

MOCKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mocks")
WATCHER = "org.kde.StatusNotifierWatcher"
TRAY_ONLY = {"CheckBox2": "-1"}


def test_a_status_notifier_watcher_takes_the_icon_instead_of_the_xembed_tray(halvane, desk):
    log = desk.path("watcher-calls.log")
    watcher = desk._spawn("watcher", [desktop.SYSTEM_PYTHON, "-m", "dbusmock", "--template",
                                      os.path.join(MOCKS, "status_notifier_watcher.py"),
                                      "--logfile", log])
    desktop.wait_until(lambda: desk._check_alive("watcher", watcher) or
                       desk.name_has_owner(WATCHER, bus="session"), 15, "the watcher")
    halvane.start(settings=TRAY_ONLY, window=False)

    def registered():
        with open(log, encoding="utf-8") as calls:
            return re.search(r"RegisterStatusNotifierItem \"?(\S+?)\"?$", calls.read(), re.M)
    item = desktop.wait_until(registered, 15, "the icon to register with the watcher").group(1)
    assert desk.name_has_owner(item, bus="session") or item.startswith("/"), item
    time.sleep(1)
    assert not halvane.tray_icon_shown(), "the icon is in the XEmbed tray as well"
    assert not halvane.main_window_shown(), "tray only, and there is a tray"
    halvane.end()


def test_the_xembed_tray_without_a_watcher_and_the_window_without_any_tray(halvane, desk):
    halvane.start(settings=TRAY_ONLY, window=False)
    halvane.tray_icon()
    assert not halvane.main_window_shown()
    halvane.end()

    # No tray at all: the window is the only way in.
    trayer = next(process for name, process in desk._children if name == "trayer")
    desktop._end(trayer)
    halvane.start(settings=TRAY_ONLY)
    assert halvane.main_window_shown()
    halvane.end()
