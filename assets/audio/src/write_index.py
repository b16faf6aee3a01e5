"""Write assets/audio/clips.json and the clip tables of assets/audio/README.md
from manifest.tsv, named.tsv and the measured lengths of the rendered clips.

Usage: write_index.py AUDIO_DIR LENGTHS.tsv
  (LENGTHS lines: "sfx NUMBER SECONDS", "bgm NUMBER SECONDS", "named NAME SECONDS")
"""
import json
import os
import sys


def read_rows(path, fields):
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            rows.append(line.rstrip("\n").split("\t", fields - 1))
    return rows


def replace_between(text, start, end, lines):
    a, b = text.index(start) + len(start), text.index(end)
    return text[:a] + "\n" + "\n".join(lines) + "\n" + text[b:]


def main():
    audio, lengths_path = sys.argv[1], sys.argv[2]
    lengths = {}
    with open(lengths_path) as f:
        for line in f:
            kind, key, sec = line.split()
            lengths[(kind, key)] = float(sec)
    src = os.path.join(audio, "src")
    rows = [(kind, int(num), desc)
            for kind, num, _, desc in read_rows(os.path.join(src, "manifest.tsv"), 4)]
    named = read_rows(os.path.join(src, "named.tsv"), 4)

    index = {"sfx": {}, "bgm": {}, "named": {},
             "notes": {"sfx": {}, "bgm": {}, "named": {}}}
    for kind, num, desc in rows:
        sec = lengths[(kind, str(num))]
        path = f"sfx/sfx_{num:03d}.ogg" if kind == "sfx" else f"bgm/bgm_{num:02d}.ogg"
        index[kind][str(num)] = path
        what = "loop" if kind == "bgm" else "length"
        index["notes"][kind][str(num)] = f"{desc} ({what} {sec:.2f} s)"
    for name, _, played_by, desc in named:
        sec = lengths[("named", name)]
        index["named"][name] = f"named/{name}.ogg"
        index["notes"]["named"][name] = f"{desc}; played by {played_by} (length {sec:.2f} s)"
    with open(os.path.join(audio, "clips.json"), "w") as f:
        json.dump(index, f, indent=2, ensure_ascii=False)
        f.write("\n")

    table = ["| clip | number | what it is | length |", "|---|---|---|---|"]
    for kind, num, desc in rows:
        label = "sound effect" if kind == "sfx" else "music"
        table.append(f"| {label} | {num} | {desc} | {lengths[(kind, str(num))]:.2f} s |")
    named_table = ["| name | played by | what it is | length |", "|---|---|---|---|"]
    for name, _, played_by, desc in named:
        named_table.append(f"| `{name}` | `{played_by}` | {desc} | {lengths[('named', name)]:.2f} s |")

    readme = os.path.join(audio, "README.md")
    text = open(readme).read()
    text = replace_between(text, "<!-- clip table -->", "<!-- end of clip table -->", table)
    text = replace_between(text, "<!-- named clip table -->", "<!-- end of named clip table -->",
                           named_table)
    with open(readme, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
