#!/usr/bin/python3
"""What a screen reader meets in Tessavel, read through the accessibility bus (AT-SPI).

Run inside a D-Bus session on an X display: the boxes are named after their captions, a result
that Calculate writes is announced as a change of that box's text, and a message box can be read.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15  # seconds for anything to appear


def wait_for(find, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError(f"not found within {TIMEOUT} s: {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tessavel":
            return app
    return None


def find(node, role, name):
    for child in descendants(node):
        if child.getRole() == role and child.name == name:
            return child
    return None


def collect_events(action, seconds):
    """Runs `action` and gathers the text changes announced during the next `seconds`."""
    events = []

    def on_event(event):
        events.append((event.source.name, event.type, str(event.any_data)))

    pyatspi.Registry.registerEventListener(on_event, "object:text-changed")
    GLib.idle_add(lambda: action() and False)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:text-changed")
    return events


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


def set_text(box, text):
    box.queryEditableText().setTextContents(text)


def main():
    program = sys.argv[1]
    # The windows' tables, which give the order and the names that a screen reader should hear.
    tables = json.loads(subprocess.run([sys.argv[2]], check=True, capture_output=True,
                                       text=True).stdout)
    pyatspi.Registry.getDesktop(0)  # starts the registry before the program looks for it
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env)
    failures = []
    checks = 0
    try:
        app = wait_for(find_app, "the Tessavel application on the accessibility bus")
        boxes = {}
        for name in (box["caption"] for box in tables["boxes"]):
            boxes[name] = wait_for(lambda n=name: find(app, pyatspi.ROLE_TEXT, n),
                                   f"a text box named {name!r}")
        calculate = find(app, pyatspi.ROLE_PUSH_BUTTON, "Calculate")
        assert calculate is not None, "no Calculate button"
        checks = 4

        # The main window is a frame, with the caption as its name.
        windows = [child for child in app if child is not None]
        if not any(w.getRole() == pyatspi.ROLE_FRAME and "Tessavel" in w.name for w in windows):
            failures.append("the main window is no frame: "
                            f"{[(w.getRoleName(), w.name) for w in windows]}")

        set_text(boxes["From Date"], "12/01/1997")
        set_text(boxes["To Date"], "")
        set_text(boxes["Span"], "30")
        events = collect_events(lambda: press(calculate), 2.0)
        announced = [e for e in events if e[0] == "To Date" and "insert" in e[1]]
        if not any("12/31/1997" in e[2] for e in announced):
            failures.append(f"the To Date result was not announced; events: {events}")
        # Each date box describes the date it holds in words.
        description = boxes["To Date"].description
        if description != "Wednesday, December 31, 1997 (week 1 of 1998, day 365)":
            failures.append(f"the To Date box is described as {description!r}")

        # The Span box says the span in calendar terms.
        description = boxes["Span"].description
        if description != "30 days later; 31 counting both dates (4 weeks and 2 days; 22 weekdays, 23 counting both)":
            failures.append(f"the Span box is described as {description!r}")
        checks += 1

        # The controls are heard in the table's reading order, each by its name: the title, each
        # label before its box, the buttons, the answer line; in About, top to bottom, OK last.
        roles = {"label": "label", "textbox": "text", "button": "push button"}
        answer = ("From: Monday, December 1, 1997 (week 49, day 335); To: Wednesday, December 31, 1997 "
                  "(week 1 of 1998, day 365)\nSpan: 30 days later; 31 counting both dates (4 weeks and 2 "
                  "days; 22 weekdays, 23 counting both)")
        frame = boxes["From Date"].parent
        heard = [(child.getRoleName(), child.name) for child in frame if child is not None]
        wanted = [(roles[c["kind"]], answer if c["live"] else c["accessibleName"])
                  for c in tables["main"]["controls"]]
        if heard != wanted:
            failures.append(f"the main window is heard as {heard}, not {wanted}")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "About"))
        ok_button = wait_for(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "OK"),
                             "the About window's OK button")
        heard = [child.name or child.getRoleName() for child in ok_button.parent
                 if child is not None]
        wanted = [c["accessibleName"] for c in tables["about"]["controls"]]
        if heard != wanted:
            failures.append(f"the About window is heard as {heard}, not {wanted}")
        checks += 2
        press(ok_button)
        wait_for(lambda: None if find(app, pyatspi.ROLE_PUSH_BUTTON, "OK") else True,
                 "the About window to close")

        set_text(boxes["To Date"], "")
        set_text(boxes["Span"], "x")
        press(calculate)
        message = wait_for(
            lambda: find(app, pyatspi.ROLE_LABEL, "The span that you entered is invalid"),
            "the span message box's text")
        box = message
        while box is not None and box.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            box = box.parent
        if box is None or box.name != "Tessavel":
            failures.append(f"the message box is not titled Tessavel: {box and box.name!r}")
        ok = find(box or app, pyatspi.ROLE_PUSH_BUTTON, "OK")
        if ok is None:
            failures.append("the message box has no OK button that a screen reader can press")
        else:
            press(ok)
            wait_for(lambda: None if find(app, pyatspi.ROLE_LABEL,
                                          "The span that you entered is invalid") else True,
                     "the message box to close")
    finally:
        process.terminate()
        process.wait(timeout=10)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
