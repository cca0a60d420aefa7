#!/usr/bin/env python3
"""What tambrel-words' options mean, said a second time, as plainly as it can be said.

Written from the README ("Words on the command line", "Where things live") and the manual page
(packaging/man/tambrel-words.1), sharing nothing with the program, so that the property checks
beside it can compare the two over random options and word databases. Where the documents left
a question open, the answer the program gives is taken and named in a comment starting "Open:".

Interface (kept stable; other tests call it):
    parse_args(list_of_arguments) -> Options     (raises Usage: the program exits 2)
    word_rows(db_path) -> list[Row]              (raises Runtime: the program exits 1)
    passing(db_path, options) -> list[str]       every passing row's word, in row order
    join(words, options) -> bytes                the output for these drawn words
    available(db_path, options) -> (count, bits_word, bits_line)

From the command line:
    python3 model.py passing [tambrel-words options...]
prints the words that pass, one a line (LF), in row order, duplicates as the rows hold them and
as the rows spell them (-u, layouts and the like change how words are written, not which pass).
The database is --database FILE, else dbWords.mdb in $TAMBREL_APP_DIR. Exit status 2 for a usage
error and 1 for a failure at run time, with one line on standard error, as the program does.
"""

import functools
import math
import os
import sqlite3
import sys
import unicodedata
from dataclasses import dataclass, field
from typing import List, Optional


class Usage(Exception):
    """A request the program refuses before it reads anything: exit status 2."""


class Runtime(Exception):
    """A request that fails once the program runs: exit status 1."""


# ---------------------------------------------------------------------------------------------
# Letters and case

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


# ---------------------------------------------------------------------------------------------
# The words of a database


@dataclass
class Info:
    level: int  # 1 to 5; 0 when the entry gives none that counts
    parts: frozenset  # part names the entry's pos holds
    pos: str  # as stored ("" when not text)
    definitions: str  # as stored ("" when not text)


@dataclass
class Row:
    word: str
    infos: List[Info]  # every entry of word_info for this word, in the table's order

    @property
    def info(self):
        return self.infos[0] if self.infos else None


PART_NAMES = ["noun", "verb", "adjective", "adverb", "pronoun", "preposition", "conjunction",
              "determiner", "interjection"]


def decode_word(value):
    """The text of a row if it is a word, else None. The README: rows holding NULL, empty text,
    numbers, blobs, text that is not valid UTF-8, or text without a letter are no words."""
    kind, data = value
    if kind != "text":
        return None
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return None
    if not any(is_letter(c) for c in text):
        return None
    return text


def info_of(level_kind, level, pos_kind, pos, definitions_kind, definitions):
    # Open: only a whole number 1 to 5 stored as an integer is a level; any other value (text,
    # a real, a number out of range, NULL) leaves the word without one.
    known = level_kind == "integer" and 1 <= level <= 5
    pos_text = pos.decode("utf-8", "replace") if pos_kind == "text" else ""
    definitions_text = (definitions.decode("utf-8", "replace") if definitions_kind == "text"
                        else "")
    # Open: the stored pos is compared name by name, exactly ("noun,verb"); a name it does not
    # know, another case or blanks around a name add nothing.
    parts = frozenset(name for name in pos_text.split(",") if name in PART_NAMES)
    return Info(level if known else 0, parts, pos_text, definitions_text)


def open_database(db_path):
    if not os.path.isfile(db_path):
        raise Runtime(f"{db_path}: no such file")
    try:
        connection = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True)
        connection.text_factory = bytes
        connection.execute("SELECT word FROM words LIMIT 0")
    except sqlite3.Error as error:
        raise Runtime(f"{db_path}: {error}")
    return connection


def has_word_info(connection):
    try:
        connection.execute("SELECT word, level, pos, definitions FROM word_info LIMIT 0")
        return True
    except sqlite3.Error:
        return False


_rows_cache = {}


