"""What the property checks of tambrel-words share: running the built program, making small word
databases (with the program's own make_word_db, or written here the way another tool might), and
Hypothesis strategies for words, filters and layouts.

The build hands over the program, the shipped database and make_word_db through the environment:
TAMBREL_WORDS, TAMBREL_DATABASE, TAMBREL_MAKE_WORD_DB.
"""

import os
import sqlite3
import subprocess
import tempfile

from hypothesis import HealthCheck, settings
from hypothesis import strategies as st

import model

PROGRAM = os.environ.get("TAMBREL_WORDS", "")
SHIPPED = os.environ.get("TAMBREL_DATABASE", "")
MAKE_WORD_DB = os.environ.get("TAMBREL_MAKE_WORD_DB", "")

# Seeded, bounded and shrinking: a failure ends with the smallest option set that shows it and
# the blob that replays it.
PROPERTY = settings(derandomize=True, deadline=None, database=None, print_blob=True,
                    report_multiple_bugs=False,
                    max_examples=60,
                    suppress_health_check=[HealthCheck.too_slow, HealthCheck.data_too_large,
                                           HealthCheck.filter_too_much])

BLOCK = 1 << 17  # src/cli/CliRun.cpp: the output leaves in blocks of this size

# Between the words of a set read back from the program: no generated word holds it.
UNIT = "\x1f"


def check_environment(test):
    for name, path in (("TAMBREL_WORDS", PROGRAM), ("TAMBREL_DATABASE", SHIPPED),
                       ("TAMBREL_MAKE_WORD_DB", MAKE_WORD_DB)):
        if not path or not os.path.isfile(path):
            test.fail(f"{name} does not name a file: '{path}'")


class Result:
    def __init__(self, status, out, err):
        self.status, self.out, self.err = status, out, err

    def __repr__(self):
        return f"Result(status={self.status}, out={self.out[:200]!r}, err={self.err!r})"


def run(arguments, database=None, cwd=None):
    """The program's exit status, standard output and standard error. A signal is never an
    answer: the caller's assertions see it as status -N."""
    command = [PROGRAM] + list(arguments)
    if database is not None:
        command += ["--database", database]
    done = subprocess.run(command, capture_output=True, timeout=60, cwd=cwd)
    return Result(done.returncode, done.stdout, done.stderr)


def expected_status(call):
    """What the model says of a run: 0, or 1 (Runtime) / 2 (Usage), and the value or message."""
    try:
        return 0, call()
    except model.Usage as error:
        return 2, str(error)
    except model.Runtime as error:
        return 1, str(error)


def check_status(test, result, status, what):
    test.assertGreaterEqual(result.status, 0, f"{what}: ended by a signal: {result}")
    test.assertEqual(result.status, status, f"{what}: {result}")
    if status != 0:
        test.assertEqual(result.err.count(b"\n"), 1, f"{what}: one line on standard error")
        test.assertTrue(result.err.startswith(b"tambrel-words: "), result.err)


def read_set(test, result):
    """The words of a --separator UNIT run, as a list."""
    test.assertTrue(result.out.endswith(b"\n"), result)
    try:
        text = result.out[:-1].decode("utf-8")
    except UnicodeDecodeError as error:
        test.fail(f"not UTF-8 ({error}): {result}")
    return text.split(UNIT) if text else []


def canonical_filters(options):
    """The options that choose and spell the words, as one plain argument list of their own."""
    arguments = []
    if options.min_length:
        arguments += ["--min-length", str(options.min_length)]
    if options.max_length is not None:
        arguments += ["--max-length", str(options.max_length)]
    for c in options.starts:
        arguments += ["--start", c]
    for c in options.ends:
        arguments += ["--end", c]
    for position, what in options.nths:
        arguments += ["--nth", str(position), "--is", what]
    if options.pattern is not None:
        arguments += ["--pattern", options.pattern]
    if options.level is not None:
        arguments += ["--level", str(options.level)]
    if options.parts:
        arguments += ["--pos", ",".join(sorted(options.parts))]
    for flag, given in (("-u", options.upper), ("--unique", options.unique),
                        ("--define", options.define)):
        if given:
            arguments.append(flag)
    return arguments


