"""The save layout table, assets/scenes/save_layout.json, kept by build_museum.py.

A save slot writes the scene path of every saved object beside its flag, so
a later build finds each flag's object by name however its lists grew. The
table holds what the game needs beyond that (docs/saving.md):

  unnamed   the saved lists of the last build that wrote no names: a slot
            without names is read by it. Recorded once; never rewritten.
  names     every saved path any build has written, in the order they came.
            A path stays listed for good: saves in the players' hands hold it.
  renamed   old path -> new path, from RENAMED below.
  dropped   paths taken out of the game, from DROPPED below.

Renaming or removing a saved object (or the cell, close-up or folder it
stands in, which changes its path) needs an entry here, or the generator
stops and the scene check fails; a save naming it would not load.
"""
import json
import os

# Old scene path -> new scene path of a saved object that was renamed or moved.
RENAMED = {
}

# Scene paths of saved objects taken out of the game; their stored flags are ignored.
DROPPED = [
    # The shadow close-up's look, which Back undoes (tools/scenes/exhibits/second_shadow.py).
    "Second Floor/Hall 1/Picture/Lamp",
    "Second Floor/Hall 1/Picture/Exhibit Light",
    "Second Floor/Hall 1/Picture/Exhibit Shadows",
    "Second Floor/Hall 1/Picture/Give Up Button",
    # The mouse hole's held-out hand, which Back withdraws (tools/scenes/exhibits/second_mouse_hole.py).
    "Second Floor/Slot 2/Picture/Mouse Hand",
    # A second copy of the sheep's-mouth owl that nothing showed; the haunted doll's
    # "Sheep Mouth Hint" is the one (tools/scenes/exhibits/third_haunted_doll.py).
    "Third Floor/Sheep's Mouth/Picture/Owl Hint",
]

FLAG_KEYS = ["objectActive0", "objectActive1", "objectActive2", "objectActive3", "itemImages"]


def current(path):
    seen = set()
    while path in RENAMED and path not in seen:
        seen.add(path)
        path = RENAMED[path]
    return path


def update(file, lists, record_unnamed=False):
    """Brings the table at `file` up to the scene's saved `lists` (flag key ->
    paths) and returns it. Raises SystemExit when a saved path is gone with no
    RENAMED or DROPPED entry, or the table is missing (it is history: restore
    it from git; only the first build that wrote names recorded it)."""
    if os.path.exists(file):
        old = json.load(open(file))
    elif record_unnamed:
        old = {"unnamed": {k: list(lists[k]) for k in FLAG_KEYS}, "names": []}
    else:
        raise SystemExit("%s is missing: restore it from git (it holds the layout of the players' older saves)" % file)
    scene = [p for k in FLAG_KEYS for p in lists[k] if p]
    in_scene = set(scene)
    saved = old["names"] + [p for k in FLAG_KEYS for p in old["unnamed"][k] if p]
    gone = sorted({p for p in saved if current(p) not in in_scene and p not in DROPPED and current(p) not in DROPPED})
    if gone:
        raise SystemExit("saved objects gone from the scene with no RENAMED or DROPPED entry in "
                         "tools/scenes/save_layout.py:\n  " + "\n  ".join(gone))
    names = list(old["names"])
    listed = set(names)
    names.extend(p for p in scene if p not in listed and not listed.add(p))
    return {"comment": "How save slots find their objects (docs/saving.md). Kept by tools/scenes/build_museum.py "
                       "from tools/scenes/save_layout.py: edit that, not this file.",
            "unnamed": old["unnamed"], "names": names, "renamed": dict(RENAMED), "dropped": list(DROPPED)}
