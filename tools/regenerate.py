#!/usr/bin/env python3
"""Regenerates everything the museum's content is made from, in order: the
art (every floor's draw script writes its SVGs, its layout.json and, for the
floors whose layout doc is generated, docs/museum/<floor>.md), the layout
pages written from every layout.json (docs/museum/layout/<floor>.md, by
tools/scenes/layout_pages.py), then the scene files from that layout
(tools/scenes/build_museum.py).

Run: python3 tools/regenerate.py
     python3 tools/regenerate.py --check   (writes nothing in the repository: draws
     the art into a temporary folder and fails naming the first file that differs
     from the committed one, or is missing or left over; then checks the scenes)
     python3 tools/regenerate.py --check-art   (the art only: the test command's
     generated_art_current; generated_scenes_current checks the scenes)
"""
import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets", "art", "museum")
DOCS = os.path.join(ROOT, "docs", "museum")
# The draw scripts in the order they run (a floor's folder is its name).
FLOORS = ["storage", "first", "second", "third", "fourth", "cctv", "screens"]


def draw(art, docs):
    env = dict(os.environ, MUSEUM_ART=art, MUSEUM_DOCS=docs, PYTHONDONTWRITEBYTECODE="1")
    for floor in FLOORS:
        os.makedirs(os.path.join(art, floor), exist_ok=True)
        script = os.path.join(ART, floor, "draw_%s.py" % floor)
        subprocess.run([sys.executable, script], env=env, check=True, stdout=subprocess.DEVNULL)
    pages = os.path.join(ROOT, "tools", "scenes", "layout_pages.py")
    subprocess.run([sys.executable, pages, art, os.path.join(docs, "layout")], env=env, check=True)


def made_files(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith((".svg", ".json", ".md")))


def folder_difference(made, kept, maker):
    """The first file of folder `kept` that is not what `maker` wrote into `made`
    (or is missing, or left over), with why; None when they agree."""
    ours = set(made_files(made))
    for name in sorted(ours | set(made_files(kept) if os.path.isdir(kept) else [])):
        path = os.path.relpath(os.path.join(kept, name), ROOT)
        if name not in ours:
            return path, "no %s makes it (remove it, or make it)" % maker
        if not os.path.exists(os.path.join(kept, name)):
            return path, "missing: the %s makes it" % maker
        if not filecmp.cmp(os.path.join(made, name), os.path.join(kept, name), shallow=False):
            return path, "differs from what its %s makes" % maker
    return None


def first_difference(tmp_art, tmp_docs):
    """The first committed file that is not what the draw scripts make, with why."""
    for floor in FLOORS:
        diff = folder_difference(os.path.join(tmp_art, floor), os.path.join(ART, floor), "draw script")
        if diff:
            return diff
    for name in made_files(tmp_docs):
        path = os.path.relpath(os.path.join(DOCS, name), ROOT)
        kept = os.path.join(DOCS, name)
        if not os.path.exists(kept) or not filecmp.cmp(os.path.join(tmp_docs, name), kept, shallow=False):
            return path, "differs from what its draw script makes"
    # The layout pages' folder holds only generated pages: one left over is stale too.
    return folder_difference(os.path.join(tmp_docs, "layout"), os.path.join(DOCS, "layout"),
                             "layout page generator (tools/scenes/layout_pages.py)")


def main():
    scenes = [sys.executable, os.path.join(ROOT, "tools", "scenes", "build_museum.py")]
    args = sys.argv[1:]
    if "--check" in args or "--check-art" in args:
        with tempfile.TemporaryDirectory(prefix="museum-art-") as tmp:
            art, docs = os.path.join(tmp, "art"), os.path.join(tmp, "docs")
            os.makedirs(docs)
            draw(art, docs)
            diff = first_difference(art, docs)
        if diff:
            print("%s: %s; run python3 tools/regenerate.py" % diff)
            return 1
        print("museum art: every file is what its draw script makes")
        return 0 if "--check-art" in args else subprocess.run(scenes + ["--check"]).returncode
    draw(ART, DOCS)
    return subprocess.run(scenes).returncode


if __name__ == "__main__":
    sys.exit(main())