def drawn_words(test, options, seed, database):
    """The words (as written) a plain lines run of the same filters and seed draws, each checked
    to be one that passes; None when the model says such a run fails (and it does)."""
    arguments = canonical_filters(options) + [
        "-n", str(options.count * (options.per_line or 1)), "--seed", str(seed)]
    lines_options = model.parse_args(arguments)
    status, _ = expected_status(lambda: model.check_draw(database, lines_options))
    result = run(arguments, database)
    check_status(test, result, status, arguments)
    if status != 0:
        return None
    try:
        text = result.out.decode("utf-8")
    except UnicodeDecodeError as error:
        test.fail(f"{arguments}: not UTF-8 ({error}): {result}")
    test.assertTrue(text == "" or text.endswith("\n"), result)
    words = text.split("\n")[:-1]
    choices = set(model.choices(database, lines_options))
    for word in set(words):
        test.assertIn(word, choices, f"{arguments}: drew a word that does not pass")
    if options.unique:
        test.assertEqual(len(words), len(set(words)), f"{arguments}: a word twice")
    return words


def check_run(test, arguments, seed, database):
    """A run of these arguments with this seed writes what the model says: its exit status, and
    its figures (--available) or the reference's joining of the words a lines run draws."""
    arguments = arguments + ["--seed", str(seed), "--database", database]
    status, options = expected_status(lambda: model.parse_args(arguments))
    if status != 0:
        check_status(test, run(arguments), status, arguments)
        return
    if options.available:
        status, expected = expected_status(lambda: model.available_text(database, options))
    else:
        words = drawn_words(test, options, seed, database)
        status, expected = (1, None) if words is None else (0, model.join(words, options))
    result = run(arguments)
    check_status(test, result, status, arguments)
    if status == 0 and result.out != expected:
        at = next((i for i, (a, b) in enumerate(zip(result.out, expected)) if a != b),
                  min(len(result.out), len(expected)))
        test.fail(f"{arguments}: {len(result.out)} bytes, expected {len(expected)}; first "
                  f"difference at byte {at} (block {at // BLOCK}, offset {at % BLOCK}): "
                  f"{result.out[at - 20:at + 20]!r} against {expected[at - 20:at + 20]!r}")


def check_filters(test, database, filters):
    """The program and the model agree on these filters over this database: the exit status,
    --available (alone, with --per-line, --unique, --crlf) byte for byte, and the set that
    --unique -n <that many> writes; one more than that many fails."""
    for extra in ([], ["--per-line", "3"], ["--unique", "--per-line", "2"], ["--crlf"]):
        arguments = filters + ["--available"] + extra
        status, value = expected_status(lambda: model.available_text(
            database, model.parse_args(arguments)))
        result = run(arguments, database)
        check_status(test, result, status, arguments)
        if status != 0:
            return
        test.assertEqual(result.out, value, arguments)
    expected = model.choices(database, model.parse_args(filters + ["--unique"]))
    check_unique_set(test, database, filters, expected, expected)


def check_unique_set(test, database, filters, least, most):
    """--unique -n <count> writes a set of words that holds every word of `least` and only words
    of `most`, as many as --unique --available counts; one word more fails."""
    counted = run(filters + ["--unique", "--available"], database)
    check_status(test, counted, 0, filters)
    n = int(counted.out.split(b"\n")[0].split(b": ")[1])
    test.assertTrue(len(set(least)) <= n <= len(set(most)), f"{filters}: {n} words")
    asked = filters + ["--unique", "--seed", "7", "--separator", UNIT]
    if n == 0:
        check_status(test, run(asked + ["-n", "1"], database), 1, asked)
        return
    result = run(asked + ["-n", str(n)], database)
    check_status(test, result, 0, asked)
    got = read_set(test, result)
    test.assertEqual(len(got), len(set(got)), f"{asked}: a word twice under --unique")
    test.assertEqual(len(got), n)
    missing = set(least) - set(got)
    extra = set(got) - set(most)
    test.assertFalse(missing or extra, f"{asked}: missing {sorted(missing)[:10]}, "
                                       f"not passing {sorted(extra)[:10]}")
    check_status(test, run(asked + ["-n", str(n + 1)], database), 1, asked)


