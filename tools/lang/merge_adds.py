#!/usr/bin/env python3
"""Merge new texts into the language tables in assets/lang/.

The input is a JSON file of the shape
  {"en": {"messages": {"60": "..."}, "strings": {"item.pot": "Pot"}}, "de": {...}, ...}
New keys are added (messages kept in numeric order, strings at the end);
a key that already holds a different text is reported and left alone unless
--replace is given. The tables are locked while they are rewritten, so
several people can merge at once; each file is written atomically.

Usage: python3 tools/lang/merge_adds.py [--replace] ADDS.json [ADDS.json ...]
"""
import fcntl
import json
import os
import sys
import tempfile
from pathlib import Path

LANG = Path(__file__).resolve().parents[2] / "assets" / "lang"


def write_atomic(path, data):
    fd, tmp = tempfile.mkstemp(dir=path.parent, prefix=path.name + ".")
    with os.fdopen(fd, "w", encoding="utf-8") as fh:
        fh.write(json.dumps(data, indent=2, ensure_ascii=False) + "\n")
        fh.flush()
        os.fsync(fh.fileno())
    os.replace(tmp, path)


def merge(adds, replace):
    problems = 0
    for code, sections in adds.items():
        path = LANG / (code + ".json")
        if not path.exists():
            print("no table %s" % path, file=sys.stderr)
            problems += 1
            continue
        table = json.loads(path.read_text(encoding="utf-8"))
        for section in ("messages", "strings"):
            for key, text in sections.get(section, {}).items():
                old = table[section].get(key)
                if old is not None and old != text and not replace:
                    print("%s %s %s: keeps %r (new %r)" % (code, section, key, old, text), file=sys.stderr)
                    problems += 1
                    continue
                table[section][key] = text
        table["messages"] = dict(sorted(table["messages"].items(), key=lambda kv: int(kv[0])))
        write_atomic(path, table)
    return problems


def main(argv):
    replace = "--replace" in argv
    files = [a for a in argv if a != "--replace"]
    if not files:
        print(__doc__, file=sys.stderr)
        return 2
    with open(LANG / ".merge.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        problems = sum(merge(json.load(open(f, encoding="utf-8")), replace) for f in files)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
