#!/usr/bin/env python3
"""A blind player's game, played with Orca and read from Orca's debug log: what it says ("SPEECH
OUTPUT" lines) after each key. Every step waits for the lines it expects, never for a time.
Usage: orca_session.py WORK QUIZ_TXT (run by orca_check.sh, which sets up the session)."""
import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

WORK = sys.argv[1]
QUIZ = sys.argv[2]
LOG = os.path.join(WORK, "orca.log")
PROGRAM_DIR = os.path.join(WORK, "program")
PATIENCE = float(os.environ.get("MERVANE_PATIENCE", "90"))  # seconds before a line that never comes fails the test (a loaded machine)

SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?"
                    r"\[?\{[^{}]*\}\]?$")
NEAR_MISSES = ("Quasiment", "Presque", "à peu près")


def plain(text):
    """Spaces as Orca is given them: no-break spaces as spaces, runs of spaces as one."""
    return re.sub(r"\s+", " ", text.replace("\u00a0", " ")).strip()


def read_quiz():
    quotes = {}
    current = None
    with open(QUIZ, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("quote "):
                current = int(line.split()[1])
                quotes[current] = {"lines": [], "titles": []}
            elif current and line.startswith("line "):
                quotes[current]["lines"].append(line[5:].strip())
            elif current and line.startswith("title "):
                quotes[current]["titles"].append(line[6:].strip())
    return quotes


QUOTES = read_quiz()


def dialogue(q):
    return plain(" ".join(QUOTES[q]["lines"]))


def title(q):
    return QUOTES[q]["titles"][0]


class Speech:
    """Orca's utterances in order, each (seconds of the day, text)."""

    def __init__(self):
        self.utterances = []
        self.offset = 0
        self.mark = 0

    def poll(self):
        try:
            with open(LOG, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
        except FileNotFoundError:
            return
        end = chunk.rfind("\n")
        if end < 0:
            return
        self.offset += len(chunk[:end + 1].encode("utf-8", errors="replace"))
        for line in chunk[:end].split("\n"):
            m = SPOKEN.match(line)
            if m:
                h, mi, s, text = m.groups()
                self.utterances.append((int(h) * 3600 + int(mi) * 60 + float(s), plain(text)))

    def since_mark(self):
        return self.utterances[self.mark:]

    def text_since_mark(self):
        return " | ".join(t for _, t in self.since_mark())

    def set_mark(self):
        self.poll()
        self.mark = len(self.utterances)

    def wait_for(self, *needles, what=None):
        """Waits until every needle has been said, in this order, since the mark; returns the
        position just after the last one in text_since_mark()."""
        end = time.monotonic() + PATIENCE
        while True:
            self.poll()
            found = in_order(self.text_since_mark(), needles)
            if found is not None:
                return found
            if time.monotonic() > end:
                fail("Orca never said %s; it said: %r" % (what or " then ".join(map(repr, needles)),
                                                          self.text_since_mark()))
                return None
            time.sleep(0.05)


def in_order(text, needles):
    at = 0
    for needle in needles:
        found = text.find(needle, at)
        if found < 0:
            return None
        at = found + len(needle)
    return at


FAILURES = []


def fail(message):
    """A check that failed: said at once, and the game goes on so that every fault shows."""
    print("orca: FAIL: " + message, file=sys.stderr)
    FAILURES.append(message)


def stop(message):
    """A failure after which the game cannot go on."""
    fail(message)
    raise SystemExit(1)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=30)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True, timeout=60)


class Program:
    def __init__(self):
        self.process = None
        self.log = None

    def start(self):
        # As a player starts it: from its folder, with no variable that turns accessibility on.
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        self.log = open(os.path.join(WORK, "program.log"), "a")
        self.process = subprocess.Popen(["./mervane"], cwd=PROGRAM_DIR, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mervane$",
                        "windowactivate", "--sync"], check=True, timeout=PATIENCE,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        subprocess.run(["wmctrl", "-c", "Mervane"], check=True, timeout=30)
        try:
            status = self.process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            stop("the program still runs after its window was closed")
        self.log.close()
        if status != 0:
            stop("the program ended with status %d" % status)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def no_announcement(speech, what):
    """Nothing of a verdict or of the count was said since the mark."""
    said = speech.text_since_mark()
    if "Bonnes réponses" in said:
        fail("%s: the count was announced: %r" % (what, said))
    if "notification" in said:
        fail("%s: something was announced: %r" % (what, said))


