"""Help pages, links and the tip of the day on a real X desktop. A stand-in xdg-open, first on the
PATH, writes down what the program hands to the desktop's default handler. The program starts in
the home folder, as autorun and desktop menus start it: F1 must still open the built help page by
its absolute path; each tab's "Help" opens that tab's page; the Help menu's items and the side
panel's links open the maker's pages ("?ID=L" from the side panel) and the About window (not
modal from the menu); with the tip option stored on, the tip window shows at start and "Next Tip"
changes its text."""

import os
import urllib.parse

import pytest

import desktop
import program
import settings_file
from settings_file import PRO_OPTIONS


def local_page(target):
    """The absolute path of a help page the program opened (a file URL or a path)."""
    url = urllib.parse.urlparse(target)
    path = urllib.parse.unquote(url.path) if url.scheme == "file" else target
    assert url.scheme in ("file", ""), target
    assert os.path.isabs(path), f"not an absolute path: {target}"
    assert os.path.isfile(path), f"no such page: {path}"
    assert os.path.dirname(path).endswith(os.sep + "data"), path
    return path


@pytest.mark.desktop(logind=False)
def test_f1_the_tabs_help_the_help_menu_and_the_side_panel_open_their_pages(halvane, desk):
    site = program.maker_site(desk.binary)
    halvane.start()
    halvane.activate()
    desk.key("F1")
    reference = local_page(halvane.wait_opened(1, "F1 to open the reference")[0])
    assert os.path.basename(reference) == "help.html", reference
    with open(reference, encoding="utf-8") as page:
        assert "<title>Reference" in page.read(), reference

    # Each tab's "Help" opens its numbered page.
    for number, tab in enumerate(program.TABS[:3], start=1):
        halvane.tab(tab)
        halvane.bus.press("push button", "Help")
        opened = halvane.wait_opened(1 + number, f"the help of {tab!r}")
        assert os.path.basename(local_page(opened[-1])) == f"{number}.html", (tab, opened)

    # The Help menu's items are the tray's; its "About..." does not hold the program.
    count = len(halvane.opened())
    halvane.bus.press("menu item", "Check for updates", showing=False)
    halvane.bus.press("menu item", "Send e-mail to support", showing=False)
    assert halvane.wait_opened(count + 2, "the Help menu's pages")[count:] == [
        site["HALVANE_HOME_URL"], site["HALVANE_CONTACT_URL"]], halvane.opened()
    halvane.bus.press("menu item", "About...", showing=False)
    desk.wait_for_window("About...")
    halvane.tab("Options")  # the main window still answers
    halvane.bus.press("push button", "OK", window="About...")
    desk.wait_for_window_gone("About...")

    # The side panel's links add "?ID=L".
    count = len(halvane.opened())
    halvane.bus.press("push button", "Support")
    halvane.bus.press("push button", "Check Updates")
    assert halvane.wait_opened(count + 2, "the side panel's pages")[count:] == [
        site["HALVANE_CONTACT_URL"] + "?ID=L", site["HALVANE_HOME_URL"] + "?ID=L"]
    halvane.end()


@pytest.mark.desktop(logind=False)
def test_the_tip_shows_at_start_when_stored_and_next_tip_changes_it(halvane, desk):
    settings_file.write(desk, {PRO_OPTIONS: {"tip": "True"}}, first_run_done=False)
    halvane.start(window=False)
    desk.wait_for_window("Tip of day")
    before = halvane.bus.wait_labels(r"Did you now\?", window="Tip of day")
    # The option as read is written back in the program's own form.
    desktop.wait_until(lambda: settings_file.stored(desk, "tip", PRO_OPTIONS) == "-1", 10,
                       "the option written back as -1")
    assert halvane.bus.checked("check box", "Show tips at startup", window="Tip of day")

    halvane.bus.press("push button", "Next Tip", window="Tip of day")
    desktop.wait_until(lambda: halvane.bus.labels(window="Tip of day") != before, 10,
                       "another tip after Next Tip")
    halvane.bus.press("push button", "Close", window="Tip of day")
    desk.wait_for_window_gone("Tip of day")
    assert halvane.running(), "closing the tip window ended the program"
    halvane.end()
