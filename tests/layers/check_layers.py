#!/usr/bin/env python3
"""Fails when an #include runs back up the layers of the sources.

Between the folders of src/: core, then text and pages, then tools and ui,
then driver, then screenshots; a folder includes its own files and those of the folders
below it. Inside src/ui: kit/ includes only kit/ (with core and text); a
feature folder (entry/, archive/, files/, help/, weights/, any other) includes
only itself and kit/, never another feature; shell/ and main.cpp include
every folder of src/ui.

    check_layers.py SOURCE_ROOT      checks SOURCE_ROOT/src
    check_layers.py --self-test      checks that a planted back-up include is caught
"""
import pathlib
import re
import sys
import tempfile

LEVELS = {"core": 0, "text": 1, "pages": 1, "tools": 2, "ui": 2, "driver": 3, "screenshots": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def ui_folders(src):
    return {p.name for p in (src / "ui").iterdir() if p.is_dir()}


def layer_of(folder, ui_names):
    """The folder of src/ an include's first component stands for."""
    if folder in LEVELS:
        return folder
    if folder in ui_names:
        return "ui"
    return None


def faults(src):
    src = pathlib.Path(src)
    ui_names = ui_folders(src)
    out = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".hpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(src)
        top = rel.parts[0]
        if top not in LEVELS:
            continue
        # Where the file stands inside src/ui: its folder, or the shell for main.cpp.
        inner = None
        if top == "ui":
            inner = rel.parts[1] if len(rel.parts) > 2 else "shell"
        for lineno, target in ((m.string.count("\n", 0, m.start()) + 1, m.group(1))
                               for m in INCLUDE.finditer(path.read_text(encoding="utf-8"))):
            parts = pathlib.PurePosixPath(target).parts
            if len(parts) == 1:
                continue  # a file of the same folder
            first = parts[0]
            layer = layer_of(first, ui_names)
            where = f"{rel}:{lineno}: #include \"{target}\""
            if layer is None:
                out.append(f"{where}: no folder of src/ is named {first}")
                continue
            if layer != top and LEVELS[layer] >= LEVELS[top]:
                out.append(f"{where}: {top} may not include {layer}")
                continue
            if top != "ui" or layer != "ui":
                continue
            if inner == "shell":
                continue
            if inner == "kit" and first != "kit":
                out.append(f"{where}: the kit includes no screen nor the shell")
            elif inner != "kit" and first not in (inner, "kit"):
                what = "the shell" if first == "shell" else f"another feature ({first}/)"
                out.append(f"{where}: a feature folder includes only itself and the kit, not {what}")
    return out


def self_test():
    planted = {
        "ui/kit/form.hpp": '#include "core/store.hpp"\n#include "entry/RankDialog.hpp"\n',
        "ui/entry/RankDialog.hpp": '#include "kit/form.hpp"\n#include "weights/ZScreen.hpp"\n',
        "ui/weights/ZScreen.hpp": '#include "kit/form.hpp"\n#include "shell/workflow.hpp"\n',
        "ui/shell/workflow.hpp": '#include "entry/RankDialog.hpp"\n#include "weights/ZScreen.hpp"\n',
        "ui/main.cpp": '#include "shell/workflow.hpp"\n',
        "core/store.hpp": '#include "text/language.hpp"\n',
        "text/language.hpp": '#include "core/store.hpp"\n',
    }
    expected = {
        "ui/kit/form.hpp:2",
        "ui/entry/RankDialog.hpp:2",
        "ui/weights/ZScreen.hpp:2",
        "core/store.hpp:1",
    }
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp) / "src"
        for name, text in planted.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text, encoding="utf-8")
        found = {f.split(": ", 1)[0] for f in faults(src)}
    if found != expected:
        print(f"self-test: expected faults at {sorted(expected)}, found {sorted(found)}")
        return 1
    print("self-test: every planted back-up include caught, nothing else")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    found = faults(pathlib.Path(sys.argv[1]) / "src")
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) running back up")
        return 1
    print("no include runs back up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