def field_reads_whole(speech, q, answer, verdict, what):
    """Réponse q, its answer (or nothing), the quote's dialogue, its verdict, in this order."""
    needles = ["Réponse %d" % q] + ([answer] if answer else []) + [dialogue(q),
                                                                   "Verdict : " + verdict]
    speech.wait_for(*needles, what="%s: %s" % (what, " then ".join(map(repr, needles))))
    print("orca: %s: %r" % (what, speech.text_since_mark()))


def announcement(speech, expected, key_echo, what):
    """The verdict (and the count when it changed) said once since the mark, as a notification;
    prints how long after the key Orca said it."""
    expected = ["notification " + expected[0]] + expected[1:]
    if speech.wait_for(*expected, what="%s: %r" % (what, expected)) is None:
        return
    said = [(t, text) for t, text in speech.since_mark() if text.startswith(expected[0])]
    if len(said) != 1:
        return fail("%s: %r said %d times: %r" % (what, expected[0], len(said),
                                                   speech.text_since_mark()))
    pressed = next((t for t, text in speech.since_mark() if text.strip() == key_echo), None)
    delay = "" if pressed is None else " (%.2f s after the key)" % (said[0][0] - pressed)
    print("orca: %s: %r%s" % (what, speech.text_since_mark(), delay))


def debug_terminal():
    """A terminal for Orca's debug log, copied into LOG as it comes: Orca writes its log through
    Python's buffered files, which a terminal keeps to one line each."""
    master, slave = pty.openpty()
    tty.setraw(slave)  # no CR added to the lines
    log = open(LOG, "wb")

    def copy():
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:
                return
            if not data:
                return
            log.write(data)
            log.flush()

    threading.Thread(target=copy, daemon=True).start()
    return os.ttyname(slave)


def main():
    speech = Speech()
    orca_log = open(os.path.join(WORK, "orca.out"), "w")
    orca = subprocess.Popen(["orca", "--user-prefs", os.path.join(WORK, "prefs"), "--debug-file",
                             debug_terminal()], stdout=orca_log, stderr=subprocess.STDOUT)
    program = Program()
    try:
        play(speech, program)
    finally:
        program.stop()
        orca.terminate()
        try:
            orca.wait(20)
        except subprocess.TimeoutExpired:
            orca.kill()
    if FAILURES:
        print("orca: %d checks failed" % len(FAILURES), file=sys.stderr)
        sys.exit(1)
    print("1 passed, 0 failed")


def play(speech, program):
    if speech.wait_for("Screen reader on", what="Orca starting") is None:
        stop("Orca did not start")

    # A first game: the window opens on field 1.
    speech.set_mark()
    program.start()
    field_reads_whole(speech, 1, None, "?", "field 1 at start")
    no_announcement(speech, "start-up")

    # Tab into an empty field.
    speech.set_mark()
    key("Tab")
    field_reads_whole(speech, 2, None, "?", "Tab into empty field 2")

    # Enter with a right answer, typed as a player may: small letters, spaces around.
    type_text("  %s " % title(2).lower())
    speech.set_mark()
    key("Return")
    announcement(speech, ["Correct", "Bonnes réponses : 1 sur 30"], "return",
                 "Enter with a right answer")

    # Leaving it judges it again with the same verdict: nothing more is said of it.
    speech.set_mark()
    key("Tab")
    field_reads_whole(speech, 3, None, "?", "Tab into field 3")
    no_announcement(speech, "field 2 judged again")

    # A field left by Tab: its verdict is said, then the next field.
    type_text("zzz")
    speech.set_mark()
    key("Tab")
    speech.wait_for("notification Faux", "Réponse 4",
                    what="the verdict of field 3 left by Tab, then field 4")
    print("orca: field 3 left by Tab: %r" % speech.text_since_mark())
    if "Bonnes réponses" in speech.text_since_mark():
        fail("the count, unchanged, was announced: %r" % speech.text_since_mark())

    # A near miss: one letter short of the title.
    near = title(4)[:-2]
    type_text(near)
    speech.set_mark()
    key("Return")
    said = None
    end = time.monotonic() + PATIENCE
    while said is None and time.monotonic() < end:
        speech.poll()
        said = next((text for _, text in speech.since_mark()
                     if text.startswith(tuple("notification " + n for n in NEAR_MISSES))), None)
        time.sleep(0.05)
    if said is None:
        fail("no near miss was said for %r: %r" % (near, speech.text_since_mark()))
    print("orca: near miss %r: %r" % (near, speech.text_since_mark()))

    # The field whose judgement wrote the main title over the answer reads whole.
    speech.set_mark()
    key("shift+Tab")
    speech.wait_for("Réponse 3", what="field 3 on the way back")
    speech.set_mark()
    key("shift+Tab")
    field_reads_whole(speech, 2, title(2), "Correct", "back into the rewritten field 2")

    header(speech)
    flat_review(speech)

    # A restart: the answers come back judged, in silence; an answered field reads whole.
    program.close()
    speech.set_mark()
    program.start()
    field_reads_whole(speech, 1, None, "?", "field 1 after a restart")
    no_announcement(speech, "start-up with saved answers")
    speech.set_mark()
    key("Tab")
    field_reads_whole(speech, 2, title(2), "Correct", "Tab into answered field 2 after a restart")


