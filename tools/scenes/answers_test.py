#!/usr/bin/env python3
"""The puzzles' answers live once, in the art that draws their hints: the art
records what it draws in its floor's layout data, and the scenes set each lock
from that record. Changing a record changes the lock; drawing one answer two
ways is refused.

Run: python3 tools/scenes/answers_test.py   (the test command's generator_answers)
"""
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import art_layout  # noqa: E402

sys.path.insert(0, art_layout.ART)
from artkit import layout as art_kit  # noqa: E402


def components(tree, kind):
    """Every component of type `kind` anywhere under `tree` (scene objects)."""
    found = []
    if isinstance(tree, dict):
        if tree.get("type") == kind:
            found.append(tree)
        for v in tree.values():
            found += components(v, kind)
    elif isinstance(tree, list):
        for v in tree:
            found += components(v, kind)
    return found


class Recorder(unittest.TestCase):
    def test_an_answer_is_written_once_and_read_back_by_another_floor(self):
        with tempfile.TemporaryDirectory() as out:
            old = art_kit.OUT
            art_kit.OUT = out
            try:
                F = art_kit.Floor("plate", "Plate", "")
                F.view("Plate", "plate.svg")
                self.assertEqual(F.answer("code", [4, 2], "the plate's digits"), [4, 2])
                F.answer("code", [4, 2], "drawn again, the same")
                with self.assertRaises(AssertionError):
                    F.answer("code", [2, 4], "drawn again, otherwise")
                os.makedirs(os.path.join(out, "plate"))
                F.write_layout()
                self.assertEqual(art_kit.drawn_answer("plate", "code"), [4, 2])
            finally:
                art_kit.OUT = old

    def test_a_floor_without_answers_keeps_its_layout_as_it_was(self):
        F = art_kit.Floor("bare", "Bare", "")
        F.view("Bare", "bare.svg")
        self.assertNotIn("answers", F.layout())


class ScenesFollowTheRecord(unittest.TestCase):
    """The scenes built from layout data whose answers were changed: each lock
    takes the changed value (the generator is loaded on that copy alone)."""

    CHANGED = {
        ("storage", "door code"): [9, 0, 0, 2],
        ("first", "melody 1"): [0, 1, 2],
        ("first", "clock time"): [2, 30],
        ("second", "burnt note"): [1, 3, 12],
        ("first", "loupe picture"): [[6, -1, -1, -1, -1], [-1, -1, -1, -1, 8]],
        ("cctv", "rotor goal"): [1, 1, 1, 1, 1, 1],
        ("fourth", "elixir recipe"): [0, 1, 2],
        ("third", "tear marks"): [0, 0, 0, 7],
    }

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="answers-")
        for folder in sorted(os.listdir(art_layout.ART)):
            src = os.path.join(art_layout.ART, folder, "layout.json")
            if os.path.isfile(src):
                os.makedirs(os.path.join(cls.tmp, folder))
                shutil.copy(src, os.path.join(cls.tmp, folder))
        for (folder, name), value in cls.CHANGED.items():
            path = os.path.join(cls.tmp, folder, "layout.json")
            with open(path) as fh:
                data = json.load(fh)
            data["answers"][name]["value"] = value
            with open(path, "w") as fh:
                json.dump(data, fh)
        art_layout.ART = cls.tmp
        art_layout._data.cache_clear()
        import build_museum
        cls.floors = {key: build_museum.build_floor(key) for key in ("storage", "first", "fourth")}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def one(self, floor, kind):
        """The component of type `kind` on `floor` (its copies all alike)."""
        found = components(list(self.floors[floor].cells.values()), kind)
        self.assertTrue(found, kind)
        self.assertTrue(all(c == found[0] for c in found), kind)
        return found[0]

    def test_each_lock_takes_the_changed_record(self):
        cases = [
            ("storage", "DoorLockButtonManager", "answer", [9, 0, 0, 2]),
            ("storage", "GrandFatherClockChimeTubeManager", "answer1", [0, 1, 2]),
            # Rune i names number PAIRS[i] on the whizzer board: 1 is A, 3 is B, 12 is K.
            ("storage", "VendingMachineManager", "answer1", "ABK"),
            ("first", "LoupeBoxPuzzleManager", "target", [6, -1, -1, -1, -1, -1, -1, -1, -1, 8]),
            ("fourth", "PatternRotorManager", "goal", [1, 1, 1, 1, 1, 1]),
            ("fourth", "ElixirCompoundingManager", "answerOrder", [0, 1, 2]),
            ("fourth", "LaptopPasswordManager", "answer", [0, 0, 0, 7]),
        ]
        for floor, kind, field, want in cases:
            with self.subTest(kind=kind):
                self.assertEqual(self.one(floor, kind)[field], want)

    def test_the_clock_hands_stop_at_the_drawn_time(self):
        # 2:30 as angles counter-clockwise from twelve: the hour hand at 360 - 75, the minute hand at 360 - 180.
        self.assertEqual(self.one("storage", "ClockClearCheck")["answerZ"], [285, 180])


if __name__ == "__main__":
    unittest.main()
