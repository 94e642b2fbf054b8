#!/usr/bin/env python3
"""Writes the Windows program's table of Japanese texts from the compiled catalogue.

  cmake/japanese_texts_table.py CATALOGUE.mo TABLE.inc

Reads the entries msgfmt compiled from po/ja.po (fuzzy and untranslated ones are not there) and
writes kJapaneseTexts, an array of {english, japanese} sorted by the English text's bytes, for
src/platform/japanese_texts.cpp to include.
"""

import gettext
import sys


def literal(text):
    """The text as C++ string literals, one per line of it, UTF-8 left as it is."""
    pieces, piece = [], ""
    for c in text:
        if c in '\\"':
            piece += "\\" + c
        elif c == "\n":
            pieces.append(piece + "\\n")
            piece = ""
        elif ord(c) < 0x20 or c == "\x7f":
            piece += "\\%03o" % ord(c)
        else:
            piece += c
    if piece or not pieces:
        pieces.append(piece)
    return "\n     ".join('"%s"' % p for p in pieces)


def main(catalogue_path, table_path):
    with open(catalogue_path, "rb") as catalogue:
        entries = gettext.GNUTranslations(catalogue)._catalog
    texts = sorted(((english, japanese) for english, japanese in entries.items() if english),
                   key=lambda entry: entry[0].encode("utf-8"))
    lines = ["// Made from po/ja.po by cmake/japanese_texts_table.py; do not edit.",
             "constexpr TranslatedText kJapaneseTexts[] = {"]
    for english, japanese in texts:
        lines.append("    {%s,\n     %s}," % (literal(english), literal(japanese)))
    lines.append("};")
    with open(table_path, "w", encoding="utf-8") as table:
        table.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
