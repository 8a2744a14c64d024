#!/usr/bin/python3
"""Reads the running program through the accessibility tree (see e2e_session.sh).

  e2e_atspi.py center button|edit|combo NAME   screen centre "X Y" of a control
  e2e_atspi.py expect SECONDS NAME=TEXT ...     waits until every edit box shows
                                                its text; prints the differences
  e2e_atspi.py combo SECONDS ITEM CURRENT       waits until the combo box that
                                                lists ITEM shows CURRENT
  e2e_atspi.py menu TOP ITEM                    clicks the menu TOP, then its ITEM

An edit box is found by its designer name (编辑框1), a button by its caption,
a combo box by one of its items, as Qt names a combo box after its current
item. Every look-up waits up to 20 s for the program to join the tree.
"""
import subprocess
import sys
import time

import pyatspi

APP = "rorimet"


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    return None


def matches(node, kind, name):
    role = node.getRole()
    if kind == "button":
        return role == pyatspi.ROLE_PUSH_BUTTON and node.name == name
    if kind == "edit":
        return role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name == name
    if kind == "menu":
        return role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU) and node.name == name
    if kind == "combo":
        return role == pyatspi.ROLE_COMBO_BOX and any(
            n.getRole() == pyatspi.ROLE_LIST_ITEM and n.name == name for n in walk(node))
    raise SystemExit(f"unknown kind {kind}")


def find(kind, names, seconds=20):
    """{name: accessible} for every name, waiting for the program to show them."""
    deadline = time.monotonic() + seconds
    while True:
        found = {}
        app = program()
        if app is not None:
            for node in walk(app):
                for name in names:
                    if name not in found and matches(node, kind, name):
                        found[name] = node
        if len(found) == len(names):
            return found
        if time.monotonic() > deadline:
            missing = ", ".join(n for n in names if n not in found)
            raise SystemExit(f"not in the accessibility tree: {kind} {missing}")
        time.sleep(0.2)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def center(kind, name):
    box = find(kind, [name])[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)


def poll(seconds, read, wanted):
    """Polls read() until it equals wanted or the time is up; returns the last reading."""
    deadline = time.monotonic() + seconds
    while True:
        got = read()
        if got == wanted or time.monotonic() > deadline:
            return got
        time.sleep(0.05)


def expect(seconds, pairs):
    wanted = dict(pair.split("=", 1) for pair in pairs)
    boxes = find("edit", list(wanted))
    got = poll(float(seconds), lambda: {n: text_of(b) for n, b in boxes.items()}, wanted)
    bad = [f"  {n}: shows {got[n]!r}, expected {w!r}" for n, w in wanted.items() if got[n] != w]
    if bad:
        print("\n".join(bad))
    return 1 if bad else 0


def combo(seconds, item, current):
    box = find("combo", [item])[item]
    got = poll(float(seconds), lambda: box.name, current)
    if got != current:
        print(f"  the combo box listing {item!r} shows {got!r}, expected {current!r}")
        return 1
    return 0


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)


def menu(top, item):
    click(find("menu", [top])[top])
    entry = find("menu", [item])[item]
    poll(5, lambda: showing(entry), True)
    click(entry)
    return 0


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "center":
        center(*args)
    elif command == "expect":
        sys.exit(expect(args[0], args[1:]))
    elif command == "combo":
        sys.exit(combo(*args))
    elif command == "menu":
        sys.exit(menu(*args))
    else:
        raise SystemExit(f"unknown command {command}")
