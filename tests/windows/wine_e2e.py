#!/usr/bin/env python3
"""The Windows program played under Wine, as a player plays it, on a real X server with openbox.

Usage: wine_e2e.py LAID_OUT_FOLDER [QUIZ_TXT]   (run inside tests/windows/with-display.sh)

Everything is observed from outside, as a player would see it: the window's pixels read by OCR
(tesseract) for the texts, the list's pixels for the wheel, the address that reaches the browser
(Wine hands the shell's open of an address to xdg-open, which a recording one on the PATH stands
in for), the file beside the program, the window system's own view of the windows (xdotool), the
program's messages and status. Each step says what it checks; the first failure ends the run with
status 1 and leaves its screenshots in the work folder.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SITE = "https://www.mervane.example/"
# At 96 dots per inch (Wine's default), one twip is 1/15 pixel: the wheel's ten small changes of
# 15 twips move the list by 150 twips.
WHEEL_PIXELS = 150 * 96 // 1440


class Failure(Exception):
    pass


def run(*args, check=True, **kw):
    return subprocess.run(args, check=check, capture_output=True, text=True, **kw)


def wait_for(what, test, timeout=60.0, step=0.25):
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(step)


def quote_code(quiz, number):
    """The validation code the content gives for a score of `number`, and quote 1's titles."""
    current = None
    for line in open(quiz, encoding="utf-8"):
        words = line.split(maxsplit=1)
        if len(words) == 2 and words[0] == "quote":
            current = int(words[1])
        elif len(words) == 2 and words[0] == "code" and current == number:
            return words[1].strip()
    raise Failure(f"no code for {number} in {quiz}")


class Session:
    def __init__(self, work):
        self.work = work
        self.prefix = os.path.join(work, "prefix")
        self.opened = os.path.join(work, "opened.txt")
        bin_dir = os.path.join(work, "bin")
        os.makedirs(bin_dir)
        recorder = os.path.join(bin_dir, "xdg-open")
        with open(recorder, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.opened}"\n')
        os.chmod(recorder, 0o755)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", PATH=bin_dir + ":" + os.environ["PATH"])
        self.shots = 0

    def wine(self, *args, **kw):
        return subprocess.run(["wine", *args], env=self.env, capture_output=True, text=True, **kw)

    def boot(self):
        subprocess.run(["wineboot", "-i"], env=self.env, capture_output=True, check=True)
        subprocess.run(["wineserver", "-w"], env=self.env, check=True)

    def start(self, exe):
        # A Windows program writes its messages in the ANSI code page, Windows-1252 here.
        log = open(os.path.join(self.work, f"run-{time.monotonic_ns()}.err"), "w+",
                   encoding="cp1252", errors="replace")
        process = subprocess.Popen(["wine", exe], env=self.env, stdout=log, stderr=log)
        return process, log

    def stop_all(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)


def windows_named(name, visible=True):
    args = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--name", f"^{name}$"]
    out = run(*args, check=False).stdout.split()
    return [int(w) for w in out]


def geometry(window):
    """The window's place on the screen and its size, as the X server has them."""
    out = run("xwininfo", "-id", str(window)).stdout
    def value(name):
        return int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


def screenshot(session, window, label):
    session.shots += 1
    path = os.path.join(session.work, f"{session.shots:02d}-{label}.png")
    run("import", "-window", str(window), path)
    return path, geometry(window)


