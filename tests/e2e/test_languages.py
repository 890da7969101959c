"""The program in the desktop's language: with LANG=de_DE.UTF-8 the captions on the
accessibility bus are German, with LANG=ar_EG.UTF-8 the main window is laid out right to left;
and the screenshots of the windows in German, Chinese and Arabic (scripts/screenshot --language).

While translations/halvane_de.ts does not translate the countdown tab's caption yet, the German
test runs a copy of the program whose German translation is the tests' pseudo-language
(build/tests/pseudo/halvane_pseudo.qm): what it checks then is that the language of LANG is
loaded, not the words.
"""

import os
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

import pytest

from program import TRAY_ITEMS

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ENGLISH_TABS = [
    "CountDown Timer", "Timer of system time", "CPU Timer", "When done", "Options"]


def translation(language, context, source):
    """The finished translation of `source` in translations/halvane_<language>.ts, or None."""
    path = os.path.join(SOURCE, "translations", f"halvane_{language}.ts")
    for element in ElementTree.parse(path).getroot().iter("context"):
        if element.findtext("name") != context:
            continue
        for message in element.iter("message"):
            text = message.find("translation")
            if message.findtext("source") == source and text.get("type") is None and text.text:
                return text.text
    return None


def program_with_pseudo_german(desk, binary):
    """A copy of the program beside a translations folder whose German is the pseudo-language,
    as an installation has them (bin/ and translations/)."""
    pseudo = os.path.join(os.path.dirname(os.path.dirname(binary)), "tests", "pseudo",
                          "halvane_pseudo.qm")
    if not os.path.isfile(pseudo):
        pytest.skip(f"no {pseudo}: build the test_widgets target first")
    root = desk.path("pseudo-german")
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "translations"))
    copy = os.path.join(root, "bin", "halvane")
    shutil.copy(binary, copy)
    shutil.copy(pseudo, os.path.join(root, "translations", "halvane_de.qm"))
    return copy


def test_german_desktop_shows_german_captions(desk, halvane, binary):
    german = translation("de", "halvane::CountdownTab", "CountDown Timer")
    if german is None:
        desk.binary = program_with_pseudo_german(desk, binary)
    halvane.start(extra_env={"LANG": "de_DE.UTF-8"})
    tabs = halvane.bus.names("page tab")
    assert len(tabs) == len(ENGLISH_TABS), tabs
    assert not set(tabs) & set(ENGLISH_TABS), f"English captions: {tabs}"
    if german is not None:
        assert tabs[0] == german, tabs
    else:
        assert all("ẋ" in tab for tab in tabs), tabs
    # The controls inside the tabs, too.
    assert not halvane.bus.exists("push button", "Start"), halvane.bus.names("push button")


def test_arabic_desktop_lays_the_main_window_out_right_to_left(halvane):
    halvane.start(extra_env={"LANG": "ar_EG.UTF-8"})
    tabs = halvane.bus.find_all("page tab")
    assert len(tabs) == len(ENGLISH_TABS), tabs
    first, last = tabs[0]["extents"], tabs[-1]["extents"]
    # The tabs run from the right: the first one is the rightmost.
    assert first[0] > last[0], (first, last)


def test_english_stays_english_when_english_comes_first(halvane):
    # A German speaker's fallback list after English: the program speaks English.
    halvane.start(extra_env={"LANG": "en_US.UTF-8", "LANGUAGE": "en_US:de_DE"})
    assert halvane.bus.names("page tab") == ENGLISH_TABS


class Captions:
    """The captions of one translation as the program shows them: the finished translation in
    translations/halvane_<language>.ts, else the English (an unfinished text shows in English)."""

    def __init__(self, language):
        self.language = language

    def __call__(self, context, source):
        return translation(self.language, context, source) or source


LANGUAGES = [("de", "de_DE.UTF-8"), ("zh_CN", "zh_CN.UTF-8"), ("ar", "ar_EG.UTF-8")]


@pytest.mark.parametrize("language,lang", LANGUAGES, ids=[name for name, _ in LANGUAGES])
def test_every_window_in_the_language(halvane, desk, language, lang):
    """Each window once in the language, as a screenshot in <screenshots>/<language>/ (what
    scripts/screenshot keeps): the tabs, a countdown with its time-left window, the warning, the
    tray menu, the tip of the day and the About window."""
    tr = Captions(language)
    halvane.screenshots = os.path.join(halvane.screenshots, language)
    halvane.start(extra_env={"LANG": lang})
    bus = halvane.bus
    title = "Halvane"
    tabs = bus.names("page tab")
    assert len(tabs) == len(ENGLISH_TABS), tabs
    halvane.tab(tabs[-1])  # Options
    bus.press("check box", tr("halvane::OptionsTab", "Display the left time."))
    halvane.screenshot("options.png", title)
    for tab, picture in ((tabs[1], "date-timer.png"), (tabs[2], "cpu-timer.png"),
                         (tabs[3], "when-done.png")):
        halvane.tab(tab)
        halvane.screenshot(picture, title)

    halvane.tab(tabs[0])
    start = tr("halvane::TriggerTab", "Start")
    bus.press("push button", start)
    time_left = tr("halvane::TimeLeftWindow", "Time left")
    desk.wait_for_window(time_left)
    halvane.screenshot("main-window.png", title)
    halvane.screenshot("time-left.png", time_left)

    # Thirty-two seconds, from the command line: the time field of an Arabic desktop shows
    # Arabic digits, which the accessibility bus's text does not set.
    desk.verify_private_buses()
    subprocess.run([desk.binary, "--in", "32"], env=dict(desk.env), stdin=subprocess.DEVNULL,
                   capture_output=True, timeout=40, check=True)
    warning = tr("halvane::WarningWindow", "Warning!")
    desk.wait_for_window(warning, timeout=10)
    halvane.screenshot("warning.png", warning)
    bus.press("push button", tr("halvane::WarningWindow", "Stop action"), window=warning)
    desk.wait_for_window_gone(warning)

    # The tray menu's items by their place: (the English names are program.TRAY_ITEMS).
    menu = halvane.open_tray_menu()
    items = list(menu["items"])
    assert len(items) == len(TRAY_ITEMS), items
    mx, my, mwidth, mheight = menu["extents"]
    halvane.screenshot_area("tray-menu.png", mx - 40, my - 20, mx + mwidth + 40, my + mheight + 20)
    bus.click_popup_item(menu, items[TRAY_ITEMS.index("Tip of Day")])
    tip = tr("halvane::TipWindow", "Tip of day")
    desk.wait_for_window(tip)
    halvane.screenshot("tip.png", tip)
    desk.close_window_via_wm(tip)
    desk.wait_for_window_gone(tip)

    menu = halvane.open_tray_menu()
    bus.click_popup_item(menu, menu["items"][TRAY_ITEMS.index("About...")])
    about = tr("halvane::AboutWindow", "About...")
    desk.wait_for_window(about)
    halvane.screenshot("about.png", about)
    desk.close_window_via_wm(about)
    desk.wait_for_window_gone(about)
    halvane.end()
    assert halvane.power_calls() == []
