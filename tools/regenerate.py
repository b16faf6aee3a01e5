#!/usr/bin/env python3
"""Regenerates everything the museum's content is made from, in order: the
art (every floor's draw script writes its SVGs, its layout.json and, for the
floors whose layout doc is generated, docs/museum/<floor>.md), then the scene
files from that layout (tools/scenes/build_museum.py).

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


def made_files(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith((".svg", ".json", ".md")))


def first_difference(tmp_art, tmp_docs):
    """The first committed file that is not what the draw scripts make, with why."""
    for floor in FLOORS:
        made, kept = os.path.join(tmp_art, floor), os.path.join(ART, floor)
        ours = set(made_files(made))
        for name in sorted(ours | set(made_files(kept))):
            path = os.path.relpath(os.path.join(kept, name), ROOT)
            if name not in ours:
                return path, "no draw script makes it (remove it, or draw it)"
            if not os.path.exists(os.path.join(kept, name)):
                return path, "missing: the draw script makes it"
            if not filecmp.cmp(os.path.join(made, name), os.path.join(kept, name), shallow=False):
                return path, "differs from what its draw script makes"
    for name in made_files(tmp_docs):
        path = os.path.relpath(os.path.join(DOCS, name), ROOT)
        kept = os.path.join(DOCS, name)
        if not os.path.exists(kept) or not filecmp.cmp(os.path.join(tmp_docs, name), kept, shallow=False):
            return path, "differs from what its draw script makes"
    return None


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