def ocr_words(image):
    """The words tesseract reads, each with its box (in the image's pixels). Two readings: the
    grey one finds dark text on the light, blue and green grounds; the red channel's finds it on
    the red verdicts, which are dark in grey."""
    words = []
    for name, channel in (("grey", ["-colorspace", "gray"]), ("red", ["-channel", "R", "-separate"])):
        ready = f"{image}.{name}.png"
        run("convert", image, *channel, "-threshold", "40%", "-resize", "200%", ready)
        out = run("tesseract", ready, "-", "-l", "fra", "--psm", "11", "tsv").stdout
        for line in out.splitlines()[1:]:
            cells = line.split("\t")
            if len(cells) == 12 and cells[11].strip():
                left, top, width, height = (int(c) // 2 for c in cells[6:10])
                words.append((cells[11].strip(), left, top, width, height))
    return words


def text_of(words):
    return " ".join(w[0] for w in words)


def find_word(words, pattern):
    for word in words:
        if re.fullmatch(pattern, word[0]):
            return word
    return None


def gray_rows(image, box):
    """The rows of a grey crop of the image, as bytes."""
    x, y, w, h = box
    raw = subprocess.run(["convert", image, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace",
                          "gray", "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
    return [raw[i * w:(i + 1) * w] for i in range(h)]


def vertical_shift(before, after, limit=80):
    """How far the content moved up from before to after: the shift that matches best."""
    best, best_shift = None, None
    for shift in range(0, limit + 1):
        pairs = list(zip(before[shift:], after))
        if len(pairs) < 40:
            break
        mismatch = sum(sum(abs(a - b) for a, b in zip(r1, r2)) for r1, r2 in pairs) / len(pairs)
        if best is None or mismatch < best:
            best, best_shift = mismatch, shift
    return best_shift, best


def check(condition, message, seen=None):
    if not condition:
        raise Failure(message + (f"; read: {seen[:400]}" if seen else ""))
    print(f"ok - {message}", flush=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    laid_out = os.path.abspath(sys.argv[1])
    quiz = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "content", "quiz.txt")
    code_for_one = quote_code(quiz, 1)
    work = tempfile.mkdtemp(prefix="mervane-wine-")
    session = Session(work)
    print(f"# work folder: {work}", flush=True)
    try:
        session.boot()
        play(session, laid_out, code_for_one)
        folders(session, laid_out)
    except Failure as failure:
        print(f"not ok - {failure} (screenshots and logs in {work})", flush=True)
        session.stop_all()
        return 1
    session.stop_all()
    shutil.rmtree(work, ignore_errors=True)
    print("# all Wine checks passed", flush=True)
    return 0


def start_window(session, exe):
    process, log = session.start(exe)
    window = wait_for("the Mervane window", lambda: windows_named("Mervane"))[0]
    time.sleep(1.5)  # laid out and painted
    return process, log, window


def close_window(process, window, what):
    run("wmctrl", "-i", "-c", hex(window))
    try:
        status = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end after its window was closed ({what})")
    check(status == 0, f"closed with status 0 ({what})")


def play(session, laid_out, code_for_one):
    folder = os.path.join(session.work, "drive", "Jeux", "Mervane")
    shutil.copytree(laid_out, folder)
    exe = os.path.join(folder, "mervane.exe")
    answers = os.path.join(folder, "mervane.REP")

    process, log, window = start_window(session, exe)
    shot, _ = screenshot(session, window, "start")
    words = ocr_words(shot)
    check(find_word(words, "MERVANE") is not None, "the window shows its title strip")
    check(re.search(r"(?<!\d)0\s*/?\s*30\b", text_of(words)) is not None, "the count reads 0 / 30")

    # The first field has the focus at start: a correct title in other letters, then Enter.
    run("xdotool", "type", "--delay", "40", "les tontons flingueurs")
    run("xdotool", "key", "Return")
    time.sleep(1)
    shot, _ = screenshot(session, window, "judged-enter")
    text = text_of(ocr_words(shot))
    check("Correct" in text, "Enter judged the first answer: Correct")
    # Typed in small letters: the capitals are the stored main title written into the field.
    check("Les Tontons" in text, "the field shows the main title as stored", text)
    check(re.search(r"(?<!\d)1\s*/?\s*30\b", text) is not None, "the count reads 1 / 30")
    check(code_for_one in text, f"the header shows the code for one right answer ({code_for_one})")

    # Tab to the second field, a wrong title with an accent, Tab again: judged on leaving it.
    run("xdotool", "key", "Tab")
    run("xdotool", "type", "--delay", "40", "Zéro de conduite")
    run("xdotool", "key", "Tab")
    time.sleep(1)
    shot, _ = screenshot(session, window, "judged-tab")
    text = text_of(ocr_words(shot))
    check(re.search(r"Faux|Quasiment|Presque|peu", text) is not None,
          "leaving the second field judged it (a wrong answer's verdict)")
    check(re.search(r"(?<!\d)1\s*/?\s*30\b", text) is not None, "the count still reads 1 / 30")

    field_menu(session, window)
    wheel(session, window)
    site_link(session, window)
    second_start(session, exe, window)

    close_window(process, window, "first run")
    data = open(answers, "rb").read() if os.path.exists(answers) else None
    check(data is not None, "the answers file is beside the program")
    check(b"\n" in data and data.count(b"\n") == data.count(b"\r\n"),
          "its lines end with CR LF")
    check(b"Les Tontons flingueurs" in data, "it holds the first answer as judged")
    check(b"Z\xe9ro de conduite" in data and b"\xc3\xa9" not in data,
          "it is in Windows-1252 (an accent in one byte, no UTF-8)")

    # Reopened: the answers and their verdicts are back.
    process, log, window = start_window(session, exe)
    shot, _ = screenshot(session, window, "reopened")
    text = text_of(ocr_words(shot))
    # The first field has the focus again, its text selected (light on dark): the second answer,
    # which is not, is read instead.
    check("Correct" in text and "conduite" in text and "Faux" in text,
          "reopened: the answers and their verdicts are back", text)
    check(re.search(r"(?<!\d)1\s*/?\s*30\b", text) is not None and code_for_one in text,
          "reopened: the count and the code are back")
    close_window(process, window, "reopened")

    # The desktop session ends (Wine sends WM_QUERYENDSESSION, then WM_ENDSESSION, to every
    # window): a field typed in but not yet judged is saved all the same, and the program ends.
    process, log, window = start_window(session, exe)
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "40", "Les Tontons flingueurs de la session")
    time.sleep(0.5)
    subprocess.run(["wineboot", "--end-session"], env=session.env, capture_output=True, timeout=60)
    try:
        status = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end with the session")
    # Windows, as Wine, may end the process itself once WM_ENDSESSION has been answered: what
    # counts is that the answers were on the disk by then.
    check(b"flingueurs de la session" in open(answers, "rb").read(),
          f"the end of the session saved the answer being typed and ended the program (status {status})")


def wheel(session, window):
    x, y, w, h = geometry(window)
    shot, _ = screenshot(session, window, "before-wheel")
    words = ocr_words(shot)
    two = find_word(words, r"2\.")
    check(two is not None, "the quote numbers are on screen")
    # A strip of the list: the numbers and the start of the quotes, below the title strip.
    strip = (max(two[1] - 10, 0), two[2] - 30, 260, min(300, h - two[2]))
    before = gray_rows(shot, strip)
    run("xdotool", "mousemove", str(x + strip[0] + 120), str(y + strip[1] + 100))
    time.sleep(0.3)
    run("xdotool", "click", "5")
    time.sleep(1)
    after_shot, _ = screenshot(session, window, "after-wheel")
    after = gray_rows(after_shot, strip)
    shift, mismatch = vertical_shift(before, after)
    check(shift == WHEEL_PIXELS,
          f"one wheel notch over the list moved it up by {WHEEL_PIXELS} px (saw {shift}, "
          f"mismatch {mismatch:.1f})")
    run("xdotool", "click", "4")
    time.sleep(1)
    back = gray_rows(screenshot(session, window, "wheel-back")[0], strip)
    shift, _ = vertical_shift(before, back)
    check(shift == 0, "one notch the other way brought it back")


def field_menu(session, window):
    """A right click on the first field opens Qt's own menu for it, in French as on Linux."""
    x, y, _, _ = geometry(window)
    shot, _ = screenshot(session, window, "before-menu")
    title = find_word(ocr_words(shot), "Tontons")
    check(title is not None, "the first answer is on screen")
    pointer = (x + title[1] + title[3] // 2, y + title[2] + title[4] // 2)
    run("xdotool", "mousemove", *map(str, pointer))
    run("xdotool", "click", "1")
    # Selected, the text can be cut and copied: those entries are drawn in black, not greyed.
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "click", "3")

    # The menu is a window of its own, below and right of the pointer: the screen there is read
    # as one block of text (the window's own words around it would drown its entries).
    shot = os.path.join(session.work, "field-menu.png")
    entries = r"\b(Couper|Copier|Cut|Copy)\b"

    def menu_text():
        run("import", "-window", "root", shot)
        menu = f"{shot}.menu.png"
        run("convert", shot, "-crop", f"320x260+{pointer[0]}+{pointer[1] - 10}", "+repage",
            "-colorspace", "gray", "-resize", "300%", "-threshold", "40%", menu)
        return " ".join(run("tesseract", menu, "-", "-l", "fra", "--psm", "6").stdout.split())

    def menu_shown():
        text = menu_text()
        return text if re.search(entries, text) else None

    text = wait_for("the field's menu", menu_shown, timeout=30, step=0.5)
    run("xdotool", "key", "Escape")
    wait_for("the field's menu to close", lambda: not re.search(entries, menu_text()), timeout=30,
             step=0.5)
    check(re.search(r"\bCouper\b", text) and re.search(r"\bCopier\b", text),
          "the field's menu offers Couper and Copier", text)
    check(not re.search(r"\b(Cut|Copy|Paste|Select All)\b", text),
          "no entry of the field's menu is in English", text)


def site_link(session, window):
    x, y, _, _ = geometry(window)
    shot, _ = screenshot(session, window, "site")
    label = find_word(ocr_words(shot), r"mervane\.example")
    check(label is not None, "the site label is on screen")
    run("xdotool", "mousemove", str(x + label[1] + label[3] // 2), str(y + label[2] + label[4] // 2))
    run("xdotool", "click", "1")
    opened = wait_for("the browser to be asked",
                      lambda: os.path.exists(session.opened) and open(session.opened).read(), 30)
    check(SITE in opened, f"a click on the site label asked the browser for {SITE}")


def second_start(session, exe, window):
    run("xdotool", "windowminimize", str(window))
    wait_for("the window to be minimized", lambda: window not in windows_named("Mervane"), 15)
    second, log = session.start(exe)
    try:
        status = second.wait(timeout=40)
    except subprocess.TimeoutExpired:
        second.kill()
        raise Failure("a second start did not end")
    log.seek(0)
    message = log.read()
    check(status == 0 and "déjà ouvert" in message,
          "a second start said the quiz is already open and ended with status 0")
    wait_for("the first window to come back", lambda: window in windows_named("Mervane"), 15)
    check(len(windows_named("Mervane")) == 1, "the first window is shown again, and no other")
    active = wait_for("the first window to be active",
                      lambda: run("xdotool", "getactivewindow", check=False).stdout.strip()
                      == str(window), 10)
    check(active, "the first window is the active one")


def mount_tmpfs(path, size):
    os.makedirs(path, exist_ok=True)
    return subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", path],
                          capture_output=True).returncode == 0


def folders(session, laid_out):
    """A folder that fills up, or turns read-only, while the quiz is open: the close says so."""
    # Wine reports a read-only file system as access denied; Windows, on a write-protected
    # medium, as write protection: either is the player's reason.
    for case, reason in (("full", r"disque plein"),
                         ("read-only", r"accès refusé|protégé en écriture")):
        mount = os.path.join(session.work, case)
        if not mount_tmpfs(mount, "48m"):
            raise Failure(f"cannot mount a small file system for the {case} folder (needs root)")
        try:
            folder = os.path.join(mount, "Mervane")
            shutil.copytree(laid_out, folder)
            process, log, window = start_window(session, os.path.join(folder, "mervane.exe"))
            # The folder takes files at the start (the answers stay beside the program), then no
            # more; an answer judged after that has to be saved there.
            if case == "full":
                run("dd", "if=/dev/zero", f"of={mount}/filler", "bs=64k", check=False)
            else:
                run("mount", "-o", "remount,ro", mount)
            run("xdotool", "type", "--delay", "40", "les tontons flingueurs")
            run("xdotool", "key", "Return")
            time.sleep(0.5)
            run("wmctrl", "-i", "-c", hex(window))
            box = wait_for("the failed-save box",
                           lambda: [w for w in windows_named("Mervane") if w != window], 30)[0]
            time.sleep(1)
            shot, _ = screenshot(session, box, f"box-{case}")
            text = text_of(ocr_words(shot))
            check("enregistr" in text and re.search(reason, text) is not None,
                  f"a {case} folder: the close says the answers could not be saved, and why",
                  text)
            left = [name for name in os.listdir(folder)
                    if re.fullmatch(r"mervane\.REP\.[A-Za-z0-9]{6}", name)]
            check(not left, f"a {case} folder: no temporary of the save is left beside the program")
        finally:
            session.stop_all()
            subprocess.run(["umount", "-l", mount], capture_output=True)


if __name__ == "__main__":
    sys.exit(main())
