#!/usr/bin/env python3
"""Runs every pondo-calc example of the guides (the README and the export
guide) on the shipped example projects and compares what it prints with what
the guide shows.

    check_readme_examples.py PONDO-CALC EXAMPLES-FOLDER GUIDE.md [GUIDE.md …]

Each guide must hold at least one example.

An example is a line "$ pondo-calc ARGUMENTS" of a code block (indented by
four blanks, or between ``` fences), optionally with settings in front
("$ LANG=en_US.UTF-8 pondo-calc ..."); the lines after it, up to the next
"$ " line or the end of the block, are what it prints (standard output,
then standard error). A line holding only "…" stands for one or more lines
left out. Trailing blanks and empty lines at the end are not compared.

Each example runs in EXAMPLES-FOLDER, as a reader who went there would run
it, under French regional settings (LANG=fr_FR.UTF-8, the other settings
unset) unless the example gives its own. A code line that begins with
"pondo-calc" without "$ " is taken for a synopsis and must show a
placeholder ("[" or "…"): a command written without "$ " would escape
the test.
"""
import os
import shlex
import subprocess
import sys

OMITTED = "…"
SETTINGS = ("LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE", "LANG")


def code_blocks(lines):
    """(first line number, lines) of each code block, indentation removed."""
    blocks = []
    i = 0
    previous_blank = True
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            start = i + 1
            i += 1
            while i < len(lines) and not lines[i].startswith("```"):
                i += 1
            blocks.append((start + 1, lines[start:i]))
            i += 1
            previous_blank = False
            continue
        if previous_blank and line.startswith("    ") and line.strip():
            start = i
            body = []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                body.append(lines[i][4:])
                i += 1
            while body and not body[-1].strip():
                body.pop()
            blocks.append((start + 1, body))
            previous_blank = False
            continue
        previous_blank = not line.strip()
        i += 1
    return blocks


def examples(blocks):
    """(line number, command, expected lines) of every "$ " line, and the
    faults found on the way."""
    found, faults = [], []
    for first, body in blocks:
        current = None
        for k, line in enumerate(body):
            number = first + k
            if line.startswith("$ "):
                current = (number, line[2:], [])
                found.append(current)
            elif current is not None:
                current[2].append(line)
            elif line.startswith("pondo-calc") and "[" not in line and OMITTED not in line:
                faults.append(f"line {number}: a pondo-calc command without \"$ \": {line}")
    return found, faults


def command(text, program):
    """The argument list and the settings of an example, or a fault."""
    if text.rstrip().endswith("\\"):
        return None, None, "a command continued on the next line"
    try:
        words = shlex.split(text)
    except ValueError as e:
        return None, None, f"cannot be read as a command: {e}"
    settings = {}
    while words and "=" in words[0] and not words[0].startswith("-"):
        name, value = words.pop(0).split("=", 1)
        settings[name] = value
    if not words or words[0] != "pondo-calc":
        return None, None, "not a pondo-calc command"
    for w in words:
        if w in ("|", "||", "&&", ";", "<", ">", ">>", "2>", "&"):
            return None, None, f"shell operator {w!r}: write the example without it"
    return [program] + words[1:], settings, None


def normalised(lines):
    out = [line.rstrip(" ") for line in lines]
    while out and not out[-1]:
        out.pop()
    return out


def matches(expected, actual):
    """Whether `actual` is `expected` with each "…" line standing for one
    or more lines."""
    segments = [[]]
    for line in expected:
        if line.strip() == OMITTED:
            segments.append([])
        else:
            segments[-1].append(line)
    if len(segments) == 1:
        return expected == actual

    def at(segment, pos):
        return actual[pos:pos + len(segment)] == segment

    head, *middle, tail = segments
    if not at(head, 0):
        return False
    pos = len(head)
    for segment in middle:
        # Earliest place after at least one line left out: later segments
        # keep the most room.
        start = pos + 1
        while start + len(segment) <= len(actual) and not at(segment, start):
            start += 1
        if start + len(segment) > len(actual):
            return False
        pos = start + len(segment)
    # The last segment ends the output, after at least one line left out.
    end = len(actual) - len(tail)
    return end >= pos + 1 and at(tail, end)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, folder = (os.path.abspath(a) for a in sys.argv[1:3])
    found, faults = [], []
    for guide in sys.argv[3:]:
        name = os.path.basename(guide)
        with open(guide, encoding="utf-8") as f:
            lines = f.read().split("\n")
        these, problems = examples(code_blocks(lines))
        if not these:
            problems.append("no pondo-calc example found")
        # Every place is given as the guide's name and the line in it.
        found += [(f"{name} line {number}", text, expected) for number, text, expected in these]
        faults += [f"{name}: {p}" for p in problems]
    base = {k: v for k, v in os.environ.items() if k not in SETTINGS}
    base["LANG"] = "fr_FR.UTF-8"
    for number, text, expected in found:
        args, settings, fault = command(text, program)
        if fault:
            faults.append(f"{number}: $ {text}: {fault}")
            continue
        env = dict(base, **settings)
        try:
            run = subprocess.run(args, cwd=folder, env=env, capture_output=True, timeout=60)
        except (OSError, subprocess.TimeoutExpired) as e:
            faults.append(f"{number}: $ {text}: cannot run: {e}")
            continue
        try:
            printed = (run.stdout + run.stderr).decode("utf-8")
        except UnicodeDecodeError as e:
            faults.append(f"{number}: $ {text}: output not UTF-8: {e}")
            continue
        # Lines end with LF or CR LF (csv): the README shows neither.
        actual = normalised(line[:-1] if line.endswith("\r") else line for line in printed.split("\n"))
        if run.returncode < 0:
            faults.append(f"{number}: $ {text}: ended by signal {-run.returncode}")
        elif run.returncode != 0 and not run.stderr:
            faults.append(f"{number}: $ {text}: status {run.returncode} with nothing said")
        elif run.returncode == 0 and run.stderr:
            faults.append(f"{number}: $ {text}: status 0 with a message")
        elif not matches(normalised(expected), actual):
            faults.append(f"{number}: $ {text}: prints\n" + "\n".join(actual) +
                          "\ninstead of\n" + "\n".join(normalised(expected)))
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(found)} examples, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
