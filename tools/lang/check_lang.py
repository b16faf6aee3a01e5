#!/usr/bin/env python3
"""Check the language tables in assets/lang/ against the English source.

Every language named in languages.json must have a file that is valid UTF-8
JSON with the same shape as en.json: a non-empty `name`, a `messages` object
with exactly the same message numbers, a `strings` object with exactly the
same keys, no empty text, and the same number of line breaks (the two
characters backslash and n) in each text as the English one.

Faults go to stderr, one per line; one summary line goes to stdout.
Exit status is 0 when there are no faults, 1 otherwise.

Usage: python3 tools/lang/check_lang.py [LANG_DIR]
"""
import json
import sys
from pathlib import Path

SOURCE = "en"
ORDER_FILE = "languages.json"
BREAK = "\\n"  # backslash + n, turned into a line break by the game
SECTIONS = ("messages", "strings")


def default_dir():
    return Path(__file__).resolve().parents[2] / "assets" / "lang"


def no_duplicates(pairs):
    keys = [k for k, _ in pairs]
    dupes = sorted({k for k in keys if keys.count(k) > 1})
    if dupes:
        raise ValueError("duplicate key(s) " + ", ".join(repr(k) for k in dupes))
    return dict(pairs)


def load(path, faults):
    """Parse one file; on failure record a fault and return None."""
    try:
        text = path.read_text(encoding="utf-8")
    except FileNotFoundError:
        faults.append(f"{path.name}: missing")
        return None
    except UnicodeDecodeError as e:
        faults.append(f"{path.name}: not UTF-8 ({e.reason} at byte {e.start})")
        return None
    try:
        return json.loads(text, object_pairs_hook=no_duplicates)
    except ValueError as e:
        faults.append(f"{path.name}: invalid JSON: {e}")
        return None


def check_table(name, doc, source, faults):
    """Compare one parsed language table with the parsed source table."""
    if not isinstance(doc, dict):
        faults.append(f"{name}: top level is not an object")
        return
    extra = sorted(set(doc) - {"name", *SECTIONS})
    if extra:
        faults.append(f"{name}: unknown top-level key(s) {', '.join(extra)}")
    if not isinstance(doc.get("name"), str) or not doc["name"].strip():
        faults.append(f"{name}: 'name' missing or empty")
    for section in SECTIONS:
        want = source.get(section, {})
        have = doc.get(section)
        if not isinstance(have, dict):
            faults.append(f"{name}: '{section}' missing or not an object")
            continue
        missing = [k for k in want if k not in have]
        unknown = [k for k in have if k not in want]
        if missing:
            faults.append(f"{name}: {section} missing {', '.join(missing)}")
        if unknown:
            faults.append(f"{name}: {section} not in {SOURCE}: {', '.join(unknown)}")
        for key, en_text in want.items():
            if key not in have:
                continue
            text = have[key]
            where = f"{name}: {section}[{key}]"
            if not isinstance(text, str):
                faults.append(f"{where} is not a string")
                continue
            if not text.strip():
                faults.append(f"{where} is empty")
                continue
            if "\n" in text or "\r" in text:
                faults.append(f"{where} holds a raw line break; write \\\\n in the JSON")
            if isinstance(en_text, str) and text.count(BREAK) != en_text.count(BREAK):
                faults.append(f"{where} has {text.count(BREAK)} line break(s), "
                              f"{SOURCE} has {en_text.count(BREAK)}")


def main(argv):
    lang_dir = Path(argv[1]) if len(argv) > 1 else default_dir()
    faults = []
    source = load(lang_dir / f"{SOURCE}.json", faults)
    order_doc = load(lang_dir / ORDER_FILE, faults)
    if source is None or order_doc is None:
        for f in faults:
            print(f, file=sys.stderr)
        print(f"check_lang: FAILED, cannot read {SOURCE}.json or {ORDER_FILE} in {lang_dir}")
        return 1

    order = order_doc.get("order") if isinstance(order_doc, dict) else None
    if not isinstance(order, list) or not all(isinstance(c, str) for c in order):
        faults.append(f"{ORDER_FILE}: 'order' must be a list of language codes")
        order = []
    if order and order[0] != SOURCE:
        faults.append(f"{ORDER_FILE}: first language must be {SOURCE}")
    if len(set(order)) != len(order):
        faults.append(f"{ORDER_FILE}: a language code appears twice")

    # Files in the folder that the game would never load are a fault too.
    on_disk = {p.stem for p in lang_dir.glob("*.json") if p.name != ORDER_FILE}
    for stray in sorted(on_disk - set(order)):
        faults.append(f"{stray}.json: not listed in {ORDER_FILE}")

    check_table(f"{SOURCE}.json", source, source, faults)
    for code in order:
        if code == SOURCE:
            continue
        doc = load(lang_dir / f"{code}.json", faults)
        if doc is not None:
            check_table(f"{code}.json", doc, source, faults)

    counts = ", ".join(f"{len(source.get(s, {}))} {s}" for s in SECTIONS)
    for f in faults:
        print(f, file=sys.stderr)
    if faults:
        print(f"check_lang: FAILED, {len(faults)} fault(s) in {len(order)} languages ({counts})")
        return 1
    print(f"check_lang: OK, {len(order)} languages, {counts} each")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
