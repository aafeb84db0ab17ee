#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole game for two, played by keyboard alone while the screen reader Orca runs.

The player presses only Enter, Space, Tab (and F2 on the intro), as a player who listens would:
a box is answered only once Orca has said its text, a button pressed only once Orca has said
where the focus is, and no key is pressed while the die rolls. Orca runs with speech and braille
off and writes what it would say to a debug log ("SPEECH OUTPUT: ..."); the test then reads the
log as the blind player's ears: every box's text, once per box, the colour on turn before each
roll, after each roll of the race the square the moved piece now stands on, and the end of the
game.

Usage: orca_test.py GAME. It runs itself again on an X server of its own with a window manager
(scripts/with-desktop.sh) in a D-Bus session of its own, with its own home, runtime, configuration
and data folders, so that its Orca and accessibility bus meet no other on the machine. Exits 77
(skipped) when Orca or a tool it needs cannot run on this machine. Orca's log and what it said
are kept when the test fails, or always with SNL_KEEP_ORCA_LOG=1.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
COLOURS = ["Red", "Blue"]
# The colours in seat order, as the boxes name them.
SEAT_COLOURS = ["Red", "Blue", "Yellow", "Green"]
GAME_TIMEOUT = 600  # seconds for the whole game
# How long a listening player waits for Orca to say what a box or the focus is: long enough for a
# machine whose every core is busy; only a game that never lets it be said waits this long.
HEARING_TIMEOUT = 60
# How long Return pressed on a box may take to close it before the player, who hears the box still
# there, presses it again: generous on a busy machine, as pressing twice would answer two boxes.
LOST_KEY_TIMEOUT = 15
STARTED = "ORCA: Startup complete notification made"
# Orca's own launcher, run with two changes: its debug log is written line by line, as the player
# below listens to it as it is written; and it runs beside any other Orca of the same user on the
# machine. The launcher refuses to start when it finds another process of the user named "orca";
# this one neither looks for others nor takes that name, so that no other Orca finds it. Each has
# its own D-Bus session and accessibility bus, so they cannot hear each other.
ORCA_OF_ITS_OWN = """
import builtins, sys
orca, log = sys.argv[1], sys.argv[sys.argv.index('--debug-file') + 1]
real_open = builtins.open
def line_buffered(file, mode='r', *args, **kwargs):
    if file == log and 'w' in mode and not args and not kwargs:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
launcher = {'__name__': 'orca_launcher', '__file__': orca}
with real_open(orca, encoding='utf-8') as f:
    exec(compile(f.read(), orca, 'exec'), launcher)
if not all(callable(launcher.get(name)) for name in ('main', 'otherOrcas', 'setProcessName')):
    print('this Orca launcher cannot run beside another Orca (no otherOrcas/setProcessName)')
    sys.exit(%d)
set_name = launcher['setProcessName']
launcher['setProcessName'] = lambda name: set_name('snl-test-orca')
launcher['otherOrcas'] = lambda: []
sys.argv = sys.argv[1:]
sys.exit(launcher['main']())
"""
CANNOT_ISOLATE = 3
ORCA_OF_ITS_OWN %= CANNOT_ISOLATE


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


def fail(why, lines=None):
    print(f"FAILED: {why}")
    if lines:
        print("What Orca said last:")
        for line in lines[-40:]:
            print(f"  {line}")
    sys.exit(1)


