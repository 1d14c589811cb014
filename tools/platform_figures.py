#!/usr/bin/env python3
"""The platform's figures over a source tree (default: the current directory).

Reachable: the platform headers that kit/, play/, kids/ and party/ include, and all the platform
headers those include in turn. Levels: each part of platform's root (a source and its header as
one) stands on level 0 when it includes no other part of the platform, else one above the highest
part it includes; the figure is the set of levels the root's parts stand on.
"""
import glob
import os
import re
import sys

top = sys.argv[1] if len(sys.argv) > 1 else "."
INCLUDE = re.compile(r'^#include "(platform/[^"]+)"', re.M)


def includes(path):
    with open(os.path.join(top, path), encoding="utf-8") as f:
        return INCLUDE.findall(f.read())


direct = set()
for layer in ("kit", "play", "kids", "party"):
    for f in glob.glob(f"{top}/{layer}/**/*.[ch]pp", recursive=True):
        direct.update(includes(os.path.relpath(f, top)))
reachable, todo = set(), list(direct)
while todo:
    header = todo.pop()
    if header not in reachable:
        reachable.add(header)
        todo += includes(header)
print(f"platform headers included by the programs: {len(direct)}, reachable: {len(reachable)}")
for header in sorted(reachable):
    print("  " + header)

uses = {}
for f in glob.glob(f"{top}/platform/**/*.[ch]pp", recursive=True):
    part = os.path.relpath(f, top)[:-4]
    uses.setdefault(part, set()).update(
        h[:-4] for h in includes(os.path.relpath(f, top)) if h[:-4] != part)
levels = {}


def level(part):
    if part not in levels:
        levels[part] = 1 + max((level(u) for u in uses.get(part, ())), default=-1)
    return levels[part]


root = sorted(p for p in uses if p.count("/") == 1)
for part in root:
    print(f"  level {level(part)}: {part}")
print(f"levels of platform's root: {sorted({level(p) for p in root})}, parts: {len(root)}")
