"""The accessibility-bus side of accessibility.py: a long-lived /usr/bin/python3 process (Debian's
pyatspi) on one test desktop's buses. It reads one JSON request per line on stdin and answers one
JSON line on stdout: {"result": ...} or {"error": "..."}.

A request names the program by its process id and a control by its role (AT-SPI's role name, for
example "push button", "page tab", "spin button") and its name (its text, as a screen reader reads
it); "window" narrows the search to one of the program's windows (by title). Only showing controls
count unless "showing" is false. Between requests, and while a request waits, the agent keeps
receiving the bus's events, so a pop-up menu (which is not a child of the application) is caught
by its "showing" event.
"""

import json
import os
import select
import sys
import time

import pyatspi
from gi.repository import GLib

_apps = {}
_popups = []  # (sequence number, the menu's accessible) of every pop-up menu that was shown


def pump():
    """Delivers the events the bus has sent meanwhile."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            _popups.append((len(_popups) + 1, event.source))
    except Exception:  # noqa: BLE001 - a menu gone meanwhile is no menu
        pass


def application(pid, timeout=15.0):
    cached = _apps.get(pid)
    if cached is not None:
        try:
            if cached.get_process_id() == pid:
                return cached
        except Exception:  # noqa: BLE001 - the program ended or left the bus
            pass
        _apps.pop(pid, None)
    deadline = time.monotonic() + timeout
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    _apps[pid] = app
                    return app
            except Exception:  # noqa: BLE001 - another application went away
                pass
        if time.monotonic() > deadline:
            raise LookupError(f"process {pid} is not on the accessibility bus")
        pump()
        time.sleep(0.05)


def is_showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def windows(app, title=None):
    found = []
    for child in app:
        if child is not None and (title is None or child.name == title):
            found.append(child)
    return found


def search_roots(request):
    app = application(request["pid"])
    title = request.get("window")
    if title is None:
        return [app]
    roots = windows(app, title)
    if not roots:
        raise LookupError(f"the program has no window titled {title!r}")
    return roots


def matches(accessible, role, name, showing):
    return (accessible.getRoleName() == role and (name is None or accessible.name == name) and
            (not showing or is_showing(accessible)))


def find_all(request):
    role, name = request["role"], request.get("name")
    showing = request.get("showing", True)
    found = []
    for root in search_roots(request):
        found += pyatspi.findAllDescendants(root, lambda a: matches(a, role, name, showing))
    return found


def focusable(request):
    """Every object that can take the keyboard focus (and is showing, unless "showing" is
    false), of any role."""
    showing = request.get("showing", True)

    def wanted(accessible):
        states = accessible.getState()
        return states.contains(pyatspi.STATE_FOCUSABLE) and (not showing or
                                                               is_showing(accessible))
    found = []
    for root in search_roots(request):
        found += pyatspi.findAllDescendants(root, wanted)
    return found


def find(request):
    found = find_all(request)
    if not found:
        where = f" in {request['window']!r}" if request.get("window") else ""
        state = "showing " if request.get("showing", True) else ""
        raise LookupError(f"no {state}{request['role']} named {request.get('name')!r}{where}")
    return found[0]


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(accessible):
    states = accessible.getState()
    info = {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
        "actions": actions(accessible),
    }
    try:
        info["extents"] = list(accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    except NotImplementedError:
        info["extents"] = None
    try:
        info["text"] = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        info["text"] = None
    return info


def do_action(accessible, wanted):
    names = actions(accessible)
    if wanted is None:
        wanted = next((n for n in ("Press", "Toggle") if n in names), None)
    if wanted not in names:
        raise LookupError(f"{accessible.getRoleName()} {accessible.name!r} has no action "
                          f"{wanted!r} (only {names})")
    accessible.queryAction().doAction(names.index(wanted))
    return wanted


def latest_popup(pid, after):
    """The newest pop-up menu of the program shown after sequence number `after`, still showing."""
    for number, menu in reversed(_popups):
        if number <= after:
            break
        try:
            if menu.get_process_id() == pid and is_showing(menu):
                return number, menu
        except Exception:  # noqa: BLE001 - a menu gone meanwhile
            continue
    return None


def wait_popup(request):
    deadline = time.monotonic() + request.get("wait", 10.0)
    while True:
        pump()
        found = latest_popup(request["pid"], request.get("after", 0))
        if found:
            number, menu = found
            items = [item.name for item in menu
                     if item is not None and item.getRoleName() == "menu item"]
            return {"number": number, "items": items, "extents": list(
                menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))}
        if time.monotonic() > deadline:
            raise LookupError("no pop-up menu of the program was shown")
        time.sleep(0.02)


def popup_item(request):
    found = latest_popup(request["pid"], request["number"] - 1)
    if not found or found[0] != request["number"]:
        raise LookupError("the pop-up menu is no longer showing")
    for item in found[1]:
        if item is not None and item.getRoleName() == "menu item" and \
                item.name == request["name"]:
            return item
    raise LookupError(f"the pop-up menu has no item {request['name']!r}")


# Requests that only read: asked again when a window closed while it was read.
_READ_ONLY = {"windows", "describe", "describe-all", "children", "names", "focusable"}


def handle_again_while_closing(request, attempts=5):
    """A window that closes while its tree is walked leaves holes (None where a child was) or
    objects that are gone from the bus; a request that only reads walks again once the bus has
    caught up, so that the test sees the window either there or gone."""
    if request["command"] not in _READ_ONLY:
        return handle(request)
    for attempt in range(attempts):
        try:
            return handle(request)
        except (TypeError, GLib.Error):
            if attempt == attempts - 1:
                raise
            pump()
            time.sleep(0.05)
    return None


def handle(request):
    command = request["command"]
    if command == "popup-count":
        pump()
        return len(_popups)
    if command == "wait-popup":
        return wait_popup(request)
    if command == "popup-showing":
        pump()
        found = latest_popup(request["pid"], request["number"] - 1)
        return bool(found) and found[0] == request["number"]
    if command == "popup-item":
        return describe(popup_item(request))
    if command == "press-popup-item":
        return do_action(popup_item(request), request.get("action"))
    if command == "windows":
        return [describe(w) for w in windows(application(request["pid"]))]
    if command == "describe":
        return describe(find(request))
    if command == "describe-all":
        return [describe(a) for a in find_all(request)]
    if command == "children":
        return [describe(child) for child in find(request) if child is not None]
    if command == "focusable":
        return [describe(a) for a in focusable(request)]
    if command == "names":
        return [a.name for a in find_all(request)]
    if command == "do":
        return do_action(find(request), request.get("action"))
    if command == "set-text":
        control = find(request)
        control.queryEditableText().setTextContents(request["text"])
        return control.queryText().getText(0, -1)
    raise ValueError(f"unknown command {command!r}")


def main():
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    print(json.dumps({"result": "ready"}), flush=True)
    pending = b""
    while True:
        pump()
        if b"\n" not in pending:
            readable, _, _ = select.select([sys.stdin], [], [], 0.02)
            if not readable:
                continue
            chunk = os.read(sys.stdin.fileno(), 65536)
            if not chunk:
                return
            pending += chunk
            continue
        line, pending = pending.split(b"\n", 1)
        try:
            answer = {"result": handle_again_while_closing(json.loads(line))}
        except Exception as error:  # noqa: BLE001 - every failure goes back to the test
            answer = {"error": f"{type(error).__name__}: {error}"}
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
