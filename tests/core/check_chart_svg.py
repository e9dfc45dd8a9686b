#!/usr/bin/env python3
"""Reads the SVG images of charts back with xml.etree and checks them
against their drawing lists, element for element: every rectangle paints
exactly the pixels the screen paints (the spans of the core's rectangle
rule), every text sits where the screen puts it, in the fixed-pitch face.

    check_chart_svg.py CHART_SVG_DUMP TESTDATA
"""
import json
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
XML_SPACE = "{http://www.w3.org/XML/1998/namespace}space"
WIDTH, HEIGHT = 350, 200
ASCENT, DESCENT, ADVANCE, EM = 1705, 615, 1229, 2048
CHARTS = ("criterion", "rank", "ranges", "frame", "edges", "captioned")
# A chart as saved: 16 pixels taller for its caption, with a title.
CAPTION_HEIGHT = 16
SIZES = {"captioned": (WIDTH, HEIGHT + CAPTION_HEIGHT)}
TITLES = {"captioned": "Histogramme (par rang) : Zoé & <Cie>"}
CAPTIONS = {"captioned": "Zoé & <Cie>, itération 1, variante 1, Z = 5"}

DUMP = TESTDATA = None
OUT = None


def colour(text):
    assert text.startswith("#") and len(text) == 7, text
    return int(text[1:], 16)


def number(e, name):
    return float(e.get(name))


def whole(value):
    assert abs(value - round(value)) < 1e-9, value
    return int(round(value))


def painted_by_core(op):
    """Pixels of the core's spans: {(x, y): colour}."""
    pixels = {}
    for y, first, last, c in op["spans"]:
        for x in range(first, last + 1):
            pixels[(x, y)] = c
    return pixels


def painted_by_svg(e, size=(WIDTH, HEIGHT)):
    """Pixels an SVG rect paints at one unit per pixel, crisp edges, on an
    image of `size`."""
    x, y, w, h = (number(e, k) for k in ("x", "y", "width", "height"))
    pixels = {}
    if e.get("stroke") is not None:
        assert number(e, "stroke-width") == 1
        left, top, width, height = whole(x - 0.5), whole(y - 0.5), whole(w + 1), whole(h + 1)
        pen = colour(e.get("stroke"))
        inside = None if e.get("fill") == "none" else colour(e.get("fill"))
    else:
        left, top, width, height = whole(x), whole(y), whole(w), whole(h)
        pen = inside = colour(e.get("fill"))
    for yy in range(top, top + height):
        for xx in range(left, left + width):
            border = yy in (top, top + height - 1) or xx in (left, left + width - 1)
            c = pen if border else inside
            if c is not None and 0 <= xx < size[0] and 0 <= yy < size[1]:
                pixels[(xx, yy)] = c
    return pixels


def shown(text):
    """The text as XML can carry it: control characters become U+FFFD."""
    return "".join("\ufffd" if ord(ch) < 0x20 and ch not in "\t\n\r" else ch for ch in text)