def outer(game):
    needed = ["orca", "xdotool", "dbus-run-session", "dbus-send", "xvfb-run", "openbox"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if missing:
        skip("Orca cannot run here, missing: " + ", ".join(missing))
    if subprocess.run(["dbus-run-session", "--", "true"], capture_output=True,
                      check=False).returncode != 0:
        skip("Orca cannot run here: no D-Bus session starts")
    # Folders of its own for everything the desktop, the buses and Orca keep: home, runtime
    # (where the accessibility bus puts its socket), configuration, data and cache.
    work = tempfile.mkdtemp(prefix="snl-orca-home-")
    folders = {name: os.path.join(work, name) for name in ("runtime", "config", "data", "cache")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    env = dict(os.environ, SNL_ORCA_STAGE="inner", HOME=work, XDG_RUNTIME_DIR=folders["runtime"],
               XDG_CONFIG_HOME=folders["config"], XDG_DATA_HOME=folders["data"],
               XDG_CACHE_HOME=folders["cache"])
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    command = [os.path.join(ROOT, "scripts", "with-desktop.sh"), "dbus-run-session", "--",
               sys.executable, os.path.abspath(__file__), game]
    try:
        status = subprocess.run(command, env=env, check=False).returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(status)


def orca_python():
    """The Python that Orca's own script names, which has Orca's modules."""
    with open(shutil.which("orca"), encoding="utf-8") as f:
        first = f.readline().strip()
    words = first[2:].split() if first.startswith("#!") else []
    if words and os.path.basename(words[0]) == "env" and len(words) > 1:
        return shutil.which(words[1]) or words[1]
    return words[0] if words else "python3"


def speech(log):
    """Every sentence Orca would have spoken so far, in order."""
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except FileNotFoundError:
        return []
    return re.findall(r"SPEECH OUTPUT: '(.*?)'\s*\{", text)


def wait_until(condition, longest=HEARING_TIMEOUT):
    """Waits until `condition()` holds, at most `longest` seconds; returns whether it held."""
    deadline = time.monotonic() + longest
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def wait_quiet(log, quiet=0.2, longest=3.0):
    """Waits until Orca's log has stopped growing for `quiet` seconds (at most `longest`)."""
    start = time.monotonic()
    size = -1
    since = time.monotonic()
    while time.monotonic() - start < longest:
        now = os.path.getsize(log) if os.path.exists(log) else 0
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.05)


def active_window_id():
    """The active window's X id, or "" when none is active or X does not answer."""
    try:
        return subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                              timeout=10, check=False).stdout.strip()
    except subprocess.TimeoutExpired:
        return ""


def active_window():
    """The active window's name, and whether it is a box (a dialog, transient for a window)."""
    try:
        window = active_window_id()
        if not window:
            return "", False
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                              text=True, timeout=10, check=False).stdout.strip()
        props = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR"],
                               capture_output=True, text=True, timeout=10, check=False).stdout
    except subprocess.TimeoutExpired:
        return "", False
    is_box = "_NET_WM_WINDOW_TYPE_DIALOG" in props or "window id #" in props
    return name, is_box


def press_on_box(window, log, program, deadline):
    """Presses Return on the box `window` until the box takes it, as a player would press again
    a key the box did not take; returns how many times it pressed again.

    A box that takes Return hides: X tells its window so (UnmapNotify), and that holds for a box
    shown again at once for the next message, as the game reuses its boxes. Return is pressed
    again only when the box did not hide for a long while, Orca said neither a button nor a box
    since (a box that closed would have had it say the focus or the next box) and the same window
    is still the active one."""
    events = os.path.join(os.path.dirname(log), "box-events.txt")
    again = 0
    with open(events, "w", encoding="utf-8") as out:
        watch = subprocess.Popen(["xev", "-id", window, "-event", "structure", "-event",
                                  "property"], stdout=out, stderr=subprocess.DEVNULL)
    try:
        def seen(what):
            with open(events, encoding="utf-8", errors="replace") as f:
                return what in f.read()

        # Return is pressed only once xev listens: it is told a property set on the box.
        listening = False
        for _ in range(int(HEARING_TIMEOUT / 0.5)):
            subprocess.run(["xprop", "-id", window, "-f", "_SNL_TEST_LISTENING", "8s", "-set",
                            "_SNL_TEST_LISTENING", "1"], capture_output=True, check=False)
            if wait_until(lambda: seen("_SNL_TEST_LISTENING") or watch.poll() is not None, 0.5):
                listening = watch.poll() is None
                break
        while True:
            heard = len(speech(log))
            subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=False)
            if not listening:
                return again  # the box cannot be watched: count on the press
            if wait_until(lambda: seen("UnmapNotify") or program.poll() is not None,
                          LOST_KEY_TIMEOUT):
                return again
            # Orca echoes the key itself, taken or not; what tells a box gone is Orca saying
            # where the focus went or the next box.
            if any(line.startswith("alert ") or "push button" in line
                   for line in speech(log)[heard:]):
                return again
            if active_window_id() != window or time.monotonic() > deadline:
                return again
            again += 1
            print(f"The box {window} did not take Return within {LOST_KEY_TIMEOUT} s and Orca "
                  f"said no focus nor box since: Return pressed again ({again})", flush=True)
    finally:
        watch.terminate()
        watch.wait()


