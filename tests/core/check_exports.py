#!/usr/bin/env python3
"""Reads pondo-calc's exports back with real parsers (csv, json, xml.etree)
and checks them against the log blocks of the default report, which come
from the calculation the desktop program shows, and the summary against
statistics worked out by hand and against exact fractions of the rows.

Usage: check_exports.py PONDO_CALC DATA_DIR
"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
from decimal import Decimal
from fractions import Fraction

PROG = None
DATA = None
XMCDA_NS = "http://www.decision-deck.org/2019/XMCDA-3.1.1"
COLUMNS = ["acteur", "num_acteur", "iteration", "variante", "z", "decimales", "numero",
           "code", "intitule", "classe", "poids", "poids_norme"]
SUMMARY_COLUMNS = ["groupe", "num_acteur", "numero", "code", "intitule", "n", "min", "mediane", "moyenne", "max"]


# Regional settings: French ones unless told (the report's numbers follow
# them, the exports never do).
FRENCH = "fr_FR.UTF-8"
ENGLISH = "en_US.UTF-8"


def run(*args, stdin=None, stdout=subprocess.PIPE, settings=FRENCH):
    env = dict(os.environ, LC_ALL=settings)
    p = subprocess.run([PROG, *args], input=stdin, stdout=stdout, stderr=subprocess.PIPE, env=env)
    return p.returncode, p.stdout, p.stderr.decode("utf-8")


def ok(*args, settings=FRENCH):
    rc, out, err = run(*args, settings=settings)
    assert rc == 0, f"pondo-calc {' '.join(args)}: status {rc}\n{err}"
    return out


def data(name):
    return f"{DATA}/{name}"


def criteria_of(pdo):
    """(code, title) of each criterion, read from the project file itself."""
    out = []
    with open(data(pdo), "rb") as f:
        for line in f.read().decode("cp1252").split("\r\n"):
            if line.startswith("c "):
                title, code, _number = line[2:].split("|")
                out.append((code, title))
    return out


def actors_of(pdo):
    """{name: number} of the actors, from the project file: the number of
    each "a" line, its name on the "d" line that follows."""
    out = {}
    number = None
    with open(data(pdo), "rb") as f:
        for line in f.read().decode("cp1252").split("\r\n"):
            if line.startswith("a "):
                number = line[2:].rstrip("|")
            elif line.startswith("d ") and number is not None:
                out.setdefault(line[2:].rstrip("|"), []).append(number)
    return out


def guard(text):
    """A text as the formats a spreadsheet opens write it."""
    return "'" + text if text[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def report_rows(pdo, *args):
    """The rows of the log blocks (the results table as "Enregistrer" writes
    it): {(actor, iteration, variant, z, number): (class, weight, normalized)}
    with decimal points."""
    text = ok(data(pdo), *args).decode("utf-8")
    rows = {}
    key = None
    for line in text.split("\n"):
        if line.startswith("    Acteur : "):
            head = line[len("    Acteur : "):]
            actor, rest = head.split("  Iteration : ")
            iteration, variant = rest.split("    Variante : ")
        elif line.startswith("    Valeur Z : "):
            key = (actor, iteration.strip(), variant.strip(), line[len("    Valeur Z : "):].replace(",", "."))
        elif key and " - (" in line[:10] and line[:1].isdigit():
            number = line.split(" - (")[0]
            weight, normalized = line[50:].split()
            rows[key + (number,)] = (line[39:43].strip(), weight.replace(",", "."), normalized.replace(",", "."))
    return rows


def as_table(rows):
    """{key: (class, weight, normalized)} from exported rows (dicts of texts)."""
    return {(r["acteur"], r["iteration"], r["variante"], r["z"], r["numero"]):
            (r["classe"], r["poids"], r["poids_norme"]) for r in rows}


def read_csv(raw, delimiter):
    text = raw.decode("utf-8")
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter, strict=True))
    return rows[0], [dict(zip(rows[0], r)) for r in rows[1:]]


def read_tsv(raw):
    text = raw.decode("utf-8")
    assert "\r" not in text

    def unescape(field):
        out, i = [], 0
        while i < len(field):
            if field[i] == "\\":
                out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}[field[i + 1]])
                i += 2
            else:
                out.append(field[i])
                i += 1
        return "".join(out)

    lines = text.split("\n")
    assert lines[-1] == ""
    table = [[unescape(f) for f in line.split("\t")] for line in lines[:-1]]
    return table[0], [dict(zip(table[0], r)) for r in table[1:]]


SWEEPS = [
    ("calc_archive.pdo", ["--z", "5", "--z-range", "2:3:0,5"]),
    ("calc_archive.pdo", ["--z", "1,085", "--decimals", "2"]),
    ("calc_archive.pdo", ["--z-range", "1:20:1,5", "--decimals", "0"]),
    ("export_campaign.pdo", ["--z", "3", "--z", "7,25"]),
]


class Rows(unittest.TestCase):
    def check_rows(self, pdo, args, rows, decimal_comma=False, guarded=True):
        expected = report_rows(pdo, *args)
        got = {}
        for r in rows:
            if decimal_comma:
                for k in ("z", "poids", "poids_norme"):
                    self.assertNotIn(".", r[k])
                    r[k] = r[k].replace(",", ".")
            got.update(as_table([r]))
        self.assertEqual(got, expected)
        self.assertEqual(len(rows), len(expected))
        codes = criteria_of(pdo)
        actors = actors_of(pdo)
        for r in rows:
            code, title = codes[int(r["numero"]) - 1]
            if guarded:
                code, title = guard(code), guard(title)
            self.assertEqual((r["code"], r["intitule"]), (code, title))
            # The number of the actor's line in the file (names are unique here).
            self.assertEqual([r["num_acteur"]], actors[r["acteur"]])
            self.assertEqual(r["decimales"], (args[args.index("--decimals") + 1] if "--decimals" in args else "1"))

    def test_csv_is_rfc4180_with_crlf(self):
        for pdo, args in SWEEPS:
            raw = ok(data(pdo), *args, "--format", "csv")
            header, rows = read_csv(raw, ",")
            self.assertEqual(header, COLUMNS)
            self.check_rows(pdo, args, rows)
            # Every line ends with CR LF (no field of these files holds a line break).
            self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
            self.assertEqual(raw.count(b"\r\n"), len(rows) + 1)

    def test_csv2_semicolons_decimal_commas_and_no_formulas(self):
        for pdo, args in SWEEPS:
            header, rows = read_csv(ok(data(pdo), *args, "--format", "csv2"), ";")
            self.assertEqual(header, COLUMNS)
            self.check_rows(pdo, args, rows, decimal_comma=True)

    def test_tsv(self):
        for pdo, args in SWEEPS:
            header, rows = read_tsv(ok(data(pdo), *args, "--format", "tsv"))
            self.assertEqual(header, COLUMNS)
            self.check_rows(pdo, args, rows)

    def test_json_numbers_are_numbers(self):
        for pdo, args in SWEEPS:
            doc = json.loads(ok(data(pdo), *args, "--format", "json"), parse_float=Decimal)
            self.assertIsInstance(doc, list)
            for obj in doc:
                self.assertEqual(list(obj), COLUMNS)
                for k in ("num_acteur", "iteration", "variante", "decimales", "numero", "classe"):
                    self.assertIsInstance(obj[k], int)
                for k in ("z", "poids", "poids_norme"):
                    self.assertIsInstance(obj[k], (int, Decimal))
                for k in ("acteur", "code", "intitule"):
                    self.assertIsInstance(obj[k], str)
            rows = [{k: str(v) for k, v in obj.items()} for obj in doc]
            self.check_rows(pdo, args, rows, guarded=False)

    def test_standard_input_gives_the_same_rows(self):
        with open(data("export_campaign.pdo"), "rb") as f:
            project = f.read()
        rc, out, err = run("-", "--z", "3", "--format", "csv", stdin=project)
        self.assertEqual(rc, 0, err)
        self.assertEqual(out, ok(data("export_campaign.pdo"), "--z", "3", "--format", "csv"))


class Xmcda(unittest.TestCase):
    def test_one_criteria_values_per_variant_and_z(self):
        for pdo, args in SWEEPS:
            root = ET.fromstring(ok(data(pdo), *args, "--format", "xmcda"))
            self.assertEqual(root.tag, f"{{{XMCDA_NS}}}XMCDA")
            codes = criteria_of(pdo)
            criteria = root.findall("criteria/criterion")
            self.assertEqual([(c.get("id"), c.get("name")) for c in criteria],
                             [(f"c{k + 1}", code) for k, (code, _) in enumerate(codes)])
            _, rows = read_csv(ok(data(pdo), *args, "--format", "csv"), ",")
            sets = root.findall("criteriaValues")
            self.assertEqual(len(sets) * len(codes), len(rows))
            self.assertEqual(len({s.get("id") for s in sets}), len(sets))
            k = 0
            for s in sets:
                self.assertEqual(s.get("mcdaConcept"), "weights")
                for cv in s.findall("criterionValue"):
                    row = rows[k]
                    k += 1
                    self.assertEqual(cv.findtext("criterionID"), "c" + row["numero"])
                    reals = cv.findall("values/value/real")
                    self.assertEqual([r.text for r in reals], [row["poids_norme"]])
                    float(reals[0].text)  # an xs:double
                self.assertIn(f"Z = {rows[k - 1]['z']}", s.get("name"))
            self.assertEqual(k, len(rows))
            # Only the root carries the namespace; its children are unqualified.
            self.assertTrue(all(not e.tag.startswith("{") for e in root.iter() if e is not root))


def half_away(fraction, decimals):
    scaled = fraction * 10 ** decimals
    units = int(abs(scaled) + Fraction(1, 2))
    return Fraction(units if scaled >= 0 else -units, 10 ** decimals)


def fixed(fraction, decimals):
    return f"{Decimal(fraction.numerator) / Decimal(fraction.denominator):.{decimals}f}"


class Summary(unittest.TestCase):
    # Worked out by hand: Z = 3, one decimal. Émile: classes 1,1,2,2 (weights
    # 1,1,3,3 of 8) and 1,2,2,2 (1,3,3,3 of 10); Zoé: 1,1,1,2 (1,1,1,3 of 6:
    # 16.6 three times and 50, the two units going to criteria 3 and 2).
    HAND = [
        ["tous", "0", "1", "CT", 'Coût "total", TTC', "3", "10", "12.500", "13.033", "16.6"],
        ["tous", "0", "2", "D;1", "Délai; mise en œuvre", "3", "12.5", "16.700", "19.733", "30"],
        ["tous", "0", "3", "R", "=Risque", "3", "16.7", "30.000", "28.067", "37.5"],
        ["tous", "0", "4", "Q", "Qualité perçue", "3", "30", "37.500", "39.167", "50"],
        ["Émile", "2", "1", "CT", 'Coût "total", TTC', "2", "10", "11.250", "11.250", "12.5"],
        ["Émile", "2", "2", "D;1", "Délai; mise en œuvre", "2", "12.5", "21.250", "21.250", "30"],
        ["Émile", "2", "3", "R", "=Risque", "2", "30", "33.750", "33.750", "37.5"],
        ["Émile", "2", "4", "Q", "Qualité perçue", "2", "30", "33.750", "33.750", "37.5"],
        ["Zoé", "3", "1", "CT", 'Coût "total", TTC', "1", "16.6", "16.600", "16.600", "16.6"],
        ["Zoé", "3", "2", "D;1", "Délai; mise en œuvre", "1", "16.7", "16.700", "16.700", "16.7"],
        ["Zoé", "3", "3", "R", "=Risque", "1", "16.7", "16.700", "16.700", "16.7"],
        ["Zoé", "3", "4", "Q", "Qualité perçue", "1", "50", "50.000", "50.000", "50"],
    ]

    def test_small_campaign_by_hand_in_every_format(self):
        args = [data("export_campaign.pdo"), "--z", "3", "--summary"]
        # The title "=Risque" after an apostrophe in csv, csv2 and tsv.
        guarded = [[guard(v) if k == 4 else v for k, v in enumerate(r)] for r in self.HAND]
        header, rows = read_csv(ok(*args, "--format", "csv"), ",")
        self.assertEqual(header, SUMMARY_COLUMNS)
        self.assertEqual([[r[c] for c in SUMMARY_COLUMNS] for r in rows], guarded)

        header, rows = read_csv(ok(*args, "--format", "csv2"), ";")
        self.assertEqual(header, SUMMARY_COLUMNS)
        comma = [[v.replace(".", ",") if k >= 6 else v for k, v in enumerate(r)] for r in guarded]
        self.assertEqual([[r[c] for c in SUMMARY_COLUMNS] for r in rows], comma)

        header, rows = read_tsv(ok(*args, "--format", "tsv"))
        self.assertEqual([[r[c] for c in SUMMARY_COLUMNS] for r in rows], guarded)

        doc = json.loads(ok(*args, "--format", "json"), parse_float=Decimal)
        self.assertEqual([[str(o[c]) for c in SUMMARY_COLUMNS] for o in doc], self.HAND)
        self.assertIsInstance(doc[0]["n"], int)

        # The report is a fixed-pitch table with the same figures, in the
        # separator of the regional settings; the exports keep theirs.
        report = ok(*args).decode("utf-8")
        self.assertIn("Format : 1    Calculs : 3", report)
        self.assertIn("13,033", report)
        english = ok(*args, settings=ENGLISH).decode("utf-8")
        self.assertIn("13.033", english)
        self.assertEqual(english, re.sub(r"(\d),(\d)", r"\1.\2", report))
        for fmt in ("csv", "csv2", "tsv", "json"):
            self.assertEqual(ok(*args, "--format", fmt, settings=ENGLISH), ok(*args, "--format", fmt), fmt)

    def test_statistics_are_those_of_the_exported_rows(self):
        args = [data("calc_archive.pdo"), "--z-range", "2:10:0,5", "--z", "1,085", "--decimals", "2"]
        _, rows = read_csv(ok(*args, "--format", "csv"), ",")
        groups = {}
        for r in rows:
            for g in ("0", r["num_acteur"]):
                groups.setdefault((g, r["numero"]), []).append(Fraction(r["poids_norme"]))
        _, summary = read_csv(ok(*args, "--summary", "--format", "csv"), ",")
        self.assertEqual(len(summary), len(groups))
        self.assertEqual([(r["groupe"], r["num_acteur"]) for r in summary[:4]], [("tous", "0")] * 4)
        for r in summary:
            values = sorted(groups[(r["num_acteur"], r["numero"])])
            n = len(values)
            median = (values[(n - 1) // 2] + values[n // 2]) / 2
            self.assertEqual(r["n"], str(n))
            self.assertEqual(Fraction(r["min"]), values[0])
            self.assertEqual(Fraction(r["max"]), values[-1])
            self.assertEqual(r["mediane"], fixed(half_away(median, 4), 4))
            self.assertEqual(r["moyenne"], fixed(half_away(sum(values) / n, 4), 4))


class Keys(unittest.TestCase):
    """Two actors "Bob" and an actor named "tous" (export_names.pdo, whose
    codes and titles begin with =, +, - and @): the actor's number makes
    every key unique, in the rows and in the summary."""

    def formats(self, *args):
        """{format: rows as dicts of texts}, for csv, csv2, tsv and json."""
        out = {}
        for fmt, read in (("csv", lambda b: read_csv(b, ",")), ("csv2", lambda b: read_csv(b, ";")),
                          ("tsv", read_tsv)):
            header, rows = read(ok(data("export_names.pdo"), "--z", "3", *args, "--format", fmt))
            out[fmt] = rows
        doc = json.loads(ok(data("export_names.pdo"), "--z", "3", *args, "--format", "json"))
        out["json"] = [{k: str(v) for k, v in o.items()} for o in doc]
        return out

    def test_rows(self):
        codes = criteria_of("export_names.pdo")
        for fmt, rows in self.formats().items():
            self.assertEqual(len(rows), 4 * 5, fmt)
            key = [(r["num_acteur"], r["iteration"], r["variante"], r["z"], r["numero"]) for r in rows]
            self.assertEqual(len(set(key)), len(rows), fmt)
            by_name = {(r["acteur"], r["iteration"], r["variante"], r["z"], r["numero"]) for r in rows}
            self.assertEqual(len(by_name), 3 * 5, fmt)  # the two "Bob" would share their keys
            self.assertEqual([r["num_acteur"] for r in rows[::5]], ["1", "2", "3", "4"], fmt)
            keep = (lambda t: t) if fmt == "json" else guard
            self.assertEqual([r["acteur"] for r in rows[::5]], [keep(a) for a in ("Bob", "tous", "Bob", "=cmd")])
            for r in rows:
                code, title = codes[int(r["numero"]) - 1]
                self.assertEqual((r["code"], r["intitule"]), (keep(code), keep(title)), fmt)
                self.assertFalse(r["poids_norme"].startswith("'"), fmt)

    def test_summary(self):
        for fmt, rows in self.formats("--summary").items():
            groups = [(r["groupe"], r["num_acteur"]) for r in rows[::5]]
            keep = (lambda t: t) if fmt == "json" else guard
            self.assertEqual(groups, [("tous", "0"), ("Bob", "1"), ("tous", "2"), ("Bob", "3"),
                                      (keep("=cmd"), "4")], fmt)
            key = [(r["groupe"], r["num_acteur"], r["numero"]) for r in rows]
            self.assertEqual(len(set(key)), len(rows), fmt)
            # The actor "tous" is a group of one calculation, apart from all actors.
            self.assertEqual({r["n"] for r in rows if r["num_acteur"] == "2"}, {"1"}, fmt)
            self.assertEqual({r["n"] for r in rows if r["num_acteur"] == "0"}, {"4"}, fmt)

    def test_xmcda_ids_number_the_actors_alike(self):
        root = ET.fromstring(ok(data("export_names.pdo"), "--z", "3", "--format", "xmcda"))
        ids = [s.get("id") for s in root.findall("criteriaValues")]
        self.assertEqual(ids, ["a1-i1-v1-z3-s1", "a2-i1-v1-z3-s2", "a3-i1-v1-z3-s3", "a4-i1-v1-z3-s4"])
        # XMCDA keeps the texts as they are.
        self.assertEqual(root.find("criteria/criterion").get("name"), "=SOM")
        self.assertTrue(root.findall("criteriaValues")[3].get("name").startswith("=cmd, "))


class Failures(unittest.TestCase):
    def test_a_full_disk_is_an_error(self):
        for fmt in ("report", "csv", "xmcda"):
            with open("/dev/full", "wb") as full:
                rc, _, err = run(data("calc_archive.pdo"), "--z", "5", "--format", fmt, stdout=full)
            self.assertEqual(rc, 1, fmt)
            self.assertIn("écriture impossible sur la sortie standard", err)

    def test_summary_is_refused_in_xmcda(self):
        rc, out, err = run(data("calc_archive.pdo"), "--z", "5", "--format", "xmcda", "--summary")
        self.assertEqual((rc, out), (2, b""))
        self.assertIn("xmcda", err)


if __name__ == "__main__":
    PROG, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