# ---------------------------------------------------------------------------------------------
# Word databases


class Folder:
    """A temporary folder for one example's files."""

    def __init__(self):
        self._dir = tempfile.TemporaryDirectory(prefix="tambrel-ref-")
        self.path = self._dir.name
        self._n = 0

    def file(self, name):
        self._n += 1
        return os.path.join(self.path, f"{self._n}-{name}")

    def close(self):
        self._dir.cleanup()


def make_with_tool(folder, lines, info=None):
    """A database as the build makes one: make_word_db over a word file (one row per non-empty
    line, bytes as they are) and an information file (word TAB level TAB pos TAB definitions...),
    with the packed copy."""
    words_file = folder.file("words.txt")
    with open(words_file, "wb") as out:
        out.write(b"".join(line + b"\n" for line in lines))
    command = [MAKE_WORD_DB, words_file, folder.file("words.mdb")]
    if info is not None:
        info_file = folder.file("info.tsv")
        with open(info_file, "wb") as out:
            for word, level, pos, definitions in info:
                fields = [word.encode(), str(level).encode(), pos.encode()] + [
                    d.encode() for d in definitions]
                out.write(b"\t".join(fields) + b"\n")
        command.append(info_file)
    done = subprocess.run(command, capture_output=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"make_word_db failed: {done.stderr!r}")
    return command[2]


def sql(path, *statements):
    connection = sqlite3.connect(path)
    try:
        for statement in statements:
            if isinstance(statement, tuple):
                connection.execute(*statement)
            else:
                connection.executescript(statement)
        connection.commit()
    finally:
        connection.close()


def has_pack(path):
    connection = sqlite3.connect(path)
    try:
        return connection.execute(
            "SELECT count(*) FROM sqlite_master WHERE name = 'word_pack'").fetchone()[0] == 1 and \
            connection.execute("SELECT count(*) FROM word_pack").fetchone()[0] == 1
    finally:
        connection.close()


def write_foreign(folder, rows, info_rows=None, words_table="CREATE TABLE words (word)",
                  info_table="CREATE TABLE word_info (word, level, pos, definitions)"):
    """A database another tool wrote: any values in `words`, any table word_info (none when
    info_rows is None), no packed copy. A value is a str (text), bytes (a blob), a tuple
    ("text", bytes) (text that need not be UTF-8), a number or None."""
    path = folder.file("foreign.mdb")
    connection = sqlite3.connect(path)

    def stored(value):
        if isinstance(value, tuple):
            return value[1]
        return value

    def placeholder(value):
        return "CAST(? AS TEXT)" if isinstance(value, tuple) else "?"

    try:
        connection.execute(words_table)
        for value in rows:
            connection.execute(f"INSERT INTO words (word) VALUES ({placeholder(value)})",
                               (stored(value),))
        if info_rows is not None:
            connection.execute(info_table)
            for entry in info_rows:
                marks = ", ".join(placeholder(v) for v in entry)
                connection.execute(
                    f"INSERT INTO word_info (word, level, pos, definitions) VALUES ({marks})",
                    tuple(stored(v) for v in entry))
        connection.commit()
    finally:
        connection.close()
    return path


# ---------------------------------------------------------------------------------------------
# Strategies

# Letters with something to say about case: accents, the sharp s and its capital, the Greek
# sigmas, the dotted and dotless i, the long s, the Kelvin sign, a title-case digraph, letters
# beyond the first plane with and without case, and characters that are no letters.
LETTERS = list("abeiouysAEIOUYSé") + ["É", "è", "ñ", "ç", "ü", "Ü", "ß", "ẞ", "ς", "σ", "Σ",
                                      "İ", "ı", "ſ", "\u212a", "ǅ", "ǆ", "ŉ", "ᾳ", "Ω",
                                      "\U00010400", "\U00010428", "\U0001d49c"]
OTHERS = ["-", "'", "1", " ", "\t", "\u00a0", "€", "½", "."]
WORD_CHARS = LETTERS + OTHERS
# Constraint letters: one character of the first plane (the program refuses any other).
CONSTRAINT_CHARS = [c for c in WORD_CHARS if ord(c) < 0x10000] + ["x", "Z", "ö"]