def play(game, log, work):
    env = dict(os.environ, LANGUAGE="", LC_ALL="", LC_MESSAGES="", LANG="C.UTF-8", HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    if env.get("ASAN_OPTIONS"):
        # Qt's accessibility bridge keeps a copy of each key event until the screen reader says
        # whether it took the key; the last one, the Enter that ends the game, is still waiting
        # when the program ends. That copy is Qt's, and the sanitized run would report it; the
        # other tests look for leaks, this one listens.
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    with open(os.path.join(work, "game.out"), "w", encoding="utf-8") as out:
        program = subprocess.Popen([game], env=env, stdout=out, stderr=subprocess.STDOUT)
    keys = 0
    tabs_on_count = 0
    space = False
    answered = 0  # boxes answered, each once Orca had said it
    heard_at_answer = None  # how many sentences Orca had said when the last box was answered
    deadline = time.monotonic() + GAME_TIMEOUT
    while program.poll() is None:
        if time.monotonic() > deadline:
            program.kill()
            program.wait()
            fail(f"the game did not end within {GAME_TIMEOUT} s ({keys} keys)", speech(log))
        wait_quiet(log)
        name, is_box = active_window()
        if program.poll() is not None:
            break
        if is_box:
            # A box is answered once Orca has said all of it, up to its OK button.
            if not wait_until(lambda: whole_boxes(speech(log)) > answered
                              or program.poll() is not None):
                program.kill()
                program.wait()
                fail(f"Orca did not say box {answered + 1} whole (its title, its text and its OK "
                     f"button) within {HEARING_TIMEOUT} s", speech(log))
            lines = speech(log)
            window = active_window_id()
            if window and active_window() == (name, True):
                keys += 1 + press_on_box(window, log, program, deadline)
            else:
                keys += 1
                subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=False)
            # Counted once the box took Return: a box Orca said whole is answered once.
            answered = max(answered + 1, whole_boxes(lines))
            heard_at_answer = len(lines)
            continue
        else:
            heard = boxes_heard(speech(log))
            last = heard[-1]["said"] if heard else []
            if last and ROLLED.search(last[0]) and not any(GOT.search(l) for l in last):
                # The die rolls: its value's box comes next, and the player waits for it.
                wait_until(lambda: active_window()[1] or program.poll() is not None)
                continue
            if heard_at_answer is not None:
                # After a box, a key is pressed once Orca has said where the focus went.
                wait_until(lambda: any("push button" in line
                                       for line in speech(log)[heard_at_answer:])
                           or program.poll() is not None)
                wait_quiet(log)
                heard_at_answer = None
                continue  # look again: a box may have opened meanwhile
            if name == "BRINDOR":  # the intro: its own command skips it
                key = "F2"
            elif name == "Player Selection" and tabs_on_count == 0:
                key = "Tab"  # from "2 Players" to Confirm
                tabs_on_count += 1
            else:
                key = "space" if space else "Return"
                space = not space
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)
        keys += 1
    wait_quiet(log, quiet=0.5)
    return program.returncode, keys


def boxes_heard(lines):
    """Each box as Orca spoke it: its title (from "alert TITLE.") and what it said after the
    title until the box's OK button, and whether the OK button was said."""
    boxes = []
    box = None
    for line in lines:
        if line.startswith("alert "):
            box = {"title": line[len("alert "):], "said": [], "whole": False}
            boxes.append(box)
        elif box is not None and line == "OK push button.":
            box["whole"] = True
            box = None
        elif box is not None:
            box["said"].append(line)
    return boxes


def whole_boxes(lines):
    """How many boxes Orca has said whole: title, text and OK button."""
    return sum(1 for box in boxes_heard(lines) if box["whole"] and box["said"])


def load_boxes():
    """The boxes' texts and titles the tests share (boxes.json), by their names in the table."""
    with open(os.path.join(HERE, "boxes.json"), encoding="utf-8") as table:
        return {box["name"]: box for box in json.load(table)["boxes"]}


BOXES = load_boxes()
DIGITS = [str(n) for n in range(1, 7)]


def box_parts(name, words):
    """The words around the one that varies in the table's boxes `name`: each of its texts is the
    same head and tail around its own word of `words`, in order."""
    texts = BOXES[name]["texts"]
    head, found, tail = texts[0].partition(words[0])
    if not found or [head + word + tail for word in words] != texts:
        raise ValueError(f"the boxes {name} do not differ by {words} alone: {texts}")
    return head, tail


