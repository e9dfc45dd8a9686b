#!/usr/bin/env python3
"""The English translation is complete and matches the sources.

Refreshes a copy of translations/kardo_en.ts from the sources with
scripts/translations.sh (the committed file is left alone) and fails when a
text of the sources is missing from the committed file or the file holds a
text the sources no longer have, when an entry is unfinished or empty, or
when a translation (each plural form of a text with a count %n) loses or
adds a %1-style value, the count or a menu's mnemonic.

    check_translations.py SOURCE-DIRECTORY
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def entries(ts_path):
    root = ET.parse(ts_path).getroot()
    out = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            # A text may stand twice in a context, told apart by a comment.
            comment = message.findtext("comment") or ""
            translation = message.find("translation")
            out[(name, source, comment)] = translation
    return out


def main():
    root = Path(sys.argv[1])
    committed = root / "translations" / "kardo_en.ts"
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp) / "kardo_en.ts"
        shutil.copyfile(committed, fresh)
        run = subprocess.run([str(root / "scripts" / "translations.sh"), str(fresh)], capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        old = entries(committed)
        new = entries(fresh)
    for key in sorted(set(new) - set(old)):
        problems.append("missing from kardo_en.ts (run scripts/translations.sh): %s: %r %s" % key)
    for key in sorted(set(old) - set(new)):
        problems.append("no longer in the sources (run scripts/translations.sh): %s: %r %s" % key)
    for (context, source, comment), translation in sorted(old.items()):
        where = "%s: %r%s" % (context, source, " (%s)" % comment if comment else "")
        kind = translation.get("type") if translation is not None else "missing"
        if kind is not None:
            problems.append("%s: translation %s" % (where, kind))
            continue
        # A text with a count (%n) has one form per plural: each is checked.
        forms = [f.text for f in translation.iter("numerusform")]
        if "%n" in source and not forms:
            problems.append("%s: a count %%n without plural forms" % where)
            continue
        for text in forms or [translation.text]:
            if not text:
                problems.append("%s: empty translation" % where)
                continue
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                problems.append("%s: the values %%1... differ in %r" % (where, text))
            if ("%n" in source) != ("%n" in text):
                problems.append("%s: the count %%n is lost or added in %r" % (where, text))
            mnemonic = re.compile(r"&(?!&)\w")
            if bool(mnemonic.search(source)) != bool(mnemonic.search(text)):
                problems.append("%s: the mnemonic & is lost or added in %r" % (where, text))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
