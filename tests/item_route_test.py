"""The item-route check (tools/check/item_route.py) finds each kind of dead end:
the museum's own data, broken in one place, must fail with a fault that names
the item (or lock) and the step."""
import copy
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "check"))
import item_route  # noqa: E402

SCENES = os.path.join(ROOT, "assets", "scenes", "museum")


def scene_edit(kind, change, **match):
    """A scene edit: `change(object, component)` on the first component of `kind` whose fields match."""
    def edit(scenes):
        def walk(o):
            for c in o.get("components", []):
                if c.get("type") == kind and all(c.get(k) == v for k, v in match.items()):
                    change(o, c)
                    return True
            return any(walk(ch) for ch in o.get("children", []))
        assert any(walk(o) for s in scenes.values() for o in s.get("objects", [])), (kind, match)
    return edit


def keep(*names):
    """Walkthrough edits: the ledger rows of `names` say the item stays after its use."""
    return [("| %s |" % n, "| used up |", "| stays |") for n in names]


# (case, scene edit, walkthrough edits as (line start, old, new), the fault it must give)
CASES = [
    ("a source removed", scene_edit("GetItem", lambda o, c: o["components"].remove(c), itemName="@item.cheese"), [],
     "Cheese (got at step 24): nothing in the scene data gives it"),
    ("the only consumer taking another item",
     scene_edit("ElevatorManager", lambda o, c: c.update(itemString="Staff Card")), [],
     "Key card (used at step 59): nothing in the scene data takes it"),
    ("a consumer moved before its source", None,
     [("| Cheese |", '"2nd Floor Mouse Hole" | 32 |', '"2nd Floor Mouse Hole" | 20 |')],
     "Cheese: used at step 20 before it is got at step 24"),
    ("got and used in one step the check does not allow", None,
     [("| Scissors |", "| 18 | little prince box", "| 19 | little prince box")],
     "Scissors: got and used in the same step 19"),
    ("an eleventh item held", None,
     keep("Pot", "Water (1)", "Eyepiece", "Feather"),
     "step 15: 11 items held with Staff key, Paper cup, Spoon, more than the inventory's 10"),
    ("an exchange with ten held", None,
     keep("Water (1)", "Eyepiece", "Feather", "Gold bead", "Coffee filter", "Staff key"),
     "step 43: Moonstone is handed over with 10 items held"),
    ("a bracket's count", None,
     [("32.", "[5: spoon, egg, cord, water, bean]", "[6: spoon, egg, cord, water, bean]")],
     "step 32: the route says [6] held, the replay holds 5"),
    ("a bracket's names", None,
     [("5.", "[3: glass, pot, water]", "[3: glass, pot, coin]")],
     "step 5: the route lists coin, which is not held after it"),
    ("a hint seen after its lock", None,
     [("| Clock face 4:45 |", "| 17 (staff-only room) |", "| 23 (staff-only room) |")],
     "Clock face 4:45: its hint is seen at step 23, after the lock is solved at step 22"),
    ("a view the museum lacks", None,
     [("| Towel |", '"Washbasin Mirror"', '"Washbasin Mirrror"')],
     'Towel (got at step 17): the ledger names "Washbasin Mirrror", which is no view of the museum'),
]


def edit_text(text, edits):
    lines = text.split("\n")
    for start, old, new in edits:
        hits = [i for i, l in enumerate(lines) if l.startswith(start) and old in l]
        assert len(hits) == 1, (start, old, hits)
        lines[hits[0]] = lines[hits[0]].replace(old, new)
    return "\n".join(lines)


class ItemRoute(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scenes = item_route.load_scenes(SCENES)
        cls.views = item_route.load_views(SCENES)
        with open(os.path.join(ROOT, "docs", "walkthrough.md"), encoding="utf-8") as f:
            cls.text = f.read()

    def test_each_broken_copy_fails_naming_its_item_and_step(self):
        for name, scene_edit, text_edits, fault in CASES:
            with self.subTest(name):
                scenes = self.scenes
                if scene_edit:
                    scenes = copy.deepcopy(self.scenes)
                    scene_edit(scenes)
                faults, _ = item_route.check(scenes, self.views, edit_text(self.text, text_edits))
                self.assertTrue(any(f.startswith(fault) for f in faults), "\n".join(faults))

    def test_an_optional_use_is_replayed_both_ways(self):
        # The Moonstone may go into its socket at 46 or at 54: between them the route holds a range.
        text = edit_text(self.text, [("46.", "[4–5]", "[4]")])
        faults, _ = item_route.check(self.scenes, self.views, text)
        self.assertTrue(any(f.startswith("step 46: the route says [4] held, the replay holds 4–5") for f in faults),
                        faults)


if __name__ == "__main__":
    unittest.main()