def box_pattern(name, words, group):
    """A regular expression for the texts of the boxes `name`, with `group` where `words` differ."""
    head, tail = box_parts(name, words)
    return re.escape(head) + group + re.escape(tail)


ROLLED = re.compile("^" + box_pattern("kRolled", SEAT_COLOURS, "(" + "|".join(SEAT_COLOURS) + ")"))
GOT = re.compile(box_pattern("kGot", DIGITS, "[1-6]"))


def check_boxes(lines):
    """Every box's text is spoken exactly once when the box opens."""
    boxes = boxes_heard(lines)
    if not boxes:
        fail("Orca announced no box", lines)
    for number, box in enumerate(boxes, 1):
        said = box["said"]
        if len(said) != 1:
            fail(f"box {number} ({box['title']}): Orca said its text {len(said)} times, not once: "
                 f"{said}", lines)
    return len(boxes)


def check(lines, status, keys):
    said = "\n".join(lines)
    if status != 0:
        fail(f"the game ended with status {status}", lines)
    boxes = check_boxes(lines)
    for text in [BOXES["kGreeting"]["text"], BOXES["kReady"]["texts"][0], BOXES["kReady"]["title"],
                 "Roll the Die! push button"]:
        if text not in said:
            fail(f"Orca never said '{text}'", lines)
    start = BOXES["kStart"]["text"]
    if start not in said:
        fail(f"Orca never said '{start}'", lines)

    # The focus is never left on a button that cannot act, but for the third of a second in
    # which the die rolls: there "Roll the Die!" is disabled, as on screen, and may be heard so
    # between the roll's announcement and its value. The start message gives it the focus.
    rolling = False
    for line in lines:
        if box_parts("kRolled", SEAT_COLOURS)[1] in line:
            rolling = True
        elif line.startswith(box_parts("kGot", DIGITS)[0]):
            rolling = False
        elif "grayed" in line and not (rolling and line == "Roll the Die! push button grayed."):
            fail("Orca said a control was grayed outside a roll", [line])
    after_start = [l for l in lines[lines.index(next(l for l in lines if start in l)):]
                   if l.endswith("push button.") and l != "OK push button."]
    if not after_start or after_start[0] != "Roll the Die! push button.":
        fail("after the start message the focus did not go to 'Roll the Die!'", lines)

    colour = "(" + "|".join(COLOURS) + ")"
    rolled = re.compile(box_pattern("kRolled", SEAT_COLOURS, colour))
    got = re.compile(box_pattern("kGot", DIGITS, "([1-6])"))
    turn = re.compile(r"Roll the die for " + colour)
    moved = re.compile(colour + r" is on square (\d+)\.")
    tie = BOXES["kTie"]["text"]
    ladder = BOXES["kLadder"]["text"]
    snake = BOXES["kSnake"]["text"]
    overshoot = BOXES["kOvershoot"]["text"]
    won = re.compile(box_pattern("kWon", SEAT_COLOURS, colour))
    closing = BOXES["kClosing"]["text"]

    place = {c: 0 for c in COLOURS}  # where Orca last said each piece stands
    on_turn = None  # the colour Orca last named as on turn
    roll = None  # the roll being heard: who, the value, where it started, what was heard
    contest_rolls = 0  # rolls heard in the start-order contest's current round
    tie_heard = False
    race = False
    rolls = 0
    moves_heard = 0
    winner = None
    faults = []

    def settle(roll):
        """A roll of the race is over: Orca must have said where the piece now stands."""
        if roll is None:
            return
        if roll["value"] is None:
            faults.append(f"after '{roll['who']} rolled the die' no 'You got a ...' was said")
            return
        if not roll["race"]:
            return
        who, value, boxes = roll["who"], roll["value"], roll["boxes"]
        if roll["won"] and roll["from"] + value == 100:
            # The win's message says it: the program ends before the focus could come back.
            return
        if not roll["squares"]:
            faults.append(f"after {who}'s roll of {value} from {roll['from']} no square was said")
            return
        goal = roll["from"] + value
        if goal > 100:
            goal = 200 - goal
            if "overshoot" not in boxes:
                faults.append(f"{who} went past the goal without the overshoot message")
        final = roll["squares"][-1]
        if boxes & {"ladder", "snake"}:
            ok = final != goal and 1 <= final <= 100
        else:
            ok = final == goal
        if not ok:
            faults.append(f"{who} was on {roll['from']}, rolled {value}, and Orca said square(s) "
                          f"{roll['squares']} (boxes heard: {sorted(boxes) or 'none'})")

    for line in lines:
        if (m := rolled.search(line)) and line.startswith(m.group(0)):
            if roll is not None and roll["who"] == m.group(1) and roll["value"] is None:
                continue  # the same box, said again
            settle(roll)
            if contest_rolls == len(COLOURS):
                # The round is complete: a tie starts another, else the race has begun.
                race = not tie_heard
                contest_rolls = 0
                tie_heard = False
            if not race:
                contest_rolls += 1
            who = m.group(1)
            roll = {"who": who, "value": None, "from": place[who], "boxes": set(),
                    "squares": [], "race": race, "won": False}
            rolls += 1
            if on_turn != who:
                faults.append(f"roll {rolls}: {who} rolled, but the colour said on turn "
                              f"was {on_turn}")
            continue
        if (m := got.search(line)) and roll is not None and roll["value"] is None:
            roll["value"] = int(m.group(1))
            continue
        if tie in line:
            tie_heard = True
        for box, kind in ((ladder, "ladder"), (snake, "snake"), (overshoot, "overshoot")):
            if box in line and roll is not None:
                roll["boxes"].add(kind)
        for who, square in moved.findall(line):
            square = int(square)
            if place[who] != square:
                moves_heard += 1
            place[who] = square
            if roll is not None and who == roll["who"] and roll["value"] is not None:
                roll["squares"].append(square)
        if m := turn.search(line):
            on_turn = m.group(1)
        if m := won.search(line):
            winner = m.group(1)
            if roll is not None and roll["who"] == winner:
                roll["won"] = True
    settle(roll)

    if not race:
        faults.append("the race never began")
    if winner is None:
        faults.append("Orca never said who won")
    elif roll is None or roll["who"] != winner or roll["from"] + (roll["value"] or 0) != 100:
        faults.append(f"{winner} won, but Orca last said it stood on {place[winner]}")
    if closing not in said:
        faults.append(f"Orca never said '{closing}'")
    if faults:
        fail("; ".join(faults[:10]), lines)
    print(f"{rolls} rolls, {moves_heard} moves heard, {boxes} boxes each heard once, {keys} keys, "
          f"{len(lines)} sentences; {winner} won")


