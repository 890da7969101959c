"""Hotkeys that never surprise, on a real X desktop with a mock logind, keys pressed with xdotool
as a person presses them: a ticked row's combination typed into a key editor is the editor's and
runs nothing; a key without Ctrl, Alt or Super is refused with a hint and never taken; a combination
another program holds makes its row say so."""

import ctypes
import ctypes.util
import time

import desktop
import settings_file

NEEDS_MODIFIER = "Hold Ctrl, Alt or Super with the key"


def press(desk, keys):
    desk.xdotool("key", keys)


def editor_text(halvane, row):
    return halvane.bus.text("text", row)


def start_in_editor(halvane, settings, row):
    """Starts the program with the settings and puts the keyboard focus into the row's editor."""
    halvane.start(settings=settings)
    halvane.tab("Options")
    halvane.activate()
    halvane.bus.focus("text", row)


def test_typing_a_ticked_combination_into_an_editor_runs_nothing(halvane, desk):
    # Suspend (Ctrl+Shift+S) and power off (Ctrl+Shift+P) ticked.
    start_in_editor(halvane, {"CB1": "-1", "CB4": "-1"}, "Log off HotKey")
    press(desk, "ctrl+shift+s")
    desktop.wait_until(lambda: editor_text(halvane, "Log off HotKey") == "Ctrl+Shift+S", 5,
                       "the combination in the log-off editor")
    # A row's own combination into its own editor, too.
    halvane.bus.focus("text", "Power off HotKey")
    press(desk, "ctrl+shift+p")
    time.sleep(1.5)
    assert halvane.power_calls() == [], "a combination typed into an editor ran its action"
    assert editor_text(halvane, "Power off HotKey") == "Ctrl+Shift+P"
    assert editor_text(halvane, "Log off HotKey") == "Ctrl+Shift+S", "stray text in the editor"

    # Esc in the editor cancels the edit in progress and leaves the program running.
    halvane.bus.focus("text", "Log off HotKey")
    press(desk, "ctrl+alt+j")
    desktop.wait_until(lambda: editor_text(halvane, "Log off HotKey") == "Ctrl+Alt+J", 5,
                       "the new combination")
    press(desk, "Escape")
    desktop.wait_until(lambda: editor_text(halvane, "Log off HotKey") == "Ctrl+Shift+S", 5,
                       "the edit to be cancelled")
    assert halvane.running(), desk.program_output()

    # Once the focus has left the editors, the ticked rows' keys work again.
    halvane.bus.click("check box", "Display the left time.")
    press(desk, "ctrl+shift+s")
    assert halvane.wait_power_calls(1) == [("Suspend", "False")]
    halvane.end()


def test_a_bare_key_is_refused_and_never_taken(halvane, desk):
    start_in_editor(halvane, {"CB3": "-1"}, "Log off HotKey")
    press(desk, "q")
    halvane.bus.wait_labels(NEEDS_MODIFIER)
    assert editor_text(halvane, "Log off HotKey") == "Ctrl+Shift+L"
    halvane.bus.click("push button", "Apply")
    desktop.wait_until(lambda: settings_file.stored(desk, "Hk3") == "24652", 5,
                       '"Hk3" kept as Ctrl+Shift+L')
    press(desk, "q")
    time.sleep(1.5)
    assert halvane.power_calls() == [], "a bare q reached logind"
    halvane.end()


def test_a_combination_with_super_is_taken_and_works(halvane, desk):
    start_in_editor(halvane, {"CB3": "-1"}, "Log off HotKey")
    press(desk, "super+k")
    desktop.wait_until(lambda: editor_text(halvane, "Log off HotKey") == "Super+K", 5,
                       "Super+K in the log-off editor")
    halvane.bus.click("push button", "Apply")
    desktop.wait_until(lambda: settings_file.stored(desk, "Hk3") == str(0x1000 | ord("K")), 5,
                       '"Hk3" stored as Super+K')
    press(desk, "super+k")
    assert halvane.wait_power_calls(1)[0][0] == "TerminateSession"
    halvane.end()


def test_a_stored_bare_key_is_shown_with_the_hint_but_not_taken(halvane, desk):
    halvane.start(settings={"CB3": "-1", "Hk3": str(ord("Q"))})
    halvane.tab("Options")
    assert editor_text(halvane, "Log off HotKey") == "Q"
    halvane.bus.wait_labels(NEEDS_MODIFIER)
    press(desk, "q")
    time.sleep(1.5)
    assert halvane.power_calls() == []
    halvane.end()


class KeyHolder:
    """Another X client that holds a combination (a passive grab on the root window), with and
    without Caps Lock and Num Lock, as a desktop's own shortcuts do."""

    def __init__(self, display, key, modifiers):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_int, ctypes.c_int, ctypes.c_int]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        assert self.display, f"cannot open {display}"
        root = self.x.XDefaultRootWindow(self.display)
        keycode = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(key.encode()))
        for locks in (0, 2, 16, 18):  # none, Lock, Mod2 (Num Lock), both
            self.x.XGrabKey(self.display, keycode, modifiers | locks, root, 1, 1, 1)
        self.x.XSync(self.display, 0)

    def close(self):
        self.x.XCloseDisplay(self.display)


def test_a_combination_another_program_holds_makes_its_row_say_so(halvane, desk):
    holder = KeyHolder(desk.display, "l", 4 | 1)  # Control, Shift
    try:
        halvane.start(settings={"CB3": "-1"})
        halvane.tab("Options")
        halvane.bus.wait_labels("In use by another program")
        # The holder still gets the keys; logind hears nothing.
        press(desk, "ctrl+shift+l")
        time.sleep(1.5)
        assert halvane.power_calls() == []
    finally:
        holder.close()
    # Let go by the other program, the row takes it at the next tick.
    halvane.bus.press("check box", "Log off HotKey")
    halvane.bus.press("check box", "Log off HotKey")
    desktop.wait_until(lambda: "In use by another program" not in halvane.bus.labels(), 5,
                       "the notice to go")
    press(desk, "ctrl+shift+l")
    assert halvane.wait_power_calls(1)[0][0] == "TerminateSession"
    halvane.end()
