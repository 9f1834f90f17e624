#!/usr/bin/python3
"""Prints what a screen reader is given of a running program, found on the
accessibility bus by its application name, a line a fact:
    frame NAME                          a top-level window
    focused ROLE|NAME|DESCRIPTION       each object that has the focus
    texts ROLE NAME: T1|T2|...          an object's static-text children
    alert NAME|DESCRIPTION              an alert
It ends with 1 while the program is not on the bus.
    access_tree.py APPLICATION
Debian's pyatspi is for Debian's own Python, hence the path above."""
import sys

import pyatspi


def facts(node, lines):
    role = node.getRoleName()
    if role == "frame":
        lines.append(f"frame {node.name}")
    if role == "alert":
        lines.append(f"alert {node.name}|{node.description}")
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        lines.append(f"focused {role}|{node.name}|{node.description}")
    children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    texts = [child.name for child in children if child is not None and child.getRoleName() == "label"]
    if texts and role == "canvas":
        lines.append(f"texts {role} {node.name}: {'|'.join(texts)}")
    for child in children:
        if child is not None:
            facts(child, lines)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == sys.argv[1]:
            lines = []
            facts(application, lines)
            print("\n".join(lines))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
