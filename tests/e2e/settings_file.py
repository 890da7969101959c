"""The program's settings file ($XDG_CONFIG_HOME/halvane/registry.reg) as the end-to-end tests
read and write it: a registry export file, read back as {key: {value name: (type, text)}}, written
by hand before a start as a person with an editor would."""

import os
import re

OPTIONS = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri\options"
PRODUCT = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Zuri"
PRO_OPTIONS = r"HKEY_LOCAL_MACHINE\Software\Corvessa\Halvane_Pro\options"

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


def path(desk):
    return desk.path("config", "halvane", "registry.reg")


def read(desk):
    """{key path (lower case): {value name (lower case): ("s", text) or ("other", raw)}}."""
    keys = {}
    current = None
    try:
        with open(path(desk), encoding="utf-8") as reg:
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
    """The text of a string value of read()'s answer, or None."""
    value = keys.get(key.lower(), {}).get(name.lower())
    return value[1] if value and value[0] == "s" else None


def stored(desk, name, key=OPTIONS):
    """The text of one string value in the file now, or None."""
    return string_value(read(desk), key, name)


def missing_apply_values(desk):
    """The Apply values that are not stored with their defaults: name -> what is stored."""
    keys = read(desk)
    wrong = {}
    for key, values in APPLY_DEFAULTS.items():
        for name, expected in values.items():
            value = string_value(keys, key, name)
            if value != expected:
                wrong[name] = value
    for name in MACHINE_DEPENDENT:
        if string_value(keys, OPTIONS, name) is None:
            wrong[name] = None
    return wrong


def write(desk, values, first_run_done=True):
    """Writes the file before a start: {key: {name: text}} (a bare {name: text} goes to the
    options key), with the first-run marker unless asked otherwise."""
    if values and not all(isinstance(v, dict) for v in values.values()):
        values = {OPTIONS: values}
    values = {key: dict(names) for key, names in values.items()}
    if first_run_done:
        values.setdefault(PRODUCT, {}).setdefault("fistrun", "123")
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key, names in values.items():
        lines.append(f"[{key}]")
        lines += [f'"{name}"="{text}"' for name, text in names.items()]
        lines.append("")
    write_raw(desk, "\r\n".join(lines))


def write_raw(desk, text):
    """Puts exactly `text` into the settings file (creating its folder as the program does)."""
    folder = os.path.dirname(path(desk))
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with open(path(desk), "w", encoding="utf-8", newline="") as reg:
        reg.write(text)
    os.chmod(path(desk), 0o600)


def change(desk, key, name, text):
    """Changes (or adds) one string value in the existing file by hand; None removes it."""
    with open(path(desk), encoding="utf-8", newline="") as reg:
        content = reg.read()
    section = "[" + key + "]"
    start = content.lower().index(section.lower())
    end = content.find("\n[", start + 1)
    end = len(content) if end < 0 else end
    body = content[start:end]
    pattern = re.compile(r'^"' + re.escape(name) + r'"=.*?(\r?\n|$)',
                         re.MULTILINE | re.IGNORECASE)
    line = "" if text is None else f'"{name}"="{text}"'
    newline = "\r\n" if "\r\n" in content else "\n"
    if pattern.search(body):
        body = pattern.sub(lambda m: (line + m.group(1)) if line else "", body, count=1)
    elif line:
        body = body.rstrip("\r\n") + newline + line + newline
    write_raw(desk, content[:start] + body + content[end:])
