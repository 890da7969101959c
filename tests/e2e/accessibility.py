"""Reading and driving the program under test through the accessibility bus (AT-SPI).

    accessibility.start_bus(desk)                        # before desk.start_program(...)
    desk.start_program(extra_env=accessibility.PROGRAM_ENV)
    accessibility.run(desk, "labels")                    # the texts of every label

The bus launcher runs on the desktop's private session bus; the queries run in a separate
/usr/bin/python3 (Debian's pyatspi) with the desktop's environment, one process per call, and
answer in JSON. Controls are found by role and name, as a screen reader finds them.
"""

import json
import subprocess

import desktop

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Qt exposes its widgets on the bus only when asked to.
PROGRAM_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

_AGENT = r'''
import json, re, sys, time
import pyatspi

command, pid, args = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def application():
    deadline = time.monotonic() + 15
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        if time.monotonic() > deadline:
            raise SystemExit("the program is not on the accessibility bus")
        time.sleep(0.05)

ROLES = {"label": pyatspi.ROLE_LABEL, "page tab": pyatspi.ROLE_PAGE_TAB,
         "spin button": pyatspi.ROLE_SPIN_BUTTON, "check box": pyatspi.ROLE_CHECK_BOX,
         "push button": pyatspi.ROLE_PUSH_BUTTON}

def find(app, role, name):
    """The showing control of that role and name."""
    def match(a):
        return (a.getRole() == ROLES[role] and a.name == name and
                a.getState().contains(pyatspi.STATE_SHOWING))
    found = pyatspi.findDescendant(app, match)
    if found is None:
        raise SystemExit(f"no showing {role} named {name!r}")
    return found

def labels(app):
    return [a.name for a in pyatspi.findAllDescendants(
        app, lambda a: a.getRole() == pyatspi.ROLE_LABEL)]

app = application()
if command == "labels":
    result = labels(app)
elif command == "wait-labels":
    # Polls until, for every pattern, some label's whole text matches it.
    timeout, patterns = float(args[0]), [re.compile(p) for p in args[1:]]
    deadline = time.monotonic() + timeout
    while True:
        texts = labels(app)
        if all(any(p.fullmatch(t) for t in texts) for p in patterns):
            result = {"found_at": time.monotonic(), "labels": texts}
            break
        if time.monotonic() > deadline:
            result = {"found_at": None, "labels": texts}
            break
        time.sleep(0.05)
elif command == "press":
    control = find(app, args[0], args[1])
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(args[2] if len(args) > 2 else "Press"))
    result = True
elif command == "set-text":
    control = find(app, args[0], args[1])
    control.queryEditableText().setTextContents(args[2])
    result = control.queryText().getText(0, -1)
elif command == "centre":
    x, y, w, h = find(app, args[0], args[1]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    result = [x + w // 2, y + h // 2]
else:
    raise SystemExit(f"unknown command {command}")
print(json.dumps(result))
'''


def start_bus(desk):
    """Starts the accessibility bus launcher on the desktop's session bus."""
    desk.start_client("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"])
    desktop.wait_until(lambda: desk.name_has_owner("org.a11y.Bus", bus="session"), 15,
                       "the accessibility bus launcher")


def run(desk, command, *args, timeout=60):
    """Runs one query against the program; returns its JSON answer."""
    result = subprocess.run(
        [desktop.SYSTEM_PYTHON, "-c", _AGENT, command, str(desk.program.pid), *map(str, args)],
        env=desk.env, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise desktop.HarnessError(f"accessibility {command} {args}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def click(desk, role, name):
    """Clicks at the centre of a showing control, as a person would."""
    x, y = run(desk, "centre", role, name)
    desk.xdotool("mousemove", x, y)
    desk.xdotool("click", 1)
