#!/usr/bin/env python3
"""Reads back the exports that export_texts_dump writes for a table of
texts, with Python's csv module for csv, csv2 and tsv, json and
xml.etree: in the formats a spreadsheet opens, a text that begins with =,
+, -, @, a tab or a carriage return comes back after one apostrophe, and
any other text as it is; json and xmcda keep every text as it is; numbers,
all negative here, are never touched.

Usage: check_export_texts.py EXPORT_TEXTS_DUMP
"""
import csv
import io
import json
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from decimal import Decimal
from pathlib import Path

DUMP = None
OUT = None
TEXTS = TITLE_END = None

ROW_COLUMNS = ["acteur", "num_acteur", "iteration", "variante", "z", "decimales", "numero",
               "code", "intitule", "classe", "poids", "poids_norme"]
SUMMARY_COLUMNS = ["groupe", "num_acteur", "numero", "code", "intitule", "n", "min", "mediane", "moyenne", "max"]
ROW_TEXTS = ("acteur", "code", "intitule")
SUMMARY_TEXTS = ("groupe", "code", "intitule")
NUMBERS = {"z", "poids", "poids_norme", "min", "mediane", "moyenne", "max"}
# (format, delimiter, decimal separator)
SPREADSHEET = [("csv", ",", "."), ("csv2", ";", ","), ("tsv", "\t", ".")]


def raw(name):
    return (OUT / name).read_bytes()


def read_spreadsheet(name, delimiter):
    text = raw(name).decode("utf-8")
    if delimiter == "\t":
        # tsv: no quoting; the escapes \t \n \r \\ undone field by field.
        rows = list(csv.reader(io.StringIO(text, newline=""), delimiter="\t", quoting=csv.QUOTE_NONE))
        unescape = {"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}

        def undo(field):
            out, i = [], 0
            while i < len(field):
                if field[i] == "\\":
                    out.append(unescape[field[i + 1]])
                    i += 2
                else:
                    out.append(field[i])
                    i += 1
            return "".join(out)
        rows = [[undo(f) for f in r] for r in rows]
    else:
        rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter, strict=True))
    return rows[0], [dict(zip(rows[0], r)) for r in rows[1:]]


def guarded(text):
    return "'" + text if text[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def expected_row_texts(number, actor):
    text = TEXTS[number - 1]
    return {"acteur": TEXTS[actor - 1], "code": text, "intitule": text + TITLE_END}


class Texts(unittest.TestCase):
    def test_the_table_holds_each_case(self):
        starts = {t[:1] for t in TEXTS}
        self.assertTrue({"=", "+", "-", "@", "\t", "\r"} <= starts)
        self.assertTrue(any(c in t[1:] for t in TEXTS for c in "=+-@\t\r"))

    def test_rows_in_the_spreadsheet_formats(self):
        for fmt, delimiter, point in SPREADSHEET:
            header, rows = read_spreadsheet(f"rows.{fmt}", delimiter)
            self.assertEqual(header, ROW_COLUMNS, fmt)
            self.assertEqual(len(rows), len(TEXTS) ** 2, fmt)
            for r in rows:
                self.assertEqual(len(r), len(ROW_COLUMNS), (fmt, r))
                want = expected_row_texts(int(r["numero"]), int(r["num_acteur"]))
                for k in ROW_TEXTS:
                    self.assertEqual(r[k], guarded(want[k]), (fmt, k, r))
                for k in NUMBERS & set(ROW_COLUMNS):
                    self.assertTrue(r[k].startswith("-"), (fmt, k, r[k]))
                    Decimal(r[k].replace(point, "."))
                self.assertEqual(r["z"], "-2" + point + "5", fmt)

    def test_summary_in_the_spreadsheet_formats(self):
        for fmt, delimiter, point in SPREADSHEET:
            header, rows = read_spreadsheet(f"summary.{fmt}", delimiter)
            self.assertEqual(header, SUMMARY_COLUMNS, fmt)
            self.assertEqual(len(rows), (1 + len(TEXTS)) * len(TEXTS), fmt)
            for r in rows:
                actor = int(r["num_acteur"])
                text = TEXTS[int(r["numero"]) - 1]
                group = "tous" if actor == 0 else TEXTS[actor - 1]
                self.assertEqual((r["groupe"], r["code"], r["intitule"]),
                                 (guarded(group), guarded(text), guarded(text + TITLE_END)), fmt)
                for k in NUMBERS & set(SUMMARY_COLUMNS):
                    self.assertTrue(r[k].startswith("-"), (fmt, k, r[k]))
                    Decimal(r[k].replace(point, "."))

    def test_json_keeps_every_text(self):
        for name, columns, texts in (("rows.json", ROW_COLUMNS, ROW_TEXTS),
                                     ("summary.json", SUMMARY_COLUMNS, SUMMARY_TEXTS)):
            doc = json.loads(raw(name), parse_float=Decimal)
            self.assertTrue(doc)
            for o in doc:
                self.assertEqual(list(o), columns, name)
                actor = o["num_acteur"]
                text = TEXTS[o["numero"] - 1]
                group = "tous" if actor == 0 else TEXTS[actor - 1]
                got = {k: o[k] for k in texts}
                want = {texts[0]: group, "code": text, "intitule": text + TITLE_END}
                self.assertEqual(got, want, name)
                for k in NUMBERS & set(columns):
                    self.assertIsInstance(o[k], (int, Decimal), (name, k))
                    self.assertLess(o[k], 0, (name, k))

    def test_xmcda_keeps_every_text(self):
        root = ET.fromstring(raw("rows.xmcda"))
        self.assertEqual([c.get("name") for c in root.findall("criteria/criterion")], TEXTS)
        sets = root.findall("criteriaValues")
        self.assertEqual(len(sets), len(TEXTS))
        for a, s in enumerate(sets, 1):
            self.assertTrue(s.get("id").startswith(f"a{a}-i1-v1-z-2.5-"), s.get("id"))
            self.assertEqual(s.get("name"), f"{TEXTS[a - 1]}, itération 1, variante 1, Z = -2.5")
            for real in s.findall("criterionValue/values/value/real"):
                self.assertLess(float(real.text), 0)


if __name__ == "__main__":
    DUMP = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        OUT = Path(tmp)
        subprocess.run([DUMP, tmp], check=True)
        meta = json.loads((OUT / "texts.json").read_text(encoding="utf-8"))
        TEXTS, TITLE_END = meta["texts"], meta["title_end"]
        result = unittest.main(argv=[sys.argv[0]], verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
