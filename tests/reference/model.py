#!/usr/bin/env python3
"""What tambrel-words' options mean, said a second time, as plainly as it can be said.

Written from the README ("Words on the command line", "Where things live") and the manual page
(packaging/man/tambrel-words.1), sharing nothing with the program, so that the property checks
beside it can compare the two over random options and word databases. Where the documents left
a question open, the answer the program gives is taken and named in a comment starting "Open:".
Letters and case live in model_text.py, the rows of a database in model_database.py, the command
line in model_arguments.py, how a word is read to be said in model_said.py; this file says
which words pass and how they are written.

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

import math
import os
import sys

import model_kinds
from model_arguments import SEPARATORS, Options, Usage
from model_arguments import parse_args as parse_arguments
from model_database import (PART_NAMES, Info, Row, Runtime, has_information, kind_tables,
                            sound_tables, word_rows)
from model_said import NotModelled, rhyme_note, rhyme_targets, said
from model_sound import (TOPICS, ipa, lower_without_marks, phones_of, rhyme, stress_fits,
                         syllables)
from model_text import VOWELS, fold_char, lower_char, proper_case, upper_char


def parse_args(arguments):
    """The options of a run (model_arguments.py). What --senses lists is left to the unit tests'
    rows: a run that asks for it is not modelled."""
    options = parse_arguments(arguments)
    if options.senses is not None:
        raise NotModelled("--senses")
    return options

# What other tests use of the model, wherever it is written.
__all__ = ["Options", "Usage", "Runtime", "Info", "Row", "PART_NAMES", "VOWELS", "parse_args",
           "word_rows", "passing", "choices", "join", "available", "available_text",
           "check_draw", "lower_char", "upper_char", "fold_char", "proper_case", "NotModelled",
           "topics_text", "rhyme_targets", "rhyme_note", "said"]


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


def meets(piece, options, targets):
    n = syllables(piece)
    if n < options.min_syllables:
        return False
    if options.max_syllables is not None and n > options.max_syllables:
        return False
    if options.stress is not None and not stress_fits(options.stress, piece):
        return False
    return targets is None or rhyme(piece) in targets[0]


def sound_passes(row, options, targets):
    # "One of its pronunciations meets all of syllables, stress and rhyme at once."
    if options.topics and not row.topics & options.topics:
        return False
    if not options.by_sound():
        return True
    if not any(meets(piece, options, targets) for piece in row.pronunciations):
        return False
    # A word is no rhyme of its own.
    return targets is None or lower_without_marks(row.word) != targets[1]


def row_passes(row, options, info, targets=None, kinds=None):
    if options.needs_sounds() and not sound_passes(row, options, targets):
        return False
    if kinds and not model_kinds.is_kind(kinds[0], row.word.encode("utf-8"), kinds[1]):
        return False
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
    if options.needs_sounds() and sound_tables(db_path).sounds is None:
        raise Runtime(f"{db_path}: the word database does not know how its words sound")


_passing_cache = {}
_choices_cache = {}


def filter_key(db_path, options, entry):
    """What decides which rows pass: the file as it is now and the filters."""
    if not os.path.isfile(db_path):
        raise Runtime(f"{db_path}: no such file")
    stat = os.stat(db_path)
    return (db_path, stat.st_mtime_ns, stat.st_size, stat.st_ino, entry, options.min_length,
            options.max_length, tuple(options.starts), tuple(options.ends), tuple(options.nths),
            options.pattern, options.level, options.parts, options.min_syllables,
            options.max_syllables, options.stress, options.rhymes_with, options.topics,
            options.needs_sounds(), options.spelling, options.kind_of)


def kind_test(db_path, options):
    """The kind tables and the senses --kind-of asks for; None when it asks for none."""
    if not options.kind_of:
        return None
    tables = kind_tables(db_path)
    if tables is None:
        raise Runtime(f"{db_path}: the word database does not know what kind of thing its "
                      f"words are")
    try:
        return tables, model_kinds.asked_senses(tables, options.kind_of)
    except model_kinds.NoSuchNoun as error:
        raise Usage(str(error))


def passing_rows(db_path, options, entry="first"):
    """The rows that pass. `entry` says which word_info entry decides for a word the table names
    more than once: "first" (the table's first), "all" (every one must let it pass) or "any".
    Open: which failure a run that could fail several ways names. The program looks up the word
    to rhyme with first, then the nouns of --kind-of, then whether the file has what the other
    filters need."""
    key = filter_key(db_path, options, entry)
    if key in _passing_cache:
        return _passing_cache[key]
    rhyme_targets(db_path, options)
    kind_test(db_path, options)
    check_information(db_path, options)
    if key not in _passing_cache:
        if len(_passing_cache) > 64:
            _passing_cache.clear()
        _passing_cache[key] = _passing_rows(db_path, options, entry)
    return _passing_cache[key]


def _passing_rows(db_path, options, entry):
    targets = rhyme_targets(db_path, options)
    kinds = kind_test(db_path, options)
    rows = []
    for row in word_rows(db_path, options.spelling):
        if entry == "first" or len(row.infos) < 2:
            ok = row_passes(row, options, row.info, targets, kinds)
        else:
            verdicts = [row_passes(row, options, info, targets, kinds) for info in row.infos]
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
    if options.pronounce:
        # Syllables and the reading form of the first pronunciation as stored. Open: a word
        # without one (its first piece holds no code at all) gets empty fields.
        first = (row.stored_sound or b"").split(b";")[0]
        if phones_of(first) or b"." in first:
            word += f"\t{syllables(first)}\t{ipa(first)}"
        else:
            word += "\t\t"
    return word


def choices(db_path, options, entry="first"):
    """What a draw picks from: each passing row as written; with --unique, each written word once
    (the first row that writes it; "Polish" and "polish" are one with -u)."""
    key = filter_key(db_path, options, entry) + (options.upper, options.define, options.unique,
                                                 options.pronounce)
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


def topics_text(db_path, options, entry="first"):
    """--topics: every topic in WordNet's order, its name, a tab and how many of the words a draw
    picks from (each written word once with --unique) are filed under it."""
    counts = [0] * len(TOPICS)
    seen = set()
    for row in passing_rows(db_path, options, entry):
        if options.unique:
            key = proper_case(row.word) if options.upper else row.word
            if key in seen:
                continue
            seen.add(key)
        for n, (bit, _) in enumerate(TOPICS):
            counts[n] += row.topics >> bit & 1
    end = "\r\n" if options.crlf else "\n"
    return "".join(f"{name}\t{count}{end}" for (_, name), count in zip(TOPICS, counts)).encode()


def available(db_path, options, entry="first"):
    n = len(choices(db_path, options, entry))
    k = options.per_line or 1
    return n, bits(n, 1, options.unique), bits(n, k, options.unique)


def available_text(db_path, options, entry="first"):
    n, one, line = available(db_path, options, entry)
    end = "\r\n" if options.crlf else "\n"
    k = options.per_line or 1
    return (f"words: {n}{end}bits per word: {one:.2f}{end}"
            f"bits per line of {k} {'word' if k == 1 else 'words'}: {line:.2f}{end}").encode()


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
    if arguments[:1] == ["said"] and arguments[1:2] == ["--database"] and len(arguments) > 2:
        # A line a word: its syllables, a tab and its reading form; empty when not known.
        lines = []
        for word in arguments[3:]:
            known = said(arguments[2], word)
            lines.append(f"{known[0]}\t{known[1]}" if known else "")
        sys.stdout.buffer.write("".join(line + "\n" for line in lines).encode("utf-8"))
        return 0
    if not arguments or arguments[0] != "passing":
        sys.stderr.write("usage: model.py passing [tambrel-words options...]\n"
                         "       model.py said --database FILE WORD...\n")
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
