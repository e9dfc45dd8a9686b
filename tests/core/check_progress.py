#!/usr/bin/env python3
"""pondo-calc's progress line: on standard error when it is a terminal (a
pseudo-terminal here) and the work has lasted longer than the delay, erased
at the end; never when standard error is a file or a pipe; the results the
same either way.

KARDO_PROGRESS_DELAY_MS=0 stands for work that lasts long: the line is drawn
from the first report on.

Usage: check_progress.py PONDO_CALC DATA_FOLDER
"""
import os
import pty
import re
import subprocess
import sys
import tempfile

PROG, DATA = sys.argv[1], sys.argv[2]
PROJECT = os.path.join(DATA, "calc_archive.pdo")
# 3 variants x 77 values of Z x 4 criteria.
ARGS = [PROJECT, "--z-range", "1:20:0,25", "--format", "csv"]
ROWS = 3 * 77 * 4

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def environment(delay=None, lang="fr"):
    env = dict(os.environ)
    env["LC_ALL"] = "C.UTF-8"
    env.pop("KARDO_PROGRESS_DELAY_MS", None)
    if delay is not None:
        env["KARDO_PROGRESS_DELAY_MS"] = str(delay)
    env["LANGUAGE"] = lang
    return env


def run_on_terminal(args, env, out_path):
    """Standard error on a pseudo-terminal, standard output to a file."""
    master, slave = pty.openpty()
    with open(out_path, "wb") as out:
        p = subprocess.Popen([PROG] + args, stdout=out, stderr=slave, stdin=subprocess.DEVNULL, env=env)
    os.close(slave)
    seen = b""
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    os.close(master)
    return p.wait(), seen


def run_on_pipe(args, env):
    p = subprocess.run([PROG] + args, capture_output=True, env=env, stdin=subprocess.DEVNULL)
    return p.returncode, p.stdout, p.stderr


with tempfile.TemporaryDirectory() as work:
    status, expected, err = run_on_pipe(ARGS, environment())
    check(status == 0 and expected and err == b"", "a plain run")

    # A pipe: never, however long the work.
    status, out, err = run_on_pipe(ARGS, environment(delay=0))
    check(status == 0 and out == expected, "the same results on a pipe")
    check(err == b"", "no progress on a pipe: %r" % err[:200])

    # A file as standard error: never either.
    err_path = os.path.join(work, "err.txt")
    with open(err_path, "wb") as e:
        p = subprocess.run([PROG] + ARGS, stdout=subprocess.DEVNULL, stderr=e, env=environment(delay=0))
    check(p.returncode == 0 and open(err_path, "rb").read() == b"", "no progress into a file")

    # A terminal, long work: the line drawn over itself, erased at the end.
    out_path = os.path.join(work, "out.csv")
    status, seen = run_on_terminal(ARGS, environment(delay=0), out_path)
    check(status == 0, "status on a terminal")
    check(open(out_path, "rb").read() == expected, "the same results with the progress shown")
    text = seen.decode("utf-8")
    lines = [l for l in text.split("\r") if l]
    drawn = [l for l in lines if l != "\x1b[K"]
    check(len(drawn) >= 1, "the progress drawn: %r" % text[:200])
    for l in drawn:
        m = re.fullmatch(r"pondo-calc : (\d+) lignes sur (\d+)(, encore (\d+ s|\d+ min \d\d s))?\x1b\[K", l)
        check(m is not None, "a progress line: %r" % l)
        if m:
            check(int(m.group(2)) == ROWS and int(m.group(1)) <= ROWS, "its counts: %r" % l)
    check(text.endswith("\r\x1b[K"), "the line erased at the end: %r" % text[-40:])
    check("\n" not in text, "nothing but the line: %r" % text[:200])

    # --pdf: the same line, nothing else on the terminal, the document written.
    pdf = os.path.join(work, "report.pdf")
    status, seen = run_on_terminal(ARGS[:3] + ["--pdf", pdf], environment(delay=0), out_path)
    text = seen.decode("utf-8")
    check(status == 0 and os.path.getsize(pdf) > 0, "--pdf with the progress shown")
    check(text.startswith("\rpondo-calc : 0 lignes sur %d" % ROWS) and text.endswith("\r\x1b[K"),
          "--pdf: the line drawn and erased: %r" % text[:200])

    # In English.
    status, seen = run_on_terminal(ARGS + ["--lang", "en"], environment(delay=0, lang="en"), out_path)
    check(re.search(r"pondo-calc: \d+ rows of %d" % ROWS, seen.decode("utf-8")) is not None,
          "the line in English: %r" % seen[:200])

    # Short work on a terminal: nothing at all.
    status, seen = run_on_terminal(ARGS, environment(), out_path)
    check(status == 0 and seen == b"", "no progress for work of less than a second: %r" % seen[:200])

if failures:
    for f in failures:
        print("FAIL:", f)
    sys.exit(1)
print("progress: all checks passed")