def header(speech):
    """F6 takes the keyboard to the header: the count, the code and the site link, each read with
    what it is; Enter on the link opens the site."""
    speech.set_mark()
    key("F6")
    speech.wait_for("Bonnes réponses : 1 sur 30", what="the count, on F6")
    speech.set_mark()
    key("Tab")
    speech.wait_for("Code de validation : ", what="the code, after Tab")
    code = re.search(r"Code de validation : (\w{6})", speech.text_since_mark())
    if not code:
        return fail("the code is not read with its six characters: %r" % speech.text_since_mark())
    speech.set_mark()
    key("Tab")
    speech.wait_for("mervane.example", "link", what="the site link, after Tab")
    print("orca: header: the count, %r, the site link" % code.group(0))
    opened = os.path.join(WORK, "opened.txt")
    key("Return")
    end = time.monotonic() + PATIENCE
    while not os.path.exists(opened) and time.monotonic() < end:
        time.sleep(0.05)
    if not os.path.exists(opened):
        return fail("Enter on the site link opened nothing")
    with open(opened) as f:
        print("orca: Enter on the link opened %r" % f.read().strip())
    # Escape takes the keyboard back to the answer it came from.
    speech.set_mark()
    key("Escape")
    speech.wait_for("Réponse 2", what="the answer field, after Escape")


def review_line(speech, move):
    """Moves the flat review by `move` (a key) and reads the line it is on (KP_Up always speaks,
    so there is a line to wait for even where the review cannot move)."""
    if move:
        key(move)
    speech.set_mark()
    key("KP_Up")
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        speech.poll()
        if speech.since_mark():
            time.sleep(0.3)  # the rest of the line, if Orca cut it in utterances
            speech.poll()
            return " ".join(t for _, t in speech.since_mark())
        time.sleep(0.05)
    stop("flat review read no line")


def flat_review(speech):
    """Flat review from the field with the focus up to the title, then down the whole window."""
    lines = [review_line(speech, None)]
    while not re.search("MERVANE|Mervane", lines[-1]):
        lines.append(review_line(speech, "KP_Home"))
        if lines[-1] == lines[-2]:
            return fail("flat review upward stops at %r; lines: %r" % (lines[-1], lines))
        if len(lines) > 200:
            return fail("flat review upward never reaches the title: %r" % lines)
    down = [lines[-1]]
    while True:
        down.append(review_line(speech, "KP_Page_Up"))
        if down[-1] == down[-2]:
            down.pop()
            break
        if len(down) > 400:
            return fail("flat review downward never ends: %r" % down)
    print("orca: flat review, top to bottom: %r" % down)
    said = " ".join(down)
    numbers = [int(m.group(1)) for m in (re.match(r"(\d+)\. ?", line) for line in down) if m]
    first = next((i for i, line in enumerate(down) if line.startswith("1.")), len(down))
    head = " ".join(down[:first])
    for part in ("Mervane", "Bonnes réponses : 1 sur 30", "Code de validation", "mervane.example"):
        if part not in head:
            fail("flat review reads no %r above the first quote: %r" % (part, down))
    if len(numbers) < 10 or numbers != list(range(1, len(numbers) + 1)):
        fail("flat review does not walk the quotes in order from 1: %r" % numbers)
    # A verdict reads as what it says, beside its quote.
    if in_order(said, ["2.", "Verdict : Correct", "3.", "Verdict : Faux", "4.",
                       "Verdict : Presque"]) is None:
        fail("flat review does not read the verdicts beside their quotes: %r" % down)

if __name__ == "__main__":
    main()
