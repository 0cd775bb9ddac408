#!/usr/bin/env python3
"""Fails when a catalogue leaves any text of the program untranslated.

Usage: check-translations.py LUPDATE SOURCE_DIR CATALOGUE.ts...

Each catalogue is brought up to date with the code in a scratch copy first (as
`update_translations` would), so a text added to the code without a translation fails too, as
does a translation whose source text is gone. A translation must keep its source's %1..%9 and
its leading and trailing blanks (titles start with one; captions such as "Saves: " end with one)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ALIASES = "translate+=Translated,translate+=TranslatedUtf8,QT_TRANSLATE_NOOP+=ForTranslation"


def refreshed(lupdate, sources, catalogue, scratch):
    copy = os.path.join(scratch, os.path.basename(catalogue))
    shutil.copyfile(catalogue, copy)
    subprocess.run([lupdate, "-silent", "-tr-function-alias", ALIASES, "-locations", "none", "-no-ui-lines",
                    "-extensions", "cpp,h", sources, "-ts", copy], check=True)
    return copy


def edges(text):
    return len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))


def problems(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or "" if translation is not None else ""
            kind = translation.get("type") if translation is not None else "missing"
            where = "%s: %r" % (name, source)
            if kind in ("vanished", "obsolete"):
                found.append("%s: no longer in the code" % where)
            elif kind == "unfinished" or not text:
                found.append("%s: not translated" % where)
            elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                found.append("%s: %r does not keep the placeholders" % (where, text))
            elif edges(source) != edges(text):
                found.append("%s: %r does not keep the leading or trailing blanks" % (where, text))
    return found


def main():
    lupdate, sources, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in catalogues:
            found = problems(refreshed(lupdate, sources, catalogue, scratch))
            print("%s: %s" % (os.path.basename(catalogue), "complete" if not found else "%d problems" % len(found)))
            for problem in found:
                print("  " + problem)
            failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
