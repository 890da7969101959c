"""The settings as a user meets them: the first start on a fresh configuration shows the main
window, marks the first run and, two seconds after the start, stores every value Apply writes with
its default; a later start with "Always start in system tray only." set stays in the tray."""

import datetime
import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402

TITLE = "Halvane"
OPTIONS = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri\options"
PRODUCT = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri"

# What Apply writes, with the value a clean start gives it ("cd1", "cd2", "d1", "d2" and "Date"
# depend on the machine and the day: checked apart).
APPLY_DEFAULTS = {
    OPTIONS: {
        "Hours": "01:00:00", "start": "0", "stop": "-1", "page": "3",
        "RBC1": "-1", "RBC2": "0", "RBC3": "0", "RBC4": "0", "RBC5": "0", "RBC6": "0",
        "RBC7": "0",
        "CheckBox1": "-1", "CheckBox2": "0", "CheckBox3": "0", "CheckBox5": "-1",
        "CheckBox6": "-1",
        "CB1": "0", "CB2": "0", "CB3": "0", "CB4": "0", "CB5": "0", "CB6": "0", "CB7": "0",
        "Hk1": "24656", "Hk2": "24658", "Hk3": "24652", "Hk4": "24659", "Hk5": "24648",
        "Hk6": "0", "Hk7": "0",
        "RadioButton1": "-1", "RadioButton2": "0", "RadioButton3": "0", "RadioButton4": "0",
        "RadioButton5": "0",
    },
    PRODUCT: {"p1": "-1", "p2": "-1"},
}
MACHINE_DEPENDENT = ("cd1", "cd2", "d1", "d2", "Date")


def read_registry(path):
    """{key path (lower case): {value name (lower case): (raw data text)}} of a .reg file;
    string values are unquoted, other types keep their "dword:..."/"hex(n):..." text."""
    keys = {}
    current = None
    try:
        with open(path, encoding="utf-8") as reg:
            lines = reg.read().replace("\r\n", "\n").split("\n")
    except FileNotFoundError:
        return keys
    pending = ""
    for line in lines:
        line = pending + line
        pending = ""
        if line.endswith("\\") and not line.rstrip().endswith('"'):
            pending = line[:-1]
            continue
        stripped = line.strip()
        if stripped.startswith("[") and stripped.endswith("]"):
            current = keys.setdefault(stripped[1:-1].lower(), {})
            continue
        match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', stripped)
        if match and current is not None:
            name = re.sub(r"\\(.)", r"\1", match.group(1))
            data = match.group(2)
            if data.startswith('"') and data.endswith('"'):
                data = ("s", re.sub(r"\\(.)", r"\1", data[1:-1]))
            else:
                data = ("other", data)
            current[name.lower()] = data
    return keys


def string_value(keys, key, name):
    value = keys.get(key.lower(), {}).get(name.lower())
    return value[1] if value and value[0] == "s" else None


def registry_path(desk):
    return desk.path("config", "halvane", "registry.reg")


def missing_apply_values(desk):
    """The Apply values that are not yet stored with their defaults: name -> what is stored."""
    keys = read_registry(registry_path(desk))
    wrong = {}
    for key, values in APPLY_DEFAULTS.items():
        for name, expected in values.items():
            stored = string_value(keys, key, name)
            if stored != expected:
                wrong[name] = stored
    for name in MACHINE_DEPENDENT:
        if string_value(keys, OPTIONS, name) is None:
            wrong[name] = None
    return wrong


def write_string_value(desk, key, name, text):
    """Changes one string value in the file by hand, as a person with an editor would."""
    path = registry_path(desk)
    with open(path, encoding="utf-8") as reg:
        content = reg.read()
    section = "[" + key + "]"
    start = content.lower().index(section.lower())
    end = content.find("\n[", start + 1)
    end = len(content) if end < 0 else end
    body = content[start:end]
    pattern = re.compile(r'^"' + re.escape(name) + r'"=.*$', re.MULTILINE | re.IGNORECASE)
    line = f'"{name}"="{text}"'
    if pattern.search(body):
        body = pattern.sub(line, body)
    else:
        body = body.rstrip("\n") + "\n" + line + "\n"
    with open(path, "w", encoding="utf-8") as reg:
        reg.write(content[:start] + body + content[end:])


