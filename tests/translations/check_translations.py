#!/usr/bin/env python3
"""Checks that every translations/halvane_<language>.ts is complete and current.

- Each message is translated: no unfinished, empty, obsolete or vanished entry, every plural
  form the language has (as many as lupdate gives it) filled in.
- A translation keeps the place markers of its English (%1, %L2, %n) and a mnemonic where the
  English has one; the mnemonics of one context (one window or menu) are different letters.
- lupdate, run over the sources into a copy of the files, finds no text they do not hold and
  none they hold that the sources lost.

usage: check_translations.py --lupdate <lupdate> <sources folder> <translations folder>
Exits 1 and names each fault when one is found.
"""
import argparse
import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARKER = re.compile(r"%L?[0-9]+|%n")
MNEMONIC = re.compile(r"&(?!&)(\w)")


def messages(path):
    """(context, source, comment) -> <message> element, in file order."""
    found = collections.OrderedDict()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message
    return found


def texts_of(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.findall("numerusform")]
    return [translation.text or ""]


def mnemonics(text):
    return MNEMONIC.findall(text.replace("&&", ""))


def check_file(path, current):
    """Faults of one .ts; `current` is the same file as lupdate makes it from the sources."""
    faults = []
    stored = messages(path)
    used = collections.defaultdict(dict)  # context -> mnemonic letter -> source
    for key, message in stored.items():
        context, source, _ = key
        where = f"{path.name}: {context}: {source!r}"
        kind = message.find("translation").get("type")
        if kind in ("obsolete", "vanished"):
            faults.append(f"{where}: obsolete (no source holds it any more)")
            continue
        if kind == "unfinished":
            faults.append(f"{where}: unfinished")
            continue
        texts = texts_of(message)
        if message.get("numerus") == "yes" and key in current:
            wanted = len(texts_of(current[key]))
            if len(texts) != wanted:
                faults.append(f"{where}: {len(texts)} plural forms, the language has {wanted}")
        for text in texts:
            if not text:
                faults.append(f"{where}: empty translation")
                continue
            if source == "QT_LAYOUT_DIRECTION":
                if text not in ("LTR", "RTL"):
                    faults.append(f"{where}: must be LTR or RTL, not {text!r}")
                continue
            wanted_markers = set(MARKER.findall(source))
            if message.get("numerus") == "yes":
                wanted_markers.discard("%n")  # a form for one may spell the number out
            missing = wanted_markers - set(MARKER.findall(text))
            if missing:
                faults.append(f"{where}: {text!r} lacks {', '.join(sorted(missing))}")
            if mnemonics(source) and not mnemonics(text):
                faults.append(f"{where}: {text!r} lost its mnemonic (&)")
        for letter in {m.lower() for m in mnemonics(texts[0])}:
            other = used[context].get(letter)
            if other is not None and other != source:
                faults.append(f"{path.name}: {context}: the mnemonic &{letter} of "
                              f"{texts[0]!r} is {other!r}'s too")
            used[context][letter] = source
    for key in current:
        if key not in stored:
            faults.append(f"{path.name}: {key[0]}: {key[1]!r} is in the sources but not here "
                          "(run the update_translations target)")
    for key in stored:
        if key not in current:
            faults.append(f"{path.name}: {key[0]}: {key[1]!r} is in no source any more "
                          "(run the update_translations target)")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("sources", type=pathlib.Path)
    parser.add_argument("translations", type=pathlib.Path)
    arguments = parser.parse_args()
    files = sorted(arguments.translations.glob("*.ts"))
    if not files:
        sys.exit(f"no .ts file in {arguments.translations}")
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        # The same folder depth as translations/ beside src/, so relative locations match.
        copies = pathlib.Path(scratch) / "translations"
        copies.mkdir()
        for path in files:
            shutil.copy(path, copies / path.name)
        subprocess.run([arguments.lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        str(arguments.sources.resolve())]
                       + ["-ts"] + [str(copies / path.name) for path in files],
                       check=True, stdout=subprocess.DEVNULL)
        for path in files:
            faults += check_file(path, messages(copies / path.name))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults in {len(files)} translation files")
        return 1
    print(f"{len(files)} translation files complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
