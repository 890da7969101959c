"""The tray menu on a real X desktop with an X11 tray (trayer): it pops up at the pointer with its
twelve items, each power item reaches the mock logind once (forced or not, as "Force open
programs to close." says), the help items reach the desktop's default handler (a stand-in
xdg-open), the tip and About windows open and close, "Stop timer" stops a running countdown (and
releases its "Start") and closes the time-left window, and "Exit" ends the program and takes the
icon away."""

import os
import re
import time
import urllib.parse

import desktop
import program

# Item -> the call the mock logind receives, with "Force open programs to close." on and off
# (without a session manager the unforced requests go to logind too, as interactive ones).
POWER_ITEMS = (
    ("Power off", ("PowerOff", "False"), ("PowerOff", "True")),
    ("Reboot", ("Reboot", "False"), ("Reboot", "True")),
    ("Log off", ("TerminateSession", f'"{program.SESSION_ID}"'),
     ("TerminateSession", f'"{program.SESSION_ID}"')),
    ("Suspend", ("Suspend", "False"), ("Suspend", "False")),
    ("Hibernate", ("Hibernate", "False"), ("Hibernate", "False")),
)


def check_menu_at_the_pointer(halvane, desk):
    icon = halvane.tray_icon()
    x, y = halvane.frame_position(icon)  # a docked icon has no frame: its own corner
    _, _, width, height = desk.window_geometry(icon)
    pointer = (x + width // 2, y + height // 2)
    menu = halvane.open_tray_menu()
    assert tuple(menu["items"]) == program.TRAY_ITEMS, menu["items"]
    # One corner of the menu is where the click was, shifted only as far as the screen's edge
    # demands.
    mx, my, mwidth, mheight = menu["extents"]
    assert mx <= pointer[0] <= mx + mwidth, (pointer, menu["extents"])
    assert min(abs(my - pointer[1]), abs(my + mheight - pointer[1])) <= 2, \
        (pointer, menu["extents"])
    desk.key("Escape")
    desktop.wait_until(lambda: not halvane.bus.popup_showing(menu), 5, "the menu to close")


def test_every_tray_menu_item(halvane, desk):
    site = program.maker_site(desk.binary)
    halvane.start()
    check_menu_at_the_pointer(halvane, desk)

    expected = []
    for forced in (True, False):
        if not forced:
            halvane.tab("Options")
            halvane.bus.press("check box", "Force open programs to close.")
            assert not halvane.bus.checked("check box", "Force open programs to close.")
        for item, when_forced, otherwise in POWER_ITEMS:
            halvane.tray_menu(item)
            expected.append(when_forced if forced else otherwise)
            calls = halvane.wait_power_calls(len(expected), settle=0)
            assert calls == expected, (item, forced, calls)
    time.sleep(1.5)  # nothing more follows
    assert halvane.power_calls() == expected
    assert halvane.running(), "a power item ended the program"

    # "Reference" run as a screen reader does (the item's action): the menu closes, as it does
    # for a click.
    menu = halvane.open_tray_menu()
    halvane.bus.press_popup_item(menu, "Reference")
    assert not halvane.bus.popup_showing(menu), "the menu stayed open after its item ran"
    target = halvane.wait_opened(1, "the reference page")[0]
    url = urllib.parse.urlparse(target)
    page = urllib.parse.unquote(url.path) if url.scheme == "file" else target
    assert os.path.isabs(page) and os.path.basename(page) == "help.html", target
    assert os.path.isfile(page), target
    halvane.tray_menu("Check updates")
    halvane.tray_menu("Send email to support")
    assert halvane.wait_opened(3, "the maker's pages")[1:] == [
        site["HALVANE_HOME_URL"], site["HALVANE_CONTACT_URL"]], halvane.opened()

    for item, title, button in (("Tip of Day", "Tip of day", "Close"),
                                ("About...", "About...", "OK")):
        halvane.tray_menu(item)
        desk.wait_for_window(title)
        halvane.bus.press("push button", button, window=title)
        desk.wait_for_window_gone(title)
    assert halvane.running()

    # "Stop timer" stops the countdown where it is and closes the time-left window.
    halvane.tab("Options")
    halvane.bus.press("check box", "Display the left time.")
    halvane.tab("CountDown Timer")
    halvane.bus.press("push button", "Start")
    desk.wait_for_window("Time left")
    desktop.wait_until(lambda: re.fullmatch(r"00:59:5\d", halvane.status_panels()[7]), 5,
                       "the countdown in the status bar")
    halvane.tray_menu("Stop timer")
    stopped = time.monotonic()
    desk.wait_for_window_gone("Time left", timeout=5)
    closed_after = time.monotonic() - stopped
    assert 1.0 <= closed_after <= 3.5, f"the time-left window closed {closed_after:.1f} s later"
    # Nothing counts any more: the status bar is cleared and stays so, "Stop" is pressed.
    assert halvane.status_panels()[6:] == ["", ""], halvane.status_panels()
    assert halvane.bus.checked("push button", "Stop")
    assert not halvane.bus.checked("push button", "Start")
    time.sleep(1.2)
    assert halvane.status_panels()[6:] == ["", ""], "the countdown went on after Stop timer"

    # "Exit" ends the program and takes the icon away.
    halvane.tray_menu("Exit")
    assert desk.wait_exit(10) == 0, desk.program_output()
    assert not halvane.tray_icon_shown(), "the icon outlived the program"
    assert desk.xdotool("search", "--class", "halvane", check=False).strip() == "", \
        "a window outlived the program"
    assert halvane.power_calls() == expected
