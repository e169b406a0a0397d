#!/usr/bin/env python3
"""The window read through AT-SPI, as a screen reader reads it: the program is started, its tree
walked, the second answer field focused, and what a screen reader would say checked.
Usage: atspi_tree.py PROGRAM (inside a D-Bus session, under an X server)."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("atspi: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, seconds=60.0):
    """Polls the condition while the bus's news (an application arriving, a state changing) is
    taken in."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    return None


def mervane_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    # What the bus cached of a window seen before it had its title is read again.
    desktop.clear_cache()
    for app in desktop:
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == "Mervane":
                return child
    return None


def walk(node, out):
    out.append(node)
    for child in node:
        if child is not None:
            walk(child, out)
    return out


def has_state(node, state):
    node.clear_cache()
    return node.getState().contains(state)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def main():
    log = open("program.log", "w")
    program = subprocess.Popen([sys.argv[1]], stdout=log, stderr=subprocess.STDOUT)
    try:
        run(program)
    except SystemExit:
        program.kill()
        program.wait()
        log.close()
        with open("program.log") as f:
            sys.stderr.write("atspi: the program's output:\n" + f.read()[-4000:])
        raise
    finally:
        if program.poll() is None:
            program.terminate()
        try:
            status = program.wait(30)
        except subprocess.TimeoutExpired:
            program.kill()
            status = "still running 30 s after SIGTERM"
        log.close()
    # A stop asked for by SIGTERM ends the program as a close does; a sanitizer's report does not.
    if status != 0:
        with open("program.log") as f:
            sys.stderr.write(f.read()[-4000:])
        fail("the program ended with status %s" % status)
    print("1 passed, 0 failed")


def run(program):
    if program.poll() is not None:
        fail("the program ended at start")
    frame = wait_for(mervane_frame)
    if frame is None:
        apps = [(a.name, [c.name for c in a if c is not None])
                for a in pyatspi.Registry.getDesktop(0) if a is not None]
        fail("no frame named Mervane on the accessibility bus; there: %r" % (apps,))
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail("the window's role is %s, not frame" % frame.getRoleName())
    nodes = walk(frame, [])
    names = [n.name for n in nodes]
    if "-" in names:
        fail("a label reads \"-\"")
    counts = [n for n in names if "sur 30" in n]
    if len(counts) != 1:
        fail("the count is read %d times: %s" % (len(counts), counts))
    fields = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT}
    for q in range(1, 31):
        if "Réponse %d" % q not in fields:
            fail("no field named Réponse %d" % q)
    if not showing(fields["Réponse 1"]):
        fail("field 1 at the top is not showing")
    if showing(fields["Réponse 30"]):
        fail("field 30, scrolled out of view, is showing")

    # The dialogue of quote 2: the lines read between its number and its field.
    index = nodes.index(fields["Réponse 2"])
    number = max(i for i in range(index) if nodes[i].name == "2.")
    dialogue = " ".join(n.name for n in nodes[number + 1:index])
    if not dialogue:
        fail("no dialogue read before field 2")

    # The window takes the keyboard as a window manager would give it, then the screen reader
    # moves the focus to field 2.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mervane$",
                    "windowactivate", "--sync"], check=True, stdout=subprocess.DEVNULL,
                   timeout=60)
    field = fields["Réponse 2"]
    field.queryComponent().grabFocus()
    if not wait_for(lambda: has_state(field, pyatspi.STATE_FOCUSED)):
        fail("field 2 never took the focus")
    field.clear_cache()
    expected = dialogue + " Verdict : ?"
    if field.description != expected:
        fail("field 2 is described %r, not %r" % (field.description, expected))
    if not showing(field):
        fail("field 2 with the focus is not showing")
    print("atspi: field 2 reads %r, %r" % (field.name, field.description))

    # A verdict given: what a screen reader receives is the event and what it reads of the
    # event's object then. The verdict comes as a notification showing; any change of a name or
    # a description must carry the new text (Qt 6.4's bridge sends the object's path there, which
    # Orca drops); the field's description, read afresh, ends with the new verdict.
    shown = []
    changes = []

    def on_showing(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            shown.append((event.source.name, event.source.description))

    def on_change(event):
        changes.append((event.type, event.source.name, event.any_data))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    subprocess.run(["xdotool", "type", "--delay", "20", "zzzz"], check=True, timeout=20)
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=20)
    heard = wait_for(lambda: ("Faux", "") in shown)
    print("atspi: notifications shown %r" % (shown,))
    if not heard:
        fail("no notification \"Faux\" shown for the verdict of field 2; shown: %r" % (shown,))
    for kind, name, data in changes:
        if not isinstance(data, str):
            fail("%s of %r carries %r, not the new text" % (kind, name, data))
    field.clear_cache()
    if field.description != dialogue + " Verdict : Faux":
        fail("field 2 is described %r after its verdict" % field.description)


if __name__ == "__main__":
    main()
