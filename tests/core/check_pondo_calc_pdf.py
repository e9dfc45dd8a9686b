#!/usr/bin/env python3
"""pondo-calc --pdf read back: the real program writes the PDF, poppler's
tools read it (pdftotext -layout page by page, pdfinfo, pdffonts) and every
page is checked against the composed pages of the same calculations
(report_pages_dump). Then the refusals: nothing on standard output, and no
file written or changed where the document cannot or must not be written.

  check_pondo_calc_pdf.py PONDO_CALC REPORT_PAGES_DUMP DATA_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

calc, dump, data = sys.argv[1:4]
# Under C settings the numbers for people carry decimal points.
ENV = dict(os.environ, LC_ALL="C.UTF-8")
ENV.pop("LANGUAGE", None)
SEP = "."
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(args):
    return subprocess.run(args, capture_output=True, env=ENV, timeout=120)


def tool(name):
    path = shutil.which(name)
    if path is None:
        print(f"{name} est introuvable (scripts/deps.sh test installe poppler-utils)", file=sys.stderr)
        sys.exit(1)
    return path


def simplified(line):
    return " ".join(line.split())


def composed_pages(project, digits, zs):
    """The composed pages, each a (variant or None, [lines])."""
    out = run([dump, project, SEP, str(digits)] + zs)
    if out.returncode != 0:
        sys.exit("report_pages_dump: " + out.stderr.decode())
    pages, variant, lines = [], None, []
    for line in out.stdout.decode().split("\n"):
        if line.startswith("variant "):
            variant = line[len("variant "):]
        elif line == "\f":
            pages.append((variant, [simplified(x) for x in lines]))
            variant, lines = None, []
        elif line:
            lines.append(line)
    return pages


def pdf_pages(pdf):
    text = run([tool("pdftotext"), "-layout", pdf, "-"]).stdout.decode()
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [[simplified(x) for x in page.split("\n") if x.strip()] for page in pages]


def pdf_info(pdf):
    info = {}
    for line in run([tool("pdfinfo"), pdf]).stdout.decode().splitlines():
        key, _, value = line.partition(":")
        info[key.strip()] = value.strip()
    return info


def fonts_embedded(pdf):
    rows = run([tool("pdffonts"), pdf]).stdout.decode().splitlines()[2:]
    # name type encoding emb sub uni object ID: "emb" is the fourth field
    # from the end but three.
    return bool(rows) and all(row.split()[-5] == "yes" for row in rows)


def check_report(name, project, digits, zs, args, work, variants_expected):
    pdf = os.path.join(work, name + ".pdf")
    r = run([calc, project] + args + ["--pdf", pdf])
    check(r.returncode == 0, f"{name}: status {r.returncode}, {r.stderr.decode()}")
    check(r.stdout == b"", f"{name}: standard output not empty")
    check(r.stderr == b"", f"{name}: messages {r.stderr.decode()}")
    want = composed_pages(project, digits, zs)
    starts = [v for v, _ in want if v is not None]
    check(len(starts) == variants_expected, f"{name}: {len(starts)} variants composed, {variants_expected} wanted")
    got = pdf_pages(pdf)
    info = pdf_info(pdf)
    check(info.get("Pages") == str(len(want)), f"{name}: {info.get('Pages')} pages, {len(want)} wanted")
    check(re.match(r"595(\.\d+)? x 84[12](\.\d+)? pts \(A4\)", info.get("Page size", "")) is not None,
          f"{name}: page size {info.get('Page size')}")
    check(info.get("Title") == "Tableau des Résultats", f"{name}: title {info.get('Title')}")
    check(fonts_embedded(pdf), f"{name}: a font is not embedded")
    check(len(got) == len(want), f"{name}: pdftotext reads {len(got)} pages, {len(want)} wanted")
    for k, ((variant, lines), back) in enumerate(zip(want, got)):
        check(back == lines, f"{name}: page {k + 1} ({variant}) reads\n  {back}\ninstead of\n  {lines}")
        # Every variant's report begins a page with its title.
        if variant is not None:
            check(back[:1] and back[0].startswith("RAPPORT D'ACTIVITÉ"), f"{name}: page {k + 1} starts a variant")
    return pdf


def write_project(path, lines):
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def main():
    work = tempfile.mkdtemp(prefix="kardo-pdf-")
    try:
        archive = os.path.join(data, "calc_archive.pdo")
        # Three variants, each with four values of Z: twelve one-page reports.
        check_report("archive", archive, 2, ["5", "2", "2.5", "3"],
                     ["--z", "5", "--z-range", "2:3:0,5", "--decimals", "2"], work, 12)

        # 35 criteria in five classes, two variants: two pages each, the
        # second variant on a page of its own.
        big = os.path.join(work, "grand.pdo")
        lines = [f"c Critère numéro {k} de la campagne|C{k}|{k}|" for k in range(1, 36)]
        ranks = " ".join(str(1 + 7 * ((t - 1) % 5)) for t in range(1, 36))
        lines += ["a 1|", "d Ana|", "n 1|", f"i1 {ranks}|", "p1 1 8 15 22 29 36|", "k 2|", "v1 1 0 2 1|",
                  "v2 0 0 0 3|", "e", "e"]
        write_project(big, lines)
        pdf = check_report("grand", big, 1, ["4"], ["--z", "4"], work, 2)
        pages = pdf_pages(pdf)
        check([p[0] for p in pages] == ["RAPPORT D'ACTIVITÉ (Page 1) :", "RAPPORT D'ACTIVITÉ (Page 2) :"] * 2,
              "grand: the pages' titles")

        # A variant that cannot be calculated: named on standard error,
        # status 1, the others in the document.
        stale = os.path.join(data, "calc_stale_class_starts.pdo")
        out = os.path.join(work, "stale.pdf")
        r = run([calc, stale, "--z", "5", "--pdf", out])
        check(r.returncode == 1, f"stale: status {r.returncode}")
        check(r.stdout == b"", "stale: standard output not empty")
        check("calcul impossible" in r.stderr.decode(), f"stale: {r.stderr.decode()}")
        check(pdf_pages(out) == [p for _, p in composed_pages(stale, 1, ["5"])], "stale: the pages")

        # Nothing may be written: the target left as it was, nothing beside.
        old = os.path.join(work, "ancien.pdf")
        with open(old, "wb") as f:
            f.write(b"ancien contenu")
        folder = os.path.join(work, "dossier")
        os.mkdir(folder)
        empty = os.path.join(work, "vide.pdo")
        write_project(empty, ["c Prix|P|1|", "c Délai|D|2|", "a 1|", "d Sans|", "n 0|", "e", "e"])
        refused = [
            # (what, arguments, status, message part)
            ("a folder that does not exist", [archive, "--z", "5", "--pdf", os.path.join(work, "absent", "r.pdf")],
             1, "absent"),
            ("a folder as target", [archive, "--z", "5", "--pdf", folder], 1, "dossier"),
            ("a file as folder", [archive, "--z", "5", "--pdf", os.path.join(old, "r.pdf")], 1, "ancien.pdf"),
            ("no variant calculated", [empty, "--z", "5", "--pdf", old], 1, "aucune variante"),
            ("every variant failed", [os.path.join(data, "calc_single_class.pdo"), "--z", "5", "--decimals", "1",
                                      "--pdf", old], None, None),
            ("the project file itself", [archive, "--z", "5", "--pdf", archive], 2, "fichier de projet"),
            ("with --format", [archive, "--z", "5", "--format", "csv", "--pdf", old], 2, "--format"),
            ("with --summary", [archive, "--z", "5", "--summary", "--pdf", old], 2, "--summary"),
            ("standard output", [archive, "--z", "5", "--pdf", "-"], 2, "--pdf"),
            ("an empty name", [archive, "--z", "5", "--pdf="], 2, "--pdf"),
            ("without a project file", ["--classes", "1,2", "--z", "3", "--pdf", old], 2, "--pdf"),
            ("a bad Z", [archive, "--z", "0,5", "--pdf", old], 2, "Z doit"),
        ]
        with open(archive, "rb") as f:
            archive_bytes = f.read()
        for what, args, status, part in refused:
            before = sorted(os.listdir(work)), sorted(os.listdir(folder))
            r = run([calc] + args)
            message = r.stderr.decode()
            if status is None:
                # calc_single_class holds one variant that fails and one
                # that does not: that one alone is written.
                check(r.returncode == 1 and "calcul impossible" in message, f"{what}: {r.returncode} {message}")
                check(len(pdf_pages(old)) == 1, f"{what}: one page")
                with open(old, "wb") as f:
                    f.write(b"ancien contenu")
                continue
            check(r.returncode == status, f"{what}: status {r.returncode}, {status} wanted ({message})")
            check(r.stdout == b"", f"{what}: standard output not empty")
            check(part in message and message.startswith("pondo-calc : "), f"{what}: message {message!r}")
            check((sorted(os.listdir(work)), sorted(os.listdir(folder))) == before, f"{what}: a file left behind")
            with open(old, "rb") as f:
                check(f.read() == b"ancien contenu", f"{what}: the old file changed")
        with open(archive, "rb") as f:
            check(f.read() == archive_bytes, "the project file changed")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print("pondo-calc --pdf : tout est conforme")
    return 0


sys.exit(main())