class ChartSvg(unittest.TestCase):
    def load(self, name):
        data = (OUT / f"{name}.svg").read_bytes()
        data.decode("utf-8")  # strict: the document is UTF-8
        self.assertTrue(data.startswith(b'<?xml version="1.0" encoding="UTF-8"?>'))
        ops = json.loads((OUT / f"{name}.json").read_text(encoding="utf-8"))
        root = ET.fromstring(data)
        # The title, when there is one, comes first; the drawing is second.
        if len(root) == 3:
            self.assertEqual(root[0].tag, SVG + "title")
            root.remove(root[0])
        return root, ops

    def test_document_has_the_chart_size_a_white_canvas_and_one_element_per_operation(self):
        for name in CHARTS:
            with self.subTest(chart=name):
                width, height = SIZES.get(name, (WIDTH, HEIGHT))
                root, ops = self.load(name)
                self.assertEqual(root.tag, SVG + "svg")
                self.assertEqual((root.get("width"), root.get("height")), (str(width), str(height)))
                self.assertEqual(root.get("viewBox"), f"0 0 {width} {height}")
                canvas, drawing = list(root)
                self.assertEqual(canvas.tag, SVG + "rect")
                self.assertEqual(painted_by_svg(canvas, (width, height)),
                                 {(x, y): 0xFFFFFF for x in range(width) for y in range(height)})
                self.assertEqual((drawing.tag, drawing.get("id")), (SVG + "g", "drawing"))
                self.assertEqual(len(drawing), len(ops))
                self.assertGreater(len(ops), 0)

    def test_rectangles_paint_the_pixels_of_the_screen(self):
        for name in CHARTS:
            root, ops = self.load(name)
            for k, (op, e) in enumerate(zip(ops, root[1])):
                if op["kind"] != "rect":
                    continue
                with self.subTest(chart=name, op=k):
                    self.assertEqual(e.tag, SVG + "rect")
                    self.assertEqual(painted_by_svg(e), painted_by_core(op))

    def test_texts_in_the_fixed_pitch_face_placed_by_their_top_left_corner(self):
        seen_solid = False
        for name in CHARTS:
            root, ops = self.load(name)
            for k, (op, e) in enumerate(zip(ops, root[1])):
                if op["kind"] != "text":
                    continue
                with self.subTest(chart=name, op=k):
                    px = op["fontSize"] * 4 / 3
                    if op["solid"]:
                        seen_solid = True
                        self.assertEqual(e.tag, SVG + "g")
                        background, text = list(e)
                        self.assertEqual(background.tag, SVG + "rect")
                        self.assertEqual((number(background, "x"), number(background, "y")), (op["x1"], op["y1"]))
                        self.assertEqual(colour(background.get("fill")), op["colour"])
                        self.assertAlmostEqual(number(background, "width"),
                                               len(op["text"]) * ADVANCE / EM * px, delta=0.01)
                        self.assertAlmostEqual(number(background, "height"), (ASCENT + DESCENT) / EM * px,
                                               delta=0.01)
                    else:
                        text = e
                    self.assertEqual(text.tag, SVG + "text")
                    self.assertEqual(number(text, "x"), op["x1"])
                    self.assertAlmostEqual(number(text, "y") - op["y1"], ASCENT / EM * px, delta=0.01)
                    self.assertEqual(text.get("font-size"), f"{op['fontSize']}pt")
                    self.assertTrue(text.get("font-family").startswith("'Courier New'"))
                    self.assertEqual(colour(text.get("fill")), 0)
                    self.assertEqual(text.get(XML_SPACE), "preserve")
                    self.assertEqual(text.text or "", shown(op["text"]))
        self.assertTrue(seen_solid)

    def test_a_saved_chart_says_what_it_is_of(self):
        # Its title, and one text under the plot: the caption, the rest of
        # the drawing as the chart by rank.
        root = ET.fromstring((OUT / "captioned.svg").read_bytes())
        self.assertEqual(root[0].tag, SVG + "title")
        self.assertEqual(root[0].text, TITLES["captioned"])
        texts = list(root.iter(SVG + "text"))
        below = [t.text for t in texts if float(t.get("y")) > HEIGHT]
        self.assertEqual(below, [CAPTIONS["captioned"]])
        _, plot = self.load("rank")
        _, ops = self.load("captioned")
        self.assertEqual(ops[:-1], plot)
        caption = ops[-1]
        self.assertEqual(caption["fontSize"], 7)
        self.assertLessEqual(caption["x1"] + len(caption["text"]) * ADVANCE / EM * 7 * 4 / 3, WIDTH)
        self.assertLessEqual(caption["y1"] + (ASCENT + DESCENT) / EM * 7 * 4 / 3, HEIGHT + CAPTION_HEIGHT)

    def test_edge_cases_are_in_the_fixture(self):
        # The fixture keeps its point: escaped characters, accented letters
        # and a rectangle that paints nothing.
        root, ops = self.load("edges")
        texts = [op["text"] for op in ops if op["kind"] == "text"]
        self.assertIn('a<b & "c" \'d\'', texts)
        self.assertIn(" déjà € 5 ", texts)
        self.assertTrue(any(op["kind"] == "rect" and not op["spans"] for op in ops))


def main():
    global DUMP, TESTDATA, OUT
    DUMP, TESTDATA = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        OUT = Path(tmp)
        subprocess.run([DUMP, tmp, TESTDATA], check=True)
        unittest.main(argv=sys.argv[:1], exit=True)


if __name__ == "__main__":
    main()
