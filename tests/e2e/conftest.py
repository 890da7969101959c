"""The end-to-end suite's fixtures: every test gets a fresh virtual desktop (desktop.py) and,
through `halvane`, the program on it with the accessibility bus and a stand-in xdg-open
(program.py).

    /usr/bin/python3 -m pytest tests/e2e --binary build/bin/halvane [--screenshots DIR] [--keep]

A test's desktop folder (logs, screenshots, the settings file) is kept when the test fails.
`@pytest.mark.desktop(logind=False)` passes arguments on to desktop.Desktop.
"""

import argparse
import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import program  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--binary", required=True, help="the program under test (build/bin/halvane)")
    parser.addoption("--keep", action="store_true",
                     help="keep every test's desktop folder, also after a success")
    parser.addoption("--screenshots", default=None,
                     help="folder for the screenshots of the program's windows "
                          "(by default each test's desktop folder)")
    parser.addoption("--palette", choices=("light", "dark"), default=None,
                     help="the desktop's Qt colours for the program (qt6ct's 'darker' scheme "
                          "for dark); by default Qt's own")
    parser.addoption("--font-size", type=float, default=None,
                     help="the desktop's Qt font size in points for the program; by default "
                          "Qt's own (9)")


def pytest_configure(config):
    config.addinivalue_line("markers", "desktop(**arguments): arguments for desktop.Desktop")


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    # Lets the desktop fixture know whether the test failed, to keep its folder and report.
    outcome = yield
    report = outcome.get_result()
    setattr(item, "failed_" + report.when, report.failed)


@pytest.fixture
def binary(request):
    return os.path.abspath(request.config.getoption("--binary"))


@pytest.fixture
def desk(request, binary):
    marker = request.node.get_closest_marker("desktop")
    arguments = dict(marker.kwargs) if marker else {}
    session = desktop.Desktop(binary, keep=request.config.getoption("--keep"), **arguments)
    session.__enter__()
    try:
        yield session
    finally:
        failed = getattr(request.node, "failed_call", False) or \
            getattr(request.node, "failed_setup", False)
        error = AssertionError("the test failed") if failed else None
        session.__exit__(type(error) if error else None, error, None)


@pytest.fixture
def halvane(request, desk):
    """The program on the test's desktop, not yet started (see program.Program.start)."""
    screenshots = request.config.getoption("--screenshots")
    driven = program.Program(desk, screenshots=os.path.abspath(screenshots) if screenshots
                             else None,
                             look=program.DesktopLook(request.config.getoption("--palette"),
                                                      request.config.getoption("--font-size")))
    yield driven
    driven.bus.close()


@pytest.fixture
def args(request, binary):
    """The command line of the tests that set up their own desktop: `binary` and `keep`."""
    return argparse.Namespace(binary=binary, keep=request.config.getoption("--keep"))