word_texts = st.text(alphabet=st.sampled_from(WORD_CHARS), min_size=1, max_size=9)
# Mostly plain lower-case words, so that filters have something to choose among.
plain_words = st.text(alphabet=st.sampled_from(list("abcdeilnorstuy")), min_size=1, max_size=9)
any_words = st.one_of(plain_words, plain_words, word_texts)


@st.composite
def word_lists(draw, min_size=1, max_size=24):
    words = draw(st.lists(any_words, min_size=min_size, max_size=max_size))
    # Some rows twice, some in another case ("Polish" and "polish"), and one-letter words.
    if words and draw(st.booleans()):
        words += draw(st.lists(st.sampled_from(words), max_size=4))
    if words and draw(st.booleans()):
        for word in draw(st.lists(st.sampled_from(words), min_size=1, max_size=3)):
            words.append(draw(st.sampled_from([word.upper(), word.capitalize(),
                                               model.proper_case(word), word.swapcase()])))
    if draw(st.booleans()):
        words.append(draw(st.sampled_from(["a", "I", "é", "\U00010400"])))
    return draw(st.permutations(words))


parts_lists = st.lists(st.sampled_from(model.PART_NAMES), min_size=0, max_size=3, unique=True)


@st.composite
def info_for(draw, words):
    """Information for some of the words: level, parts and a definition per part."""
    info = []
    for word in sorted(set(words), key=lambda w: w.encode()):
        if "\t" in word or not draw(st.integers(0, 4)):
            continue
        parts = draw(parts_lists)
        definitions = [f"meaning {i} of {word}" for i in range(len(parts))]
        info.append((word, draw(st.integers(1, 5)), ",".join(parts), definitions))
    return info


def number_text(draw, value):
    # A number as typed, now and then with blanks after it.
    return str(value) + draw(st.sampled_from(["", "", "", " "]))


def twist_case(draw, c):
    """The character in another case now and then."""
    return draw(st.sampled_from([c, c, model.upper_char(c), model.lower_char(c)]))


def letter_for(draw, c, chars):
    """A constraint letter for the character c, unless the program could not take it (no
    command line holds a NUL)."""
    if ord(c) >= 0x10000 or c == "\0" or draw(st.integers(0, 6)) == 0:
        return draw(st.sampled_from(chars))
    return twist_case(draw, c)


def pattern_from(draw, word):
    """A pattern that matches the word: some characters as ?, some as *, stars that take
    nothing, other cases."""
    out = []
    for c in word:
        kind = draw(st.integers(0, 9))
        out.append("?" if kind < 2 or c == "\0" else "*" if kind == 2 else
                   "*" + twist_case(draw, c) if kind == 3 else twist_case(draw, c))
    text = "".join(out)
    ends = draw(st.sampled_from(["", "", "*", "start", "both"]))
    if ends == "*" or ends == "both":
        text += "*"
    if ends == "start" or ends == "both":
        text = "*" + text
    return text