def word_rows(db_path):
    """Every row of table `words` that holds a word, in the table's order, with what `word_info`
    says of it (entries keyed by exactly the same text). Info is empty when the word_info table is
    missing or has not the four columns; see has_information()."""
    stat = os.stat(db_path) if os.path.isfile(db_path) else None
    key = (db_path, stat.st_mtime_ns, stat.st_size, stat.st_ino) if stat else None
    if key in _rows_cache:
        return _rows_cache[key]
    connection = open_database(db_path)
    try:
        entries = {}
        if has_word_info(connection):
            for row in connection.execute(
                    "SELECT typeof(word), word, typeof(level), level, typeof(pos), pos, "
                    "typeof(definitions), definitions FROM word_info"):
                if row[0] != b"text":
                    continue
                kinds = [k.decode() for k in row[0::2]]
                entries.setdefault(row[1], []).append(
                    info_of(kinds[1], row[3], kinds[2], row[5], kinds[3], row[7]))
        rows = []
        for kind, data in connection.execute("SELECT typeof(word), word FROM words"):
            word = decode_word((kind.decode(), data))
            if word is not None:
                rows.append(Row(word, entries.get(data, [])))
    finally:
        connection.close()
    if key:
        _rows_cache[key] = rows
    return rows


def has_information(db_path):
    connection = open_database(db_path)
    try:
        return has_word_info(connection)
    finally:
        connection.close()


# ---------------------------------------------------------------------------------------------
# The options


@dataclass
class Options:
    count: int = 100
    min_length: int = 0
    max_length: Optional[int] = None
    starts: List[str] = field(default_factory=list)
    ends: List[str] = field(default_factory=list)
    nths: List[tuple] = field(default_factory=list)  # (N or "last", "vowel"/"consonant"/letter)
    pattern: Optional[str] = None
    level: Optional[int] = None
    parts: frozenset = frozenset()
    define: bool = False
    upper: bool = False
    layout: str = "lines"  # lines, spaces, commas, comma-spaces, separator
    separator: str = ""
    per_line: Optional[int] = None
    crlf: bool = False
    unique: bool = False
    available: bool = False
    seed: Optional[int] = None
    output: Optional[str] = None
    database: Optional[str] = None
    help: bool = False
    version: bool = False

    def needs_information(self):
        return self.level is not None or bool(self.parts) or self.define


WITH_VALUE = {"count": "n", "n": "n", "length": "l", "l": "l", "min-length": "min-length",
              "max-length": "max-length", "start": "start", "end": "end", "nth": "nth",
              "is": "is", "pattern": "pattern", "level": "level", "pos": "pos",
              "per-line": "per-line", "layout": "layout", "separator": "separator",
              "seed": "seed", "output": "o", "o": "o", "database": "database"}
WITHOUT_VALUE = {"help": "h", "h": "h", "help-all": "h", "version": "v", "v": "v",
                 "common": "common", "define": "define", "available": "available",
                 "upper": "u", "u": "u", "crlf": "crlf", "unique": "unique"}
SHORT_WITH_VALUE = {"n", "l", "o"}
SHORT_WITHOUT_VALUE = {"h", "v", "u"}
LAYOUTS = {"lines", "spaces", "commas", "comma-spaces"}
SEPARATORS = {"spaces": " ", "commas": ",", "comma-spaces": ", "}


def whole_number(text, name):
    # "a whole number from 0 up". Open: blanks after the digits are let through; nothing else is.
    digits = text.rstrip(" \t\n\v\f\r")
    if not digits or not all("0" <= c <= "9" for c in digits):
        raise Usage(f"--{name}: '{text}' is not a whole number from 0 up")
    value = int(digits)
    if value >= 2 ** 64:
        raise Usage(f"--{name}: '{text}' is too large")
    return value


def one_character(text, name):
    # "a constraint letter of more than one character" is refused, and so is none.
    # The program also refuses one character beyond the first plane (see the tests' xfail).
    if len(text) != 1:
        raise Usage(f"--{name}: '{text}' is not a single character")
    return text


