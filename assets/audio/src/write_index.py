"""Write assets/audio/clips.json and the clip table of assets/audio/README.md
from manifest.tsv and the measured lengths of the rendered clips.

Usage: write_index.py AUDIO_DIR LENGTHS.tsv   (LENGTHS: kind number seconds)
"""
import json
import os
import sys


def main():
    audio, lengths_path = sys.argv[1], sys.argv[2]
    lengths = {}
    with open(lengths_path) as f:
        for line in f:
            kind, num, sec = line.split()
            lengths[(kind, int(num))] = float(sec)
    rows = []
    with open(os.path.join(audio, "src", "manifest.tsv")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            kind, num, _, desc = line.rstrip("\n").split("\t")
            rows.append((kind, int(num), desc))
    index = {"sfx": {}, "bgm": {}, "notes": {"sfx": {}, "bgm": {}}}
    for kind, num, desc in rows:
        sec = lengths[(kind, num)]
        path = f"sfx/sfx_{num:03d}.ogg" if kind == "sfx" else f"bgm/bgm_{num:02d}.ogg"
        index[kind][str(num)] = path
        what = "loop" if kind == "bgm" else "length"
        index["notes"][kind][str(num)] = f"{desc} ({what} {sec:.2f} s)"
    with open(os.path.join(audio, "clips.json"), "w") as f:
        json.dump(index, f, indent=2, ensure_ascii=False)
        f.write("\n")

    table = ["| clip | number | what it is | length |", "|---|---|---|---|"]
    for kind, num, desc in rows:
        name = "sound effect" if kind == "sfx" else "music"
        table.append(f"| {name} | {num} | {desc} | {lengths[(kind, num)]:.2f} s |")
    readme = os.path.join(audio, "README.md")
    text = open(readme).read()
    start, end = "<!-- clip table -->", "<!-- end of clip table -->"
    a, b = text.index(start) + len(start), text.index(end)
    text = text[:a] + "\n" + "\n".join(table) + "\n" + text[b:]
    with open(readme, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
