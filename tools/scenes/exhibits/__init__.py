"""The exhibits of the museum, one module per exhibit or small group of them.

Each module names its floor (FLOOR = "storage", "first", ...) and has
place(f), which adds its objects to the cells of that floor through the
floor builder `f` of tools/scenes/build_museum.py:

  f.add(cell, obj, saved=False) -> path   put obj on the cell's picture; saved=True
                                          lists it in the save slot (every object a
                                          puzzle shows or hides must be saved)
  f.picture_path(cell)                    "<Floor>/<cell>/Picture"
  f.find_child(cell, name)                an object already on the picture (a way in)
  f.root                                  the floor's root name ("Storage Room")

Modules are placed in the order of their file names.
"""
import importlib
import os
import pkgutil

HERE = os.path.dirname(os.path.abspath(__file__))
MODULES = [importlib.import_module("exhibits." + m.name)
           for m in sorted(pkgutil.iter_modules([HERE]), key=lambda m: m.name)]


def place(f):
    for m in MODULES:
        if getattr(m, "FLOOR", None) == f.key:
            m.place(f)