def read_arguments(arguments):
    """The values typed for each option, in the order typed, and the arguments that are no
    option. Long options only by their whole name, --name=value or --name value; short ones
    bundled (-un5) or apart (-n 5); "--" ends the options."""
    values = {}
    others = []
    unknown = []
    i = 0
    while i < len(arguments):
        argument = arguments[i]
        i += 1
        if argument == "--":
            others.extend(arguments[i:])
            break
        if argument.startswith("--"):
            name, equals, value = argument[2:].partition("=")
            if name in WITH_VALUE:
                if not equals:
                    if i >= len(arguments):
                        raise Usage(f"Missing value after '--{name}'.")
                    value = arguments[i]
                    i += 1
                values.setdefault(WITH_VALUE[name], []).append(value)
            elif name in WITHOUT_VALUE:
                if equals:
                    raise Usage(f"Unexpected value after '--{name}'.")
                values.setdefault(WITHOUT_VALUE[name], []).append("")
            else:
                unknown.append(name)
        elif argument.startswith("-") and argument != "-":
            letters = argument[1:]
            while letters:
                letter, letters = letters[0], letters[1:]
                if letter in SHORT_WITH_VALUE:
                    if not letters:
                        if i >= len(arguments):
                            raise Usage(f"Missing value after '-{letter}'.")
                        letters = arguments[i]
                        i += 1
                    values.setdefault(letter, []).append(letters)
                    letters = ""
                elif letter in SHORT_WITHOUT_VALUE:
                    values.setdefault(letter, []).append("")
                else:
                    unknown.append(letter)
        else:
            others.append(argument)
    if unknown:
        raise Usage("Unknown option(s): " + ", ".join(unknown))
    return values, others


def parse_args(arguments):
    """The options of one run, as the program reads `arguments` (its command line without the
    program's name). Open: the documents do not say what an option given twice means; the last
    value holds, except --start, --end and the --nth/--is pairs, which each add a filter, all of
    which must hold ("Every filter given must hold")."""
    values, others = read_arguments([valid_text(a) for a in arguments])
    options = Options()
    last = {name: typed[-1] for name, typed in values.items()}
    if "h" in values:
        options.help = True
        return options
    if "v" in values:
        options.version = True
        return options
    if others:
        raise Usage(f"'{others[0]}': unexpected argument")

    if "n" in last:
        options.count = whole_number(last["n"], "count")
    ranged = "min-length" in last or "max-length" in last
    if "l" in last:
        if ranged:
            raise Usage("--length and --min-length/--max-length: choose one")
        options.min_length = options.max_length = whole_number(last["l"], "length")
    if "min-length" in last:
        options.min_length = whole_number(last["min-length"], "min-length")
    if "max-length" in last:
        options.max_length = whole_number(last["max-length"], "max-length")
    if options.max_length is not None and options.min_length > options.max_length:
        raise Usage("--min-length is above --max-length")

    options.starts = [one_character(c, "start") for c in values.get("start", [])]
    options.ends = [one_character(c, "end") for c in values.get("end", [])]
    nths, iss = values.get("nth", []), values.get("is", [])
    if len(nths) != len(iss):
        raise Usage("--nth and --is: each needs the other")
    for nth, what in zip(nths, iss):
        if nth == "last":
            position = "last"
        else:
            try:
                position = whole_number(nth, "nth")
            except Usage:
                position = 0
            if position < 1:
                raise Usage(f"--nth: '{nth}' is not 'last' or a number from 1 up")
        if what not in ("vowel", "consonant"):
            one_character(what, "is")
        options.nths.append((position, what))

    if "pattern" in last:
        options.pattern = last["pattern"]
        if not options.pattern:
            raise Usage("--pattern: must not be empty")
    if "level" in last:
        try:
            level = whole_number(last["level"], "level")
        except Usage:
            level = 0
        if not 1 <= level <= 5:
            raise Usage(f"--level: '{last['level']}' is not a level from 1 to 5")
        options.level = level
    if "common" in values:
        # "--common: the same as --level 2", and every filter given must hold: the narrower.
        options.level = 2 if options.level is None else min(options.level, 2)
    if "pos" in last:
        parts = set()
        for name in last["pos"].split(","):
            name = lower_text(name.strip(BLANKS))
            if name not in PART_NAMES:
                raise Usage(f"--pos: '{last['pos']}' is not a list of parts of speech")
            parts.add(name)
        options.parts = frozenset(parts)
    options.upper = "u" in values

    if "layout" in last and "separator" in last:
        raise Usage("--layout and --separator: choose one layout")
    if "layout" in last:
        if last["layout"] not in LAYOUTS:
            raise Usage(f"--layout: '{last['layout']}' is no layout")
        options.layout = last["layout"]
    if "separator" in last:
        options.layout = "separator"
        options.separator = last["separator"]
        if not options.separator:
            raise Usage("--separator: must not be empty")
    if "per-line" in last:
        options.per_line = whole_number(last["per-line"], "per-line")
        if options.per_line == 0:
            raise Usage("--per-line: '0' is not a whole number from 1 up")
    options.define = "define" in values
    if options.define and (options.layout != "lines" or options.per_line is not None):
        raise Usage("--define: only with the lines layout, one word a line")
    options.available = "available" in values
    options.crlf = "crlf" in values
    options.unique = "unique" in values
    if "seed" in last:
        options.seed = whole_number(last["seed"], "seed")
    if "o" in last:
        options.output = last["o"]
        if not options.output:
            raise Usage("--output: no file named")
    if "database" in last:
        options.database = last["database"]
        if not options.database:
            raise Usage("--database: no file named")
    return options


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