def remove_value(desk, key, name):
    path = registry_path(desk)
    with open(path, encoding="utf-8") as reg:
        content = reg.read()
    section = "[" + key + "]"
    start = content.lower().index(section.lower())
    end = content.find("\n[", start + 1)
    end = len(content) if end < 0 else end
    body = re.sub(r'^"' + re.escape(name) + r'"=.*\n', "", content[start:end],
                  flags=re.MULTILINE | re.IGNORECASE)
    with open(path, "w", encoding="utf-8") as reg:
        reg.write(content[:start] + body + content[end:])


def first_start(desk):
    """Starts the program on the fresh configuration and checks the first run; leaves it
    running."""
    assert not os.path.exists(registry_path(desk)), "the configuration is not fresh"
    started = time.monotonic()
    desk.start_program()
    desk.wait_for_window(TITLE)
    marker = desktop.wait_until(
        lambda: string_value(read_registry(registry_path(desk)), PRODUCT, "fistrun"),
        5, '"fistrun" in the registry file')
    assert marker == "123", marker
    return started


def test_first_start_shows_the_window_and_stores_the_defaults(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        started = first_start(desk)

        # Apply runs once, two seconds after the start: give it three.
        remaining = 3.0 - (time.monotonic() - started)
        if remaining > 0:
            time.sleep(remaining)
        wrong = missing_apply_values(desk)
        assert not wrong, f"not stored with their defaults 3 s after the start: {wrong}"

        keys = read_registry(registry_path(desk))
        for first, second in (("cd1", "d1"), ("cd2", "d2")):
            assert re.fullmatch(r"-?\d+", string_value(keys, OPTIONS, first)), first
            assert string_value(keys, OPTIONS, first) == string_value(keys, OPTIONS, second)
        today = datetime.date.today()
        stored_date = string_value(keys, OPTIONS, "Date")
        assert stored_date in {today.isoformat(),
                               (today - datetime.timedelta(days=1)).isoformat()}, stored_date
        # Written only when a timer starts or the window really closes.
        for name in ("minutes", "Proc"):
            assert string_value(keys, OPTIONS, name) is None, name
        # Every value is a string value.
        for key in (OPTIONS, PRODUCT):
            others = {n: v for n, v in keys[key.lower()].items() if v[0] != "s"}
            assert not others, others

        # Autorun is on by default: the entry starts this program, the build's own.
        with open(desk.path("config", "autostart", "halvane.desktop"), encoding="utf-8") as e:
            entry = e.read()
        assert f'Exec="{os.path.realpath(desk.binary)}"' in entry.splitlines(), entry
        assert "Hidden=true" not in entry, entry

        # The real close stores the active tab and the time-left window's position.
        desk.send_signal(signal.SIGTERM)
        assert desk.wait_exit(10) == 0, desk.program_output()
        keys = read_registry(registry_path(desk))
        assert string_value(keys, OPTIONS, "page") == "3"
        for name in ("H", "W"):
            assert re.fullmatch(r"-?\d+", string_value(keys, PRODUCT, name) or ""), (name, keys)


def test_tray_only_start_shows_no_window(args):
    with desktop.Desktop(args.binary, keep=args.keep) as desk:
        first_start(desk)
        desktop.wait_until(lambda: not missing_apply_values(desk), 5, "the Apply after start")
        desk.send_signal(signal.SIGTERM)
        assert desk.wait_exit(10) == 0, desk.program_output()

        write_string_value(desk, OPTIONS, "CheckBox2", "-1")
        # Apply after start writes "stop" back: its return shows the second run got that far.
        remove_value(desk, OPTIONS, "stop")
        assert string_value(read_registry(registry_path(desk)), OPTIONS, "stop") is None

        desk.start_program()
        deadline = time.monotonic() + 10
        seen = []
        while time.monotonic() < deadline:
            seen += desk.window_ids(TITLE)
            if string_value(read_registry(registry_path(desk)), OPTIONS, "stop") == "-1":
                break
            time.sleep(0.1)
        else:
            raise AssertionError("the second start did not apply its settings within 10 s:\n" +
                                 desk.program_output())
        # A moment more for a late show.
        time.sleep(0.5)
        seen += desk.window_ids(TITLE)
        assert not seen, f"the main window was shown: {seen}"
        assert desk.program.poll() is None, "the program ended"
        keys = read_registry(registry_path(desk))
        assert string_value(keys, OPTIONS, "CheckBox2") == "-1"

        desk.send_signal(signal.SIGTERM)
        assert desk.wait_exit(10) == 0, desk.program_output()


if __name__ == "__main__":
    desktop.run_tests(test_first_start_shows_the_window_and_stores_the_defaults,
                      test_tray_only_start_shows_no_window)
