"""Checks that the reference (help.html) says what the pages of the tabs say: within each of the
reference's sections, every figure (a range "1 to 100", a duration 23:59:59, "30 seconds",
"10 %") and every caption it marks as the program's own (class="ui") is found on the page that
section summarises. The pages are written first; a figure changed on one and not the other
fails here.

    check_reference_agrees.py data/
"""

import html.parser
import os
import re
import sys

# The reference's section (its h2 id) and the page it summarises.
SECTIONS = {"countdown": "1.html", "date": "2.html", "cpu": "3.html", "options": "4.html",
            "status-bar": "5.html", "hotkeys": "6.html"}
FIGURE = re.compile(r"\b\d+ to \d+\b|\b\d\d:\d\d:\d\d\b|\b\d+ (?:seconds?|minutes?|hours?)\b|"
                    r"\b\d+ ?%")


class Page(html.parser.HTMLParser):
    """The text of <main>, by h2 section, and the captions marked class="ui" with their section."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.section = None
        self.in_main = False
        self.text_by_section = {}
        self.captions = []  # (section, caption)
        self.caption_depth = 0
        self.caption = ""

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "main":
            self.in_main = True
        if tag == "h2":
            self.section = attributes.get("id")
        if self.caption_depth:
            self.caption_depth += 1
        elif "ui" in (attributes.get("class") or "").split():
            self.caption_depth = 1
            self.caption = ""

    def handle_endtag(self, tag):
        if tag == "main":
            self.in_main = False
        if self.caption_depth:
            self.caption_depth -= 1
            if not self.caption_depth:
                self.captions.append((self.section, " ".join(self.caption.split())))

    def handle_data(self, data):
        if self.caption_depth:
            self.caption += data
        if self.in_main:
            self.text_by_section[self.section] = self.text_by_section.get(self.section, "") + data

    def text(self, section=...):
        parts = self.text_by_section.values() if section is ... else \
            [self.text_by_section.get(section, "")]
        return " ".join(" ".join(parts).split())


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


def disagreements(folder):
    reference = parse(os.path.join(folder, "help.html"))
    found = []
    for section, name in SECTIONS.items():
        if section not in reference.text_by_section:
            found.append(f"help.html: no section id={section!r} (it summarises {name})")
            continue
        page = parse(os.path.join(folder, name)).text()
        summary = reference.text(section)
        for figure in sorted(set(FIGURE.findall(summary))):
            if figure not in page:
                found.append(f"help.html#{section}: {figure!r} is not on {name}")
        for where, caption in reference.captions:
            if where == section and caption not in page:
                found.append(f"help.html#{section}: the caption {caption!r} is not on {name}")
    return found


def main():
    found = disagreements(sys.argv[1] if len(sys.argv) > 1 else "data")
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
