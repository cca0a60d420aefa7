"""Letters and case as tambrel-words counts them, for the reference model (model.py): which
characters are vowels and letters, one-to-one lower and upper case and case folding, proper case,
and command-line text as the program reads it."""

import functools
import os
import unicodedata

# The man page: "vowel: one of a, e, i, o, u"; a consonant is any other character, y included.
# Accented letters are no vowels: "é" is a consonant.
VOWELS = {"a", "e", "i", "o", "u"}


@functools.lru_cache(maxsize=None)
def lower_char(c):
    # Open: a character whose lower case is several characters (the dotted capital I) keeps its
    # own form; half of the mapping would be another letter.
    low = c.lower()
    return low if len(low) == 1 else c


@functools.lru_cache(maxsize=None)
def upper_char(c):
    # The same rule: the sharp s and the Greek letters with a subscript iota stay as they are.
    up = c.upper()
    return up if len(up) == 1 else c


@functools.lru_cache(maxsize=None)
def fold_char(c):
    # "case not counted (accented letters too)" for patterns: case folding, one character to one.
    # Where full folding gives several characters (sharp s, capital sharp s), the one-to-one lower
    # case stands in.
    folded = c.casefold()
    if len(folded) == 1:
        return folded
    return lower_char(c)


def lower_text(text):
    return "".join(lower_char(c) for c in text)


def is_letter(c):
    return unicodedata.category(c) in ("Lu", "Ll", "Lt", "Lm", "Lo")


# Open: the man page says -u upper-cases the letter "after every blank". The program's blanks
# there are the ASCII ones (space, tab, line feed, VT, FF, CR) and NUL; a no-break space is none.
PROPER_CASE_BLANKS = {" ", "\t", "\n", "\v", "\f", "\r", "\0"}


@functools.lru_cache(maxsize=None)
def proper_case(word):
    out = []
    at_start = True
    for c in word:
        out.append(upper_char(c) if at_start else lower_char(c))
        at_start = c in PROPER_CASE_BLANKS
    return "".join(out)


# The blanks around a part-of-speech name: Unicode's separators, tab to CR, and NEL.
BLANKS = " \t\n\v\f\r\x85\xa0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008" \
         "\u2009\u200a\u2028\u2029\u202f\u205f\u3000"


def valid_text(argument):
    """An argument as the program reads it: UTF-8, each byte that is not part of a well-formed
    sequence replaced by U+FFFD."""
    if isinstance(argument, str):
        data = os.fsencode(argument)
    else:
        data = argument
    out = []
    i = 0
    while i < len(data):
        for size in (1, 2, 3, 4):
            try:
                character = data[i:i + size].decode("utf-8")
            except UnicodeDecodeError:
                continue
            if len(character) == 1:
                out.append(character)
                i += size
                break
        else:
            out.append("\ufffd")
            i += 1
    return "".join(out)