# ---------------------------------------------------------------------------------------------
# Which words pass


def matches(pattern, word):
    """The whole word against the pattern: ? one character, * any run (none included), any other
    character itself, both folded."""
    p = [fold_char(c) for c in pattern]
    w = [fold_char(c) for c in word]
    # can[j]: the first i characters of the word match the first j of the pattern.
    can = [True] + [False] * len(p)
    for j in range(1, len(p) + 1):
        can[j] = can[j - 1] and pattern[j - 1] == "*"
    for i in range(1, len(w) + 1):
        now = [False] * (len(p) + 1)
        for j in range(1, len(p) + 1):
            if pattern[j - 1] == "*":
                now[j] = now[j - 1] or can[j]
            elif pattern[j - 1] == "?" or p[j - 1] == w[i - 1]:
                now[j] = can[j - 1]
        can = now
    return can[len(p)]


def letter_passes(word, position, what):
    # "A word shorter than N is tested on its last letter."
    n = len(word)
    at = n if position == "last" or position > n else position
    letter = lower_char(word[at - 1])
    if what == "vowel":
        return letter in VOWELS
    if what == "consonant":
        return letter not in VOWELS
    return letter == lower_char(what)


def info_passes(info, options):
    # "A word without information passes neither --level nor --pos."
    if options.level is not None and (info is None or not 1 <= info.level <= options.level):
        return False
    if options.parts and (info is None or not (info.parts & options.parts)):
        return False
    return True


def row_passes(row, options, info):
    word = row.word
    if len(word) < options.min_length:
        return False
    if options.max_length is not None and len(word) > options.max_length:
        return False
    for c in options.starts:
        if lower_char(word[0]) != lower_char(c):
            return False
    for c in options.ends:
        if lower_char(word[-1]) != lower_char(c):
            return False
    for position, what in options.nths:
        if not letter_passes(word, position, what):
            return False
    if options.pattern is not None and not matches(options.pattern, word):
        return False
    return info_passes(info, options)


def check_information(db_path, options):
    if options.needs_information() and not has_information(db_path):
        raise Runtime(f"{db_path}: the word database has no word information")


_passing_cache = {}
_choices_cache = {}


def filter_key(db_path, options, entry):
    """What decides which rows pass: the file as it is now and the filters."""
    if not os.path.isfile(db_path):
        raise Runtime(f"{db_path}: no such file")
    stat = os.stat(db_path)
    return (db_path, stat.st_mtime_ns, stat.st_size, stat.st_ino, entry, options.min_length,
            options.max_length, tuple(options.starts), tuple(options.ends), tuple(options.nths),
            options.pattern, options.level, options.parts)


def passing_rows(db_path, options, entry="first"):
    """The rows that pass. `entry` says which word_info entry decides for a word the table names
    more than once: "first" (the table's first), "all" (every one must let it pass) or "any"."""
    check_information(db_path, options)
    key = filter_key(db_path, options, entry)
    if key not in _passing_cache:
        if len(_passing_cache) > 64:
            _passing_cache.clear()
        _passing_cache[key] = _passing_rows(db_path, options, entry)
    return _passing_cache[key]


def _passing_rows(db_path, options, entry):
    rows = []
    for row in word_rows(db_path):
        if entry == "first" or len(row.infos) < 2:
            ok = row_passes(row, options, row.info)
        else:
            verdicts = [row_passes(row, options, info) for info in row.infos]
            ok = all(verdicts) if entry == "all" else any(verdicts)
        if ok:
            rows.append(row)
    return rows