def inner(game):
    work = tempfile.mkdtemp(prefix="snl-orca-")
    log = os.path.join(work, "orca.log")
    processes = []
    passed = False
    try:
        bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(bus)
        # Orca asks the session for the accessibility bus first: wait until it answers.
        deadline = time.monotonic() + 20
        while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, check=False).returncode != 0:
            if time.monotonic() > deadline or bus.poll() is not None:
                skip("Orca cannot run here: the accessibility bus does not start")
            time.sleep(0.2)
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_CACHE_HOME=os.path.join(work, "cache"))
        with open(os.path.join(work, "orca.out"), "w", encoding="utf-8") as out:
            orca = subprocess.Popen([orca_python(), "-c", ORCA_OF_ITS_OWN, shutil.which("orca"),
                                     "--debug-file", log, "-d", "speech", "-d", "braille"],
                                    env=env, stdout=out, stderr=subprocess.STDOUT)
        processes.append(orca)
        deadline = time.monotonic() + 30
        while True:
            if orca.poll() is not None:
                # Orca refuses to start beside another Orca of the same user (a screen reader
                # of the desktop's, or this test run twice at once): it says so in its output.
                with open(os.path.join(work, "orca.out"), encoding="utf-8", errors="replace") as f:
                    said = " ".join(f.read().split())
                skip(f"Orca cannot run here: it ended with status {orca.returncode}: {said}")
            if os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as f:
                    if STARTED in f.read():
                        break
            if time.monotonic() > deadline:
                skip("Orca cannot run here: it did not start within 30 s")
            time.sleep(0.2)
        status, keys = play(game, log, work)
        lines = speech(log)
        with open(os.path.join(work, "speech.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print(f"What Orca said: {os.path.join(work, 'speech.txt')} (kept when the test fails)")
        check(lines, status, keys)
        passed = True
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if passed and not os.environ.get("SNL_KEEP_ORCA_LOG"):
            shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    game = os.path.abspath(sys.argv[1])
    if os.environ.get("SNL_ORCA_STAGE") == "inner":
        inner(game)
    else:
        outer(game)


if __name__ == "__main__":
    main()