@st.composite
def filter_arguments(draw, rows=None, chars=CONSTRAINT_CHARS, info=True):
    """A random set of filter options, as an argument list. With `rows` (the model's rows of the
    database), most filters are taken from one of them, so that something passes more often than
    not."""
    groups = []
    form = draw(st.sampled_from(["apart", "equals"]))
    row = draw(st.sampled_from(rows)) if rows and draw(st.integers(0, 5)) else None
    target = row.word if row else None
    known = row.info if row and row.info else None

    def option(name, value):
        if form == "equals" and name.startswith("--"):
            groups.append([f"{name}={value}"])
        else:
            groups.append([name, value])

    def some_length():
        if target is None:
            return draw(st.integers(0, 12))
        return max(0, len(target) + draw(st.sampled_from([0, 0, 0, -1, 1, -2, 2])))

    choice = draw(st.sampled_from(["none", "none", "none", "length", "min", "max", "range"]))
    if choice == "length":
        option(draw(st.sampled_from(["-l", "--length"])), number_text(draw, some_length()))
    if choice in ("min", "range"):
        option("--min-length", number_text(draw, some_length()))
    if choice in ("max", "range"):
        option("--max-length", number_text(draw, some_length()))
    for _ in range(draw(st.integers(1, 2)) if draw(st.integers(0, 3)) == 0 else 0):
        c = letter_for(draw, target[0], chars) if target else draw(st.sampled_from(chars))
        option("--start", c)
    for _ in range(draw(st.integers(1, 2)) if draw(st.integers(0, 3)) == 0 else 0):
        c = letter_for(draw, target[-1], chars) if target else draw(st.sampled_from(chars))
        option("--end", c)
    for _ in range(draw(st.sampled_from([0, 0, 1, 1, 2, 3]))):
        position = draw(st.one_of(st.integers(1, 14), st.just("last")))
        what = draw(st.one_of(st.sampled_from(["vowel", "consonant"]), st.sampled_from(chars)))
        if target and draw(st.integers(0, 3)):
            position = draw(st.one_of(st.integers(1, len(target) + 2), st.just("last")))
            at = len(target) if position == "last" or position > len(target) else position
            c = target[at - 1]
            what = draw(st.sampled_from(["vowel" if model.lower_char(c) in model.VOWELS
                                         else "consonant", letter_for(draw, c, chars)]))
        if draw(st.integers(0, 3)):
            groups.append(["--nth", str(position), "--is", what])
        else:
            # Apart: each --nth goes with the --is in the same place, wherever that is.
            option("--nth", str(position))
            option("--is", what)
    if draw(st.integers(0, 2)) == 0:
        if target and len(target) > 30:
            option("--pattern", pattern_from(draw, target[:10]) + "*")
        elif target:
            option("--pattern", pattern_from(draw, target))
        else:
            option("--pattern", draw(st.text(
                alphabet=st.sampled_from(chars + ["?", "?", "*", "*", "a", "e", "s"]),
                min_size=1, max_size=7)))
    if info:
        # --level and --common alone and together, in either order.
        levels = draw(st.sampled_from(["", "", "level", "common", "level common",
                                       "common level"]))
        for name in levels.split():
            if name == "level":
                low = known.level if known and known.level and draw(st.integers(0, 3)) else 1
                option("--level", str(draw(st.integers(low, 5))))
            else:
                groups.append(["--common"])
        if draw(st.integers(0, 3)) == 0:
            names = draw(st.lists(st.sampled_from(model.PART_NAMES), min_size=1, max_size=3))
            if known and known.parts and draw(st.integers(0, 3)):
                names.append(draw(st.sampled_from(sorted(known.parts))))
            spelled = [draw(st.sampled_from([n, n.upper(), " " + n, n.capitalize()]))
                       for n in names]
            option("--pos", ",".join(spelled))
    if draw(st.booleans()):
        groups.append([draw(st.sampled_from(["-u", "--upper"]))])
    if draw(st.booleans()):
        groups = draw(st.permutations(groups))
    return [token for group in groups for token in group]


def shipped_sample():
    """Every 16th row of the shipped list, to take filters from."""
    if not os.path.isfile(SHIPPED):
        return []
    return model.word_rows(SHIPPED)[::16]


def few_filters(rows=None):
    """Filters for checks of what is written: often none, so that words pass."""
    return st.one_of(st.just([]), st.sampled_from([["-u"], ["--common"], ["--start", "s"],
                                                   ["--pattern", "*e?"], ["-l", "5"]]),
                     filter_arguments(rows=rows))


@st.composite
def output_arguments(draw, define=True):
    """A layout, words a line, line ends, --define, as an argument list."""
    args = []
    layout = draw(st.sampled_from(["default", "lines", "spaces", "commas", "comma-spaces",
                                   "separator", "separator"]))
    if layout == "separator":
        args += ["--separator", draw(st.sampled_from(
            ["-", "::", " + ", "é", "\U00010400", "ab" * 9, "x" * 16, "\t", "."]))]
    elif layout != "default":
        args += ["--layout", layout]
    if draw(st.booleans()):
        args += ["--per-line", str(draw(st.sampled_from([1, 2, 2, 3, 4, 5])))]
    if draw(st.booleans()):
        args.append("--crlf")
    # --define with every layout: refused with any but lines, one word a line.
    if define and draw(st.integers(0, 5)) == 0:
        args.append("--define")
    return args
