"""The Debian package as a packager and a user meet it: cpack builds it from the build folder;
its control data and file list are inspected (dpkg-deb -I / -c); it is unpacked into a throw-away
root (dpkg -x), where the desktop entry (desktop-file-validate), the AppStream metadata
(appstreamcli validate), the manual page and the icons are checked; and where the machine has
Debian's package lists, apt resolves its dependencies as on a fresh Debian system (simulated, with
an empty package database). The unpacked root is left for the start test (test_installed.py).

    test_deb.py --build BUILD_DIR --out FOLDER --version X.Y.Z --screenshots-url URL
"""

import argparse
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import traceback
import xml.etree.ElementTree as ElementTree

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
APP_ID = "org.halvane.Halvane"
# Dependencies the program cannot start without: the libraries it links (found by
# dpkg-shlibdeps) and the X11 platform plugin it loads.
REQUIRED_DEPENDS = {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                    "libqt6dbus6", "libx11-6", "qt6-qpa-plugins"}


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, check=False, **kwargs)


def expected_files():
    """The files the package must hold (paths without the leading "./")."""
    files = {
        "usr/bin/halvane",
        "usr/lib/halvane/modules/halvane-sound.so",  # the alarm's sound, loaded at the first alarm
        "usr/share/doc/halvane/copyright",
        "usr/share/doc/halvane/changelog.gz",
        f"usr/share/applications/{APP_ID}.desktop",
        f"usr/share/metainfo/{APP_ID}.metainfo.xml",
        "usr/share/man/man1/halvane.1.gz",
        "usr/share/dbus-1/interfaces/org.halvane.Halvane1.xml",
        f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    }
    for rendering in glob.glob(os.path.join(SOURCE, "resources", "icons", "halvane-*.png")):
        size = re.search(r"halvane-(\d+)\.png$", rendering).group(1)
        files.add(f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
    data = os.path.join(SOURCE, "data")
    for page in glob.glob(os.path.join(data, "*")) + glob.glob(os.path.join(data, "*", "*")):
        if os.path.isfile(page) and not page.endswith("CMakeLists.txt"):
            files.add("usr/share/halvane/data/" + os.path.relpath(page, data))
    for language in translated_languages():
        files.add(f"usr/share/halvane/translations/halvane_{language}.qm")
    return files


def build_package(args):
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    result = run(["cpack", "--config", os.path.join(args.build, "CPackConfig.cmake"),
                  "-B", os.path.join(args.out, "cpack")])
    assert result.returncode == 0, result.stdout + result.stderr
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    packages = glob.glob(os.path.join(args.out, "cpack", "*.deb"))
    assert [os.path.basename(p) for p in packages] == [f"halvane_{args.version}_{arch}.deb"], \
        packages
    return packages[0], arch


def check_control(deb, args, arch):
    result = run(["dpkg-deb", "-I", deb])
    assert result.returncode == 0, result.stderr
    fields = dict(re.findall(r"^ ([A-Za-z-]+): (.*)$", result.stdout, re.M))
    for name, value in {"Package": "halvane", "Version": args.version, "Architecture": arch,
                        "Section": "utils"}.items():
        assert fields.get(name) == value, (name, fields.get(name))
    for name in ("Maintainer", "Description", "Installed-Size", "Homepage"):
        assert fields.get(name), f"no {name} field"
    depends = {re.sub(r"\s*\(.*\)", "", d).strip() for d in fields["Depends"].split(",")}
    missing = REQUIRED_DEPENDS - depends
    assert not missing, f"Depends lacks {missing}: {fields['Depends']}"
    # The versions come from the libraries' symbols files, not from the build machine.
    assert re.search(r"libqt6core6 \(>= 6\.\d", fields["Depends"]), fields["Depends"]
    # Wayland sessions without XWayland need Qt's Wayland platform.
    assert "qt6-wayland" in fields.get("Recommends", ""), fields.get("Recommends")
    # The sound module is private to the program: nothing runs ldconfig for it.
    with_scripts = os.path.join(os.path.dirname(deb), "control")
    shutil.rmtree(with_scripts, ignore_errors=True)
    assert run(["dpkg-deb", "-e", deb, with_scripts]).returncode == 0
    for script in ("postinst", "postrm", "triggers"):
        path = os.path.join(with_scripts, script)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as text:
                assert "ldconfig" not in text.read(), f"{script} runs ldconfig"


def check_file_list(deb):
    result = run(["dpkg-deb", "-c", deb])
    assert result.returncode == 0, result.stderr
    files = {}
    for line in result.stdout.splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        path = path.split(" -> ")[0]
        assert path.startswith("./usr/"), f"outside /usr: {path}"
        assert owner == "root/root", line
        if not mode.startswith("d"):
            files[path[2:]] = mode
    expected = expected_files()
    assert set(files) == expected, (f"unexpected: {sorted(set(files) - expected)}, "
                                    f"missing: {sorted(expected - set(files))}")
    for path, mode in files.items():
        wanted = "-rwxr-xr-x" if path.startswith("usr/bin/") else "-rw-r--r--"
        assert mode == wanted, (path, mode)


def unpack(deb, args):
    root = os.path.join(args.out, "root")
    result = run(["dpkg", "-x", deb, root])
    assert result.returncode == 0, result.stderr
    program = os.path.join(root, "usr", "bin", "halvane")
    kind = run(["file", "-b", program]).stdout
    assert "ELF" in kind and ", stripped" in kind, kind
    return root


def read_desktop_entry(path):
    keys = {}
    group = None
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, _, value = line.partition("=")
                keys[key.strip()] = value.strip()
    return keys


def check_desktop_entry(root):
    path = os.path.join(root, "usr", "share", "applications", f"{APP_ID}.desktop")
    result = run(["desktop-file-validate", path])
    assert result.returncode == 0 and not result.stdout.strip(), result.stdout + result.stderr
    keys = read_desktop_entry(path)
    assert keys.get("Type") == "Application", keys
    assert keys.get("Categories") == "Utility;", keys
    assert keys.get("StartupNotify") == "true", keys
    assert keys.get("Exec") == "halvane", keys
    assert keys.get("Icon") == APP_ID, keys
    assert keys.get("StartupWMClass") == "Halvane", keys
    assert os.path.exists(os.path.join(root, "usr", "bin", keys["Exec"]))
    # The generic name and the comment in each language the program is translated into.
    for language in translated_languages():
        for key in ("GenericName", "Comment"):
            value = keys.get(f"{key}[{language}]")
            assert value and value != keys[key], f"{key}[{language}]: {value!r}"


def translated_languages():
    """The languages of translations/halvane_<language>.ts."""
    names = glob.glob(os.path.join(SOURCE, "translations", "halvane_*.ts"))
    languages = sorted(os.path.basename(n)[len("halvane_"):-len(".ts")] for n in names)
    assert languages, "no translations"
    return languages


def check_metainfo(root, args):
    path = os.path.join(root, "usr", "share", "metainfo", f"{APP_ID}.metainfo.xml")
    result = run(["appstreamcli", "validate", "--no-net", "--explain", path])
    assert result.returncode == 0, result.stdout + result.stderr
    component = ElementTree.parse(path).getroot()
    assert component.get("type") == "desktop-application"
    assert component.findtext("id") == APP_ID
    assert component.find("launchable").text == f"{APP_ID}.desktop"
    assert component.findtext("name") == "Halvane"
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    summaries = {s.get(lang): s.text for s in component.findall("summary")}
    for language in translated_languages():
        assert summaries.get(language) not in (None, "", summaries[None]), language
    assert len(component.find("description")) >= 2, "too short a description"
    assert component.find("releases/release").get("version") == args.version
    shots = component.findall("screenshots/screenshot")
    assert shots and shots[0].get("type") == "default", "no default screenshot"
    files = []
    for shot in shots:
        url = shot.findtext("image")
        assert shot.findtext("caption"), url
        assert url.startswith(args.screenshots_url + "/"), url
        files.append(url[len(args.screenshots_url) + 1:])
    assert files[0] == "main-window.png", files
    for name in files:
        assert os.path.isfile(os.path.join(SOURCE, "docs", "screenshots", name)), name
    present = {os.path.basename(p) for p in glob.glob(os.path.join(SOURCE, "docs", "screenshots",
                                                                   "*.png"))}
    present.discard("windows-wine.png")  # the Windows build under Wine: not this package's look
    assert present <= set(files), f"screenshots left out: {present - set(files)}"


def check_manual(root):
    path = os.path.join(root, "usr", "share", "man", "man1", "halvane.1.gz")
    with gzip.open(path, "rt", encoding="utf-8") as manual:
        text = manual.read()
    assert text.startswith(".TH HALVANE 1 "), text[:40]
    assert "@" not in text, "an unfilled placeholder"
    result = run(["groff", "-man", "-ww", "-z"], input=text)
    assert result.returncode == 0 and not result.stderr.strip(), result.stderr


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


def check_icons(root):
    icons = os.path.join(root, "usr", "share", "icons", "hicolor")
    for path in glob.glob(os.path.join(icons, "*x*", "apps", f"{APP_ID}.png")):
        size = int(os.path.basename(os.path.dirname(os.path.dirname(path))).split("x")[0])
        assert png_size(path) == (size, size), path
    svg = ElementTree.parse(os.path.join(icons, "scalable", "apps", f"{APP_ID}.svg")).getroot()
    assert svg.tag == "{http://www.w3.org/2000/svg}svg", svg.tag


def check_licence_and_releases(root, args):
    """One licence and one version everywhere: the package's copyright file (Debian's
    machine-readable format) carries the licence of LICENSE, the changelog, the program's
    --version and its About window name the version the package has."""
    doc = os.path.join(root, "usr", "share", "doc", "halvane")
    with open(os.path.join(doc, "copyright"), encoding="utf-8") as text:
        copyright_file = text.read()
    paragraphs = [dict(re.findall(r"^([A-Za-z-]+):[ \t]*(.*)$", p, re.M))
                  for p in copyright_file.split("\n\n")]
    assert paragraphs[0].get("Format") == \
        "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", paragraphs[0]
    files = next(p for p in paragraphs if "Files" in p)
    assert files["Files"] == "*" and files["License"] == "MIT", files
    assert files["Copyright"] == "2026 The Halvane developers", files
    with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as text:
        licence = text.read()
    assert "Copyright (c) 2026 The Halvane developers" in licence
    grant = licence[licence.index("Permission is hereby granted"):].split()
    stated = copyright_file[copyright_file.index("Permission is hereby granted"):]
    assert [word for word in stated.split() if word != "."] == grant, \
        "the copyright file's licence text is not LICENSE's"

    with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as text:
        first = text.readline()
    assert first.startswith(f"halvane ({args.version}) "), first
    program = os.path.join(root, "usr", "bin", "halvane")
    shown = run([program, "--version"])
    assert shown.returncode == 0 and shown.stdout == f"halvane {args.version}\n", shown
    # The About window's credits say "Version %1" (translated) with the version built in.
    with open(program, "rb") as binary:
        contents = binary.read()
    assert b"Version %1" in contents and f"{args.version}\0".encode() in contents, \
        "the About window's version is not the package's"
    metainfo = ElementTree.parse(os.path.join(root, "usr", "share", "metainfo",
                                              f"{APP_ID}.metainfo.xml")).getroot()
    assert metainfo.findtext("project_license") == "MIT"


def check_fresh_install(deb):
    """apt resolves every dependency from Debian's archive on a system with nothing installed."""
    if not glob.glob("/var/lib/apt/lists/*_Packages*"):
        print("SKIP the simulated installation: no package lists (apt-get update)")
        return
    status = os.path.join(os.path.dirname(deb), "empty-status")
    open(status, "w").close()
    result = run(["apt-get", "install", "--simulate", "--no-install-recommends",
                  "-o", f"Dir::State::status={status}", "-o", "Debug::NoLocking=1",
                  os.path.abspath(deb)])
    assert result.returncode == 0, result.stdout[-3000:] + result.stderr
    installed = set(re.findall(r"^Inst (\S+)", result.stdout, re.M))
    assert {"halvane", "qt6-qpa-plugins", "libqt6widgets6"} <= installed, sorted(installed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--screenshots-url", required=True)
    args = parser.parse_args()

    deb, arch = build_package(args)
    root = unpack(deb, args)
    checks = [
        ("control data", lambda: check_control(deb, args, arch)),
        ("file list", lambda: check_file_list(deb)),
        ("desktop entry", lambda: check_desktop_entry(root)),
        ("AppStream metadata", lambda: check_metainfo(root, args)),
        ("manual page", lambda: check_manual(root)),
        ("icons", lambda: check_icons(root)),
        ("licence and releases", lambda: check_licence_and_releases(root, args)),
        ("installation on a fresh system", lambda: check_fresh_install(deb)),
    ]
    failed = 0
    for name, check in checks:
        try:
            check()
        except Exception:  # noqa: BLE001 - every failure is reported the same way
            failed += 1
            traceback.print_exc()
            print(f"FAIL {name}", flush=True)
        else:
            print(f"PASS {name}", flush=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
