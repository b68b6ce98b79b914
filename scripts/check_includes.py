#!/usr/bin/env python3
# Checks that the code's folders form one stack and every `#include "..."`
# runs down it: a file includes only its own folder and the folders below.
#   scripts/check_includes.py [ROOT]            fails on an upward include,
#                                               naming file:line
#   scripts/check_includes.py --counts [ROOT]   also prints the includes that
#                                               cross folders, by direction
# An include without a folder is the file's own folder.
import os
import re
import sys

STACK = ["platform", "app", "render", "game", "screens", "main"]

# What each folder may include.
ALLOWED = {
    "platform": {"platform"},
    "app": {"platform", "app"},
    "render": {"platform", "app", "render"},
    "game": {"platform", "app", "render", "game"},
    "screens": {"platform", "app", "render", "game", "screens"},
    "main": set(STACK),
    # The generators take only header-only constant data from below.
    "tools": {"platform", "app", "tools"},
    # Drives the programs from outside, for tests and benchmarks: it reads
    # the stored record's layout and the states a dump names.
    "driver": set(STACK[:4]) | {"driver"},
    "bench": set(STACK) | {"tools", "driver", "bench"},
}

SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def included_folder(own, rel, target):
    if target.startswith(("./", "../")):
        target = os.path.normpath(os.path.join(os.path.dirname(rel), target))
    return target.split("/", 1)[0] if "/" in target else own


def main(argv):
    counts_wanted = "--counts" in argv
    args = [a for a in argv if a != "--counts"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    bad = []
    counts = {}
    for folder in ALLOWED:
        for top, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(top, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        to = included_folder(folder, rel, target)
                        if to != folder:
                            counts[(folder, to)] = counts.get((folder, to), 0) + 1
                        if to not in ALLOWED[folder]:
                            bad.append(f"{rel}:{number}: {folder}/ includes {target}, above it")
    if counts_wanted:
        for (source, to), n in sorted(counts.items()):
            print(f"{source} -> {to} {n}")
    for line in bad:
        print(line, file=sys.stderr)
    if bad:
        print(f"{len(bad)} include(s) run up the stack (platform <- app <- render <- game <- screens <- main)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
