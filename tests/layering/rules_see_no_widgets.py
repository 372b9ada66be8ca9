#!/usr/bin/env python3
"""The layering the build enforces: the panel's rules (the library kvr_panel:
panel/state, panel/devices, panel/layout, panel/guide) see their own headers,
the platform's interfaces and Qt's non-widget modules, and nothing of the
windows.

A small source is compiled with the very command the build compiles a rules
source with (from compile_commands.json), syntax only: once including every
header the rules may use, which must compile, and once for each header of the
window, the start window, the program and the platform's implementations, and
for Qt Widgets, each of which must fail because that header cannot be
included.

Usage: rules_see_no_widgets.py SOURCE_ROOT COMPILE_COMMANDS WORK_FOLDER
"""

import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

RULES_LIBRARY = "kvr_panel"
RULES_FOLDERS = ["panel/state", "panel/devices", "panel/layout", "panel/guide"]
# The interfaces of the platform's layers, and its log.
PLATFORM_INTERFACES = ["platform/clock.h", "platform/pictures.h", "platform/reminders.h",
                       "platform/sound.h", "platform/log.h"]
WIDGET_FOLDERS = ["panel/window", "start", "app", "platform"]
QT_WIDGETS = ["<QWidget>", "<QtWidgets/QWidget>", "<QtWidgets/QComboBox>", "<QtWidgets/qwidget.h>"]
NO_WIDGETS = "the panel's rules use no widgets"


def headers(root, folder):
    return sorted(f"{folder}/{name}" for name in os.listdir(os.path.join(root, folder)) if name.endswith(".h"))


def rules_command(root, compile_commands):
    """The command of one rules source, as a list, its output and dependency
    files dropped, and the index where its source file stands."""
    with open(compile_commands) as f:
        entries = json.load(f)
    marker = f"CMakeFiles/{RULES_LIBRARY}.dir/"
    for entry in entries:
        args = entry.get("arguments") or shlex.split(entry["command"])
        source = os.path.relpath(entry["file"], root)
        if any(marker in a for a in args) and any(source.startswith(folder + "/") for folder in RULES_FOLDERS):
            kept = []
            skip = False
            for a in args:
                if skip:
                    skip = False
                elif a in ("-o", "-MF", "-MT", "-MQ"):
                    skip = True
                elif a in ("-MD", "-MMD", "-c") or a == entry["file"]:
                    pass
                else:
                    kept.append(a)
            return entry["directory"], kept, entry["file"]
    sys.exit(f"no source of {RULES_LIBRARY} in {compile_commands}")


def compile_probe(directory, command, work, name, includes):
    probe = os.path.join(work, name + ".cpp")
    with open(probe, "w") as f:
        for include in includes:
            f.write(f"#include {include}\n")
    result = subprocess.run(command + ["-fsyntax-only", "-Wfatal-errors", probe], cwd=directory,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return result.returncode, result.stdout.decode(errors="replace")


def quoted(header):
    return header if header.startswith("<") else f'"{header}"'


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, compile_commands, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    directory, command, source = rules_command(root, compile_commands)
    print(f"compiling as {os.path.relpath(source, root)} is compiled")

    allowed = [h for folder in RULES_FOLDERS for h in headers(root, folder)] + PLATFORM_INTERFACES + ["<QImage>"]
    forbidden = [h for folder in WIDGET_FOLDERS for h in headers(root, folder) if h not in PLATFORM_INTERFACES]
    forbidden += QT_WIDGETS

    failures = []
    code, output = compile_probe(directory, command, work, "allowed", [quoted(h) for h in allowed])
    if code != 0:
        failures.append(f"the headers the rules may use do not compile:\n{output}")

    def attempt(i, header):
        return header, *compile_probe(directory, command, work, f"forbidden{i}", [quoted(header)])

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for header, code, output in pool.map(lambda a: attempt(*a), enumerate(forbidden)):
            name = header.strip("<>")
            missing = f"{name}: No such file or directory" in output
            if code == 0:
                failures.append(f"a rules source includes {header}")
            elif not missing and NO_WIDGETS not in output:
                failures.append(f"{header} fails for another reason than not being there:\n{output}")
            else:
                print(f"not included: {header}")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(allowed)} headers the rules may use, {len(forbidden)} they may not; "
          + (f"{len(failures)} failed" if failures else "all as they should be"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
