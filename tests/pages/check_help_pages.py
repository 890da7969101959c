"""Checks the help pages in a folder: every page the program opens is there, each is well-formed
HTML with a language, a title and headings in order, nothing runs or is fetched from elsewhere
(no scripts, no event handlers, no remote addresses, one local style sheet without imports), and
every link leads to a page and an anchor that exist.

    check_help_pages.py data/
    check_help_pages.py data/de/    (a translation's pages: their <html lang> is the folder's)
"""

import html.parser
import os
import re
import sys

PAGES = ["help.html"] + [f"{n}.html" for n in range(1, 7)]
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
FORBIDDEN = {"script", "iframe", "object", "embed", "applet", "frame", "frameset", "form", "style",
             "base"}
REMOTE = re.compile(r"^\s*(?:[a-z][a-z0-9+.-]*:|//)", re.IGNORECASE)


class Page(html.parser.HTMLParser):
    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.errors = []
        self.stack = []
        self.ids = set()
        self.links = []  # (href, line)
        self.headings = []
        self.title = ""
        self.in_title = False
        self.doctype = False
        self.lang = None
        self.charset = None
        self.stylesheets = []

    def error(self, message):
        self.errors.append(f"{self.name}:{self.getpos()[0]}: {message}")

    def handle_decl(self, decl):
        self.doctype = self.doctype or decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag in FORBIDDEN:
            self.error(f"<{tag}> is not allowed")
        for name, value in attrs:
            if name.startswith("on"):
                self.error(f"event handler {name}= is not allowed")
            if name in ("src", "href", "action", "data", "poster", "srcset") and value and \
                    REMOTE.match(value):
                self.error(f"{name}={value!r} reaches outside the folder")
            if name == "style":
                self.error("inline style attributes are not allowed; use style.css")
        if "id" in attributes:
            if attributes["id"] in self.ids:
                self.error(f"id {attributes['id']!r} twice")
            self.ids.add(attributes["id"])
        if tag == "html":
            self.lang = attributes.get("lang")
        if tag == "meta" and "charset" in attributes:
            self.charset = attributes["charset"].lower()
        if tag == "link" and attributes.get("rel") == "stylesheet":
            self.stylesheets.append(attributes.get("href", ""))
        if tag == "a" and "href" in attributes:
            self.links.append((attributes["href"], self.getpos()[0]))
        if re.fullmatch(r"h[1-6]", tag):
            self.headings.append(int(tag[1]))
        if tag == "title":
            self.in_title = True
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.stack.pop()

    def handle_endtag(self, tag):
        if tag == "title":
            self.in_title = False
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.error(f"</{tag}> closes <{self.stack[-1] if self.stack else 'nothing'}>")
            if tag in self.stack:
                while self.stack.pop() != tag:
                    pass
            return
        self.stack.pop()

    def handle_data(self, data):
        if self.in_title:
            self.title += data


def check(folder):
    errors = []
    # A translation's pages sit in data/<language>/ ("de", "zh_CN") and say so in <html lang>.
    name = os.path.basename(os.path.normpath(folder))
    language = name if re.fullmatch(r"[a-z]{2,3}(?:_[A-Z]{2})?", name) else None
    pages = {}
    for name in PAGES:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            errors.append(f"{name}: missing")
            continue
        page = Page(name)
        with open(path, encoding="utf-8") as text:
            page.feed(text.read())
        page.close()
        if page.stack:
            page.error(f"unclosed: {page.stack}")
        if not page.doctype:
            page.error("no <!DOCTYPE html>")
        if not page.lang:
            page.error("<html> has no lang")
        elif language and page.lang.replace("-", "_").split("_")[0] != language.split("_")[0]:
            page.error(f"lang={page.lang!r} in the folder of the language {language!r}")
        if page.charset != "utf-8":
            page.error("no <meta charset=\"utf-8\">")
        if not page.title.strip():
            page.error("no title")
        if page.headings.count(1) != 1 or page.headings[0] != 1:
            page.error("one <h1>, first, is expected")
        for before, after in zip(page.headings, page.headings[1:]):
            if after > before + 1:
                page.error(f"heading level jumps from h{before} to h{after}")
        for sheet in page.stylesheets:
            if REMOTE.match(sheet) or not os.path.isfile(os.path.join(folder, sheet)):
                page.error(f"style sheet {sheet!r} is not a file beside the page")
        pages[name] = page
        errors += page.errors

    for name, page in pages.items():
        for href, line in page.links:
            if REMOTE.match(href):
                continue  # reported above
            target, _, anchor = href.partition("#")
            target = target or name
            if target not in pages:
                if not os.path.isfile(os.path.join(folder, target)):
                    errors.append(f"{name}:{line}: link to missing {target}")
                continue
            if anchor and anchor not in pages[target].ids:
                errors.append(f"{name}:{line}: link to missing anchor {target}#{anchor}")

    sheet = os.path.join(folder, "style.css")
    if os.path.isfile(sheet):
        with open(sheet, encoding="utf-8") as css:
            text = css.read()
        if "@import" in text or "url(" in text:
            errors.append("style.css: imports or fetches something")
    return errors


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    errors = check(sys.argv[1])
    for error in errors:
        print(error)
    print(f"{len(PAGES)} pages checked, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
