#!/usr/bin/env python3
"""Reads a file that Kardo wrote back with Python's own parsers and prints
what it holds as one JSON array, for the screen tests to compare:

  csv, csv2, tsv   the header, then each row (csv2's decimal commas turned
                   into points in the number columns, tsv's escapes undone)
  json             the keys of the first object, then each object's values
                   in that order (numbers as written)
  xmcda            [criteriaValues id, criterionID, real] per value
  svg              [tag, width, height, number of elements]

Usage: read_back.py KIND FILE
"""
import csv
import json
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

NUMBER_COLUMNS = {"z", "poids", "poids_norme", "min", "mediane", "moyenne", "max"}


def tsv_text(field):
    """A tsv field with its escapes \\t, \\n, \\r and \\\\ undone."""
    out, i = [], 0
    while i < len(field):
        if field[i] == "\\":
            out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}[field[i + 1]])
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def tabular(path, delimiter, decimal_comma):
    with open(path, newline="", encoding="utf-8") as f:
        if delimiter == "\t":
            rows = [[tsv_text(v) for v in r] for r in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)]
        else:
            rows = list(csv.reader(f, delimiter=delimiter, strict=True))
    header = rows[0]
    out = [header]
    for r in rows[1:]:
        if len(r) != len(header):
            raise SystemExit(f"{len(r)} fields instead of {len(header)}: {r}")
        if decimal_comma:
            r = [v.replace(",", ".") if header[k] in NUMBER_COLUMNS else v for k, v in enumerate(r)]
        out.append(r)
    return out


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "csv":
        out = tabular(path, ",", False)
    elif kind == "csv2":
        out = tabular(path, ";", True)
    elif kind == "tsv":
        out = tabular(path, "\t", False)
    elif kind == "json":
        with open(path, encoding="utf-8") as f:
            doc = json.load(f, parse_float=Decimal)
        keys = list(doc[0].keys()) if doc else []
        out = [keys] + [[str(o[k]) for k in keys] for o in doc]
    elif kind == "xmcda":
        root = ET.parse(path).getroot()
        out = []
        for cvs in root.iter("criteriaValues"):
            for cv in cvs.findall("criterionValue"):
                out.append([cvs.get("id"), cv.findtext("criterionID"), cv.findtext("values/value/real")])
    elif kind == "svg":
        root = ET.parse(path).getroot()
        out = [root.tag, root.get("width"), root.get("height"), sum(1 for _ in root.iter())]
    else:
        raise SystemExit(f"unknown kind {kind}")
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