def passing(db_path, options, entry="first"):
    return [row.word for row in passing_rows(db_path, options, entry)]


def field_text(text):
    # A field of --define: its lines joined by "; ", and no tab or CR left to break the line.
    return text.replace("\n", "; ").replace("\t", " ").replace("\r", " ")


def written(row, options):
    word = proper_case(row.word) if options.upper else row.word
    if options.define:
        info = row.info
        parts = info.pos if info else ""
        definitions = info.definitions if info else ""
        word += "\t" + field_text(parts) + "\t" + field_text(definitions)
    return word


def choices(db_path, options, entry="first"):
    """What a draw picks from: each passing row as written; with --unique, each written word once
    (the first row that writes it; "Polish" and "polish" are one with -u)."""
    key = filter_key(db_path, options, entry) + (options.upper, options.define, options.unique)
    if key not in _choices_cache:
        if len(_choices_cache) > 64:
            _choices_cache.clear()
        _choices_cache[key] = _choices(db_path, options, entry)
    return list(_choices_cache[key])


def _choices(db_path, options, entry):
    out = []
    seen = set()
    for row in passing_rows(db_path, options, entry):
        text = written(row, options)
        key = proper_case(row.word) if options.upper else row.word
        if options.unique:
            if key in seen:
                continue
            seen.add(key)
        out.append(text)
    return out


def bits(n, k, unique):
    """log2 of the number of choices for k words: n^k, or n(n-1)...(n-k+1) when all differ."""
    if n == 0 or (unique and k > n):
        return 0.0
    if not unique:
        return float(k) * math.log2(n)
    total = 0.0
    for i in range(k):
        total += math.log2(n - i)
    return total


def available(db_path, options, entry="first"):
    n = len(choices(db_path, options, entry))
    k = options.per_line or 1
    return n, bits(n, 1, options.unique), bits(n, k, options.unique)


def available_text(db_path, options, entry="first"):
    n, one, line = available(db_path, options, entry)
    end = "\r\n" if options.crlf else "\n"
    k = options.per_line or 1
    return (f"words: {n}{end}bits per word: {one:.2f}{end}"
            f"bits per line of {k} words: {line:.2f}{end}").encode()


def check_draw(db_path, options, entry="first"):
    """The failures of a run that writes words: none pass, or --unique asks for more than pass."""
    n = len(choices(db_path, options, entry))
    k = options.per_line or 1
    if n == 0 and options.count > 0:
        raise Runtime("no word matches the chosen options")
    if options.unique and options.count * k > n:
        raise Runtime("--unique: more words asked for than pass")


# ---------------------------------------------------------------------------------------------
# How the drawn words are written


def join(words, options):
    """The bytes written for these words (as written: proper case, --define fields and all),
    drawn in this order. With --per-line, len(words) is the count times K."""
    end = b"\r\n" if options.crlf else b"\n"
    data = [w.encode("utf-8") for w in words]
    if options.layout == "separator":
        separator = options.separator.encode("utf-8")
    else:
        separator = SEPARATORS.get(options.layout, " ").encode("utf-8")
    if options.per_line:
        k = options.per_line
        # "joined by the separator (a space unless --separator or --layout names another)"
        return b"".join(separator.join(data[i:i + k]) + end for i in range(0, len(data), k))
    if options.layout == "lines":
        return b"".join(w + end for w in data)
    # Open: with no word at all (-n 0) a one-line layout still writes its line end.
    return separator.join(data) + end


def database_of(options):
    if options.database:
        return options.database
    folder = os.environ.get("TAMBREL_APP_DIR")
    if not folder:
        raise Runtime("no --database and no TAMBREL_APP_DIR")
    return os.path.join(folder, "dbWords.mdb")


def main(arguments):
    if not arguments or arguments[0] != "passing":
        sys.stderr.write("usage: model.py passing [tambrel-words options...]\n")
        return 2
    try:
        options = parse_args(arguments[1:])
        words = passing(database_of(options), options)
    except Usage as error:
        sys.stderr.write(f"model.py: {error}\n")
        return 2
    except Runtime as error:
        sys.stderr.write(f"model.py: {error}\n")
        return 1
    sys.stdout.buffer.write(b"".join(w.encode("utf-8") + b"\n" for w in words))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
