#!/usr/bin/python3
"""Checks the running program as a screen reader meets it (see e2e_session.sh).

Run inside the X session and the session bus of the end-to-end checks, with
the program started there and its main window on page 0. Reads the
accessibility tree and its events, types with xdotool, and prints one
"ok: ..." or "FAILED: ..." line per check; exits 1 when a check failed.

  roles       the main window a frame titled Rorimet, captions as labels
              ("温  度：", the clock), a link, an image with its description,
              each edit box one text object, 编辑框2 described "相对湿度 %",
              no English names on the tab strip's scroll buttons
  events      the clock label announces its new caption; clicking into
              编辑框3 moves the focus to the one text object in the tree
  order       the tab control and each group box list their labels and
              edit boxes in stored order (the form source),
              and a multi-line caption is named as one line
  keyboard    Ctrl+Tab shows the next page, Ctrl+PgUp the previous one
  dialog      帮助 / 关于 opens a dialog; Esc closes it
"""
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The look-ups the end-to-end checks share, from the script beside this one.
from e2e_atspi import APP, program as find_program, walk

failures = 0


def check(name, passed, detail=""):
    global failures
    if passed:
        print(f"ok: {name}")
    else:
        failures += 1
        print(f"FAILED: {name}" + (f" ({detail})" if detail else ""))


def program(seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = find_program()
        if app is not None and app.childCount > 0:
            return app
        time.sleep(0.2)
    raise SystemExit(f"FAILED: {APP} is not in the accessibility tree")


def nodes(app, role=None, name=None):
    return [n for n in walk(app)
            if (role is None or n.getRoleName() == role) and (name is None or n.name == name)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def check_roles(app):
    frames = nodes(app, "frame", "Rorimet")
    check("the main window is a frame titled Rorimet", len(frames) == 1,
          f"{[(n.getRoleName(), n.name) for n in app]}")
    check('the caption "温  度：" is a label', len(nodes(app, "label", "温  度：")) == 1)
    clock = [n for n in nodes(app, "label") if re.match(r"\d{4}年\d+月\d+日", n.name)]
    check("the clock is a label named by the date and time it shows", len(clock) == 1)
    links = [n for n in nodes(app, "link") if showing(n)]
    check("the web address is a link with a press action",
          bool(links) and links[0].queryAction().nActions >= 1 and links[0].name != "")
    images = [n for n in nodes(app, "image", "图片框1")]
    check("the logo is an image with a short description",
          len(images) == 1 and images[0].description.startswith("图片"),
          images[0].description if images else "no image 图片框1")
    boxes = {}
    for n in walk(app):
        if re.fullmatch(r"编辑框\d+", n.name or ""):
            boxes.setdefault(n.name, []).append(n.getRoleName())
    check("every edit box is one text object",
          len(boxes) >= 27 and all(roles == ["text"] for roles in boxes.values()),
          f"{ {k: v for k, v in boxes.items() if v != ['text']} }")
    box2 = nodes(app, "text", "编辑框2")
    check('编辑框2 is described "相对湿度 %"',
          len(box2) == 1 and box2[0].description == "相对湿度 %",
          box2[0].description if box2 else "not found")
    english = [n.name for n in nodes(app, "push button") if re.search(r"[A-Za-z]", n.name or "")]
    check("no English names on the tab strip", not english, f"{english}")


FORM_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "app", "forms",
                           "main_window.json")


def one_line(caption):
    return caption.replace("\r\n", " ").replace("\n", " ").replace("\r", " ")


def stored_reading(items, parent):
    """What a screen reader should meet among `parent`'s children, in stored
    order: ("label", caption) and ("text", designer name)."""
    names = []
    for item in items:
        if item.get("parent") != parent:
            continue
        if item.get("unit") == "Label":
            names.append(("label", one_line(item["data"].get("caption", ""))))
        elif item.get("unit") == "EditBox":
            names.append(("text", item["name"]))
    return names


def read_in_tree(node):
    return [(c.getRoleName(), c.name) for c in node if c is not None and c.getRoleName() in ("label", "text")]


def same_reading(got, wanted, captions):
    """Equal, but for labels whose caption the program writes at run time
    (the clock): such a label may show any text that is no stored caption."""
    return len(got) == len(wanted) and all(
        g == w or (g[0] == w[0] == "label" and g[1] not in captions) for g, w in zip(got, wanted))


def check_order(app):
    with open(FORM_SOURCE, encoding="utf-8") as f:
        items = json.load(f)["items"]
    by_name = {item.get("name"): item for item in items}
    captions = {one_line(item["data"].get("caption", "")) for item in items if item.get("unit") == "Label"}
    tab_list = nodes(app, "page tab list")
    check("the tab control has its strip", len(tab_list) == 1)
    if tab_list:
        tab = tab_list[0].parent
        check("the tab strip is the tab control's first child",
              tab.getChildAtIndex(0).getRoleName() == "page tab list")
        wanted = stored_reading(items, by_name["选择夹1"]["id"])
        got = read_in_tree(tab)
        check("the tab control's labels and boxes come in stored order", same_reading(got, wanted, captions),
              f"{got} != {wanted}")
    for group in ("分组框1", "分组框2", "分组框3", "分组框4"):
        caption = by_name[group]["data"]["caption"]
        panels = nodes(app, "panel", caption)
        wanted = stored_reading(items, by_name[group]["id"])
        got = read_in_tree(panels[0]) if panels else None
        check(f"{group} ({caption}) lists its labels and boxes in stored order",
              got is not None and same_reading(got, wanted, captions), f"{got} != {wanted}")
    multi = [item for item in items if item.get("unit") == "Label" and "\r\n" in item["data"].get("caption", "")]
    check("the main window has a multi-line caption", bool(multi))
    for item in multi:
        name = one_line(item["data"]["caption"])
        check(f"{item['name']}'s lines are read as one line", len(nodes(app, "label", name)) == 1, repr(name))


def check_events(app):
    seen = []

    def on_event(event):
        try:
            seen.append((event.type, event.source.getRoleName(), event.source.name,
                         event.source.description, event.detail1))
        except Exception:  # the source may be gone already
            pass

    box3 = nodes(app, "text", "编辑框3")[0]

    def click_box():
        click(box3)
        return False

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:state-changed:focused")
    GLib.timeout_add(300, click_box)
    GLib.timeout_add(2600, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:property-change:accessible-name",
                                             "object:state-changed:focused")

    renamed = [e for e in seen if e[0].startswith("object:property-change:accessible-name")
               and e[1] == "label" and re.match(r"\d{4}年", e[2] or "")]
    check("the clock label announces its new caption", len(renamed) >= 1,
          f"{len(seen)} events")
    focused = [e for e in seen if e[0].startswith("object:state-changed:focused") and e[4] == 1]
    check("clicking into 编辑框3 focuses the text object of the tree",
          any(e[1] == "text" and e[2] == "编辑框3" and e[3] == "温  度 ℃" for e in focused),
          f"{focused}")


def check_description_follows(app):
    box = nodes(app, "text", "编辑框1")[0]
    before = box.description
    lists = [n for n in nodes(app, "combo box") if any(i.name == "g/Kg" for i in walk(n))]
    announced = []

    def on_event(event):
        try:
            if event.source.name == "编辑框1":
                announced.append(event.source.description)
        except Exception:
            pass

    def choose_next():
        click(lists[0])
        time.sleep(0.3)
        key("Down", "Return")
        return False

    kind = "object:property-change:accessible-description"
    pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(300, choose_next)
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, kind)
    after = box.description
    check("编辑框1's description follows the chosen measure, and says so",
          after != before and after.endswith(" " + lists[0].name) and announced[-1:] == [after],
          f"{before!r} -> {after!r}, list shows {lists[0].name!r}, announced {announced}")


