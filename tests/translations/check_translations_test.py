#!/usr/bin/env python3
"""The translation check against small made-up translations: a complete one passes, and each kind
of fault is named.

usage: check_translations_test.py --lupdate <lupdate>
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile
import textwrap

CHECK = pathlib.Path(__file__).with_name("check_translations.py")

SOURCE = textwrap.dedent("""\
    #include <QCoreApplication>
    #include <QObject>
    class Menu : public QObject {
        Q_OBJECT
        void build() {
            tr("&Open");
            tr("&Close");
            tr("%1 of %2");
            tr("%n second(s)", nullptr, 1);
        }
    };
    """)

# (source, translation, numerus forms); the German of each message of SOURCE.
COMPLETE = [("&amp;Open", "Ö&amp;ffnen", None), ("&amp;Close", "&amp;Schließen", None),
            ("%1 of %2", "%1 von %2", None), ("%n second(s)", None, ["eine Sekunde", "%n Sekunden"])]


def ts(messages, extra=""):
    body = []
    for source, translation, forms in messages:
        numerus = ' numerus="yes"' if forms is not None else ""
        if forms is not None:
            inner = "".join(f"<numerusform>{f}</numerusform>" for f in forms)
            text = f"<translation>{inner}</translation>"
        elif translation is None:
            text = '<translation type="unfinished"></translation>'
        else:
            text = f"<translation>{translation}</translation>"
        body.append(f"<message{numerus}><source>{source}</source>{text}</message>")
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="de_DE"><context><name>Menu</name>'
            + "".join(body) + extra + "</context></TS>\n")


def replaced(index, source=None, translation=None, forms=None):
    messages = list(COMPLETE)
    old = messages[index]
    messages[index] = (source or old[0], translation, forms)
    return messages


CASES = [
    # (what, .ts text, a part of the fault expected; None: no fault)
    ("complete", ts(COMPLETE), None),
    ("unfinished", ts(replaced(2)), "unfinished"),
    ("obsolete", ts(COMPLETE, '<message><source>Gone</source>'
                    '<translation type="vanished">Weg</translation></message>'), "obsolete"),
    ("place marker lost", ts(replaced(2, translation="%1 von")), "lacks %2"),
    ("mnemonic lost", ts(replaced(0, translation="Öffnen")), "lost its mnemonic"),
    ("mnemonic twice", ts(replaced(1, translation="&amp;Fenster schließen")), "the mnemonic &f"),
    ("plural form missing", ts(replaced(3, forms=["%n Sekunden"])), "1 plural forms"),
    ("empty plural form", ts(replaced(3, forms=["eine Sekunde", ""])), "empty translation"),
    ("text missing", ts(COMPLETE[:2] + COMPLETE[3:]), "in the sources but not here"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    arguments = parser.parse_args()
    failures = []
    for what, text, expected in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            (root / "src").mkdir()
            (root / "src" / "menu.cpp").write_text(SOURCE, encoding="utf-8")
            (root / "translations").mkdir()
            (root / "translations" / "halvane_de.ts").write_text(text, encoding="utf-8")
            result = subprocess.run(
                [sys.executable, str(CHECK), "--lupdate", arguments.lupdate,
                 str(root / "src"), str(root / "translations")],
                capture_output=True, text=True)
        if expected is None and result.returncode != 0:
            failures.append(f"{what}: faults found in a complete file:\n{result.stdout}")
        elif expected is not None and (result.returncode != 1 or expected not in result.stdout):
            failures.append(f"{what}: {expected!r} not reported:\n{result.stdout}{result.stderr}")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) - len(failures)} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
