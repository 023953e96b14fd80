#!/usr/bin/env python3
"""Fails when an include reaches up the layers or files include each other.

Usage: check_layers.py SOURCE_DIR LAYER... (lowest layer first)

A layer's sources may include headers of their own layer, of the layers
named before it, and the resource ids; a source and its header count as one
unit, and no chain of includes between units may lead back to where it began.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SHARED = {"resources"}
SOURCE_ENDINGS = (".h", ".cpp", ".cpp.in")


def unit_of(path):
    for ending in SOURCE_ENDINGS:
        if path.endswith(ending):
            return path[: -len(ending)]
    return path


def layer_sources(root, layer):
    for folder, _, names in os.walk(os.path.join(root, layer)):
        for name in sorted(names):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def find_circle(edges):
    """One circle of the graph as a list of units, or None."""
    state = {}
    stack = []

    def visit(unit):
        state[unit] = "open"
        stack.append(unit)
        for target in sorted(edges.get(unit, ())):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        stack.pop()
        state[unit] = "done"
        return None

    for unit in sorted(edges):
        if unit not in state:
            found = visit(unit)
            if found:
                return found
    return None


def main():
    root, layers = sys.argv[1], sys.argv[2:]
    rank = {layer: index for index, layer in enumerate(layers)}
    faults = []
    edges = {}
    # Where the first include of one unit by another stands, for the report.
    places = {}
    for layer in layers:
        for path in layer_sources(root, layer):
            with open(os.path.join(root, path), encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = match.group(1)
                    target = included.split("/", 1)[0] if "/" in included else layer
                    if target in SHARED:
                        continue
                    if target not in rank:
                        faults.append(f"{path}:{number}: {layer}/ includes \"{included}\", which is no layer")
                    elif rank[target] > rank[layer]:
                        faults.append(f"{path}:{number}: {layer}/ includes \"{included}\" of {target}/, "
                                      f"a layer above it")
                    if "/" not in included:
                        included = os.path.dirname(path) + "/" + included
                    source_unit, target_unit = unit_of(path), unit_of(included)
                    if source_unit != target_unit:
                        edges.setdefault(source_unit, set()).add(target_unit)
                        places.setdefault((source_unit, target_unit), f"{path}:{number}")
    circle = find_circle(edges)
    if circle:
        steps = [f"{places[(a, b)]} ({a} -> {b})" for a, b in zip(circle, circle[1:])]
        faults.append("a circle of includes: " + ", ".join(steps))
    if faults:
        print("Layers: " + " < ".join(layers) + "; a layer includes only those below it.", file=sys.stderr)
        for fault in faults:
            print(fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