def check_keyboard(app):
    bar_box = nodes(app, "text", "编辑框20")[0]
    value_box = nodes(app, "text", "编辑框1")[0]
    key("ctrl+Tab")
    check("Ctrl+Tab shows the pressure page", wait_for(5, lambda: showing(bar_box) and not showing(value_box)))
    key("ctrl+Prior")
    check("Ctrl+PgUp shows the humidity page again", wait_for(5, lambda: showing(value_box)))


def check_dialog(app):
    click(nodes(app, "menu item", "帮助")[0])
    about = nodes(app, "menu item", "关于")[0]
    wait_for(5, lambda: showing(about))
    click(about)
    dialogs = []

    def dialog_shown():
        dialogs[:] = [n for n in nodes(app, "dialog") if showing(n)]
        return bool(dialogs)

    check("关于 opens a dialog", wait_for(10, dialog_shown))
    if not dialogs:
        return
    check("the dialog is titled 关于Rorimet", dialogs[0].name == "关于Rorimet", dialogs[0].name)
    key("Escape")
    check("Esc closes the dialog", wait_for(10, lambda: not dialog_shown()))


if __name__ == "__main__":
    app = program()
    check_roles(app)
    check_order(app)
    check_events(app)
    check_description_follows(app)
    check_keyboard(app)
    check_dialog(app)
    sys.exit(1 if failures else 0)
