"""What the property checks of tambrel-words share: running the built program and comparing what
it writes with what the reference model (model.py) says it should write. Word databases are made
in databases.py, random inputs in strategies.py.

The build hands over the program, the shipped database and make_word_db through the environment:
TAMBREL_WORDS, TAMBREL_DATABASE, TAMBREL_MAKE_WORD_DB.
"""

import os
import subprocess
import sys

from hypothesis import HealthCheck, Phase, reject, settings

import model

PROGRAM = os.environ.get("TAMBREL_WORDS", "")
# The longest run here takes well under a second, a few in the sanitizer build.
RUN_LIMIT = 30
SHIPPED = os.environ.get("TAMBREL_DATABASE", "")

# Seeded, bounded and shrinking: a failure ends with the smallest option set that shows it and
# the blob that replays it.
PROPERTY = settings(derandomize=True, deadline=None, database=None, print_blob=True,
                    report_multiple_bugs=False,
                    max_examples=60,
                    suppress_health_check=[HealthCheck.too_slow, HealthCheck.data_too_large,
                                           HealthCheck.filter_too_much])

# The properties over sounds run make_word_db and seven runs of the program an example.
# TAMBREL_REFERENCE_UNSHRUNK=1: a failure is reported as found, for a quick yes or no when a fault
# is planted on purpose; shrinking a run of make_word_db and the program takes minutes.
if os.environ.get("TAMBREL_REFERENCE_UNSHRUNK"):
    PROPERTY = settings(PROPERTY, phases=[Phase.explicit, Phase.reuse, Phase.generate])
SOUND_PROPERTY = settings(PROPERTY, max_examples=40)
SHIPPED_SOUND_PROPERTY = settings(PROPERTY, max_examples=15)

BLOCK = 1 << 17  # src/cli/CliRun.cpp: the output leaves in blocks of this size

# Between the words of a set read back from the program: no generated word holds it.
UNIT = "\x1f"


def check_environment(test):
    for name in ("TAMBREL_WORDS", "TAMBREL_DATABASE", "TAMBREL_MAKE_WORD_DB"):
        path = os.environ.get(name, "")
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
    try:
        done = subprocess.run(command, capture_output=True, timeout=RUN_LIMIT, cwd=cwd)
    except subprocess.TimeoutExpired:
        # A run that never ends is a fault of its own: say so and stop at once, rather than let
        # the shrinking try it again and again until the suite's limit.
        print(f"tambrel-words did not end within {RUN_LIMIT} s: {command}", file=sys.stderr)
        sys.stderr.flush()
        os._exit(1)
    return Result(done.returncode, done.stdout, done.stderr)


def expected_status(call):
    """What the model says of a run: 0, or 1 (Runtime) / 2 (Usage), and the value or message.
    A run the model cannot answer (model.NotModelled) is no example: Hypothesis draws another."""
    try:
        return 0, call()
    except model.NotModelled:
        reject()
    except model.Usage as error:
        return 2, str(error)
    except model.Runtime as error:
        return 1, str(error)


def check_status(test, result, status, what):
    test.assertGreaterEqual(result.status, 0, f"{what}: ended by a signal: {result}")
    test.assertEqual(result.status, status, f"{what}: {result}")
    if status != 0:
        test.assertEqual(result.out, b"", f"{what}: a failure writes nothing")
        # A word to rhyme with from beyond the list is named on a line of its own first.
        lines = [line for line in result.err.split(b"\n")[:-1]
                 if b"' is not in the word list; " not in line]
        test.assertEqual(len(lines), 1, f"{what}: one line on standard error: {result.err!r}")
        test.assertTrue(lines[0].startswith(b"tambrel-words: "), result.err)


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
    if options.spelling != "american":
        arguments += ["--spelling", options.spelling]
    if options.min_syllables:
        arguments += ["--min-syllables", str(options.min_syllables)]
    if options.max_syllables is not None:
        arguments += ["--max-syllables", str(options.max_syllables)]
    if options.stress is not None:
        arguments += ["--stress", options.stress]
    if options.rhymes_with is not None:
        arguments += ["--rhymes-with", options.rhymes_with]
    if options.topics:
        from model_sound import TOPICS
        arguments += ["--topic", ",".join(name for bit, name in TOPICS
                                          if options.topics >> bit & 1)]
    for flag, given in (("-u", options.upper), ("--unique", options.unique),
                        ("--define", options.define), ("--pronounce", options.pronounce)):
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
    if options.list_topics:
        status, expected = expected_status(lambda: model.topics_text(database, options))
    elif options.available:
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


def check_rhyme_note(test, database, arguments, result):
    """A run that looked the word to rhyme with up says where it found it, as the model does."""
    options = model.parse_args(arguments)
    if options.rhymes_with is None or any(c in options.rhymes_with for c in "\n\r"):
        return
    status, note = expected_status(lambda: model.rhyme_note(database, options))
    if status != 0:
        return
    lines = result.err.decode("utf-8", "replace").split("\n")
    notes = [line for line in lines if "' is not in the word list; " in line]
    test.assertEqual(notes, [note] if note else [], arguments)


def check_filters(test, database, filters):
    """The program and the model agree on these filters over this database: the exit status,
    --available byte for byte (with --per-line; with --unique, --per-line and --crlf), and the
    set that --unique -n <that many> writes; one more than that many fails; and what the run says
    of the word to rhyme with."""
    for extra in (["--per-line", "3"], ["--unique", "--per-line", "2", "--crlf"]):
        arguments = filters + ["--available"] + extra
        status, value = expected_status(lambda: model.available_text(
            database, model.parse_args(arguments)))
        result = run(arguments, database)
        check_status(test, result, status, arguments)
        if status == 0 or result.err.endswith(b"no word matches the chosen options\n"):
            check_rhyme_note(test, database, arguments, result)
        if status != 0:
            return
        test.assertEqual(result.out, value, arguments)
    expected = model.choices(database, model.parse_args(filters + ["--unique"]))
    check_unique_set(test, database, filters, expected, expected, len(expected))


def check_unique_set(test, database, filters, least, most, n=None):
    """--unique -n <count> writes a set of words that holds every word of `least` and only words
    of `most`, as many as --unique --available counts; one word more fails."""
    if n is None:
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


def check_sounds(test, database, filters):
    """The program and the model agree on what --topics counts (with --unique and without, LF and
    CR LF), and on every line --pronounce writes: the word, its syllables and its reading form,
    for all of the words that pass, each written once."""
    for extra in (["--topics"], ["--topics", "--unique", "--crlf"]):
        arguments = filters + extra
        status, expected = expected_status(lambda: model.topics_text(
            database, model.parse_args(arguments)))
        result = run(arguments, database)
        check_status(test, result, status, arguments)
        if status != 0:
            test.assertEqual(result.out, b"", arguments)
            return
        test.assertEqual(result.out, expected, arguments)
    arguments = filters + ["--pronounce", "--unique"]
    status, options = expected_status(lambda: model.parse_args(arguments))
    if status == 0:
        status, expected = expected_status(lambda: model.choices(database, options))
    if status != 0:
        result = run(arguments + ["-n", "1"], database)
        check_status(test, result, status, arguments)
        test.assertEqual(result.out, b"", arguments)
        return
    if any("\n" in line or "\r" in line for line in expected):
        return
    result = run(arguments + ["-n", str(max(len(expected), 1)), "--seed", "5"], database)
    check_status(test, result, 0 if expected else 1, arguments)
    if not expected:
        return
    got = result.out.decode("utf-8").split("\n")[:-1]
    test.assertEqual(len(got), len(expected), arguments)
    # The syllable column on its own first, for a message that names the word.
    counted = {line.rsplit("\t", 2)[0]: line.rsplit("\t", 2)[1] for line in expected}
    for line in got:
        word, syllable_field, reading = line.rsplit("\t", 2)
        test.assertEqual(syllable_field, counted.get(word), f"{arguments}: syllables of {word!r}")
        test.assertTrue(reading == "" or (reading.startswith("/") and reading.endswith("/")),
                        line)
    test.assertEqual(sorted(got), sorted(expected), arguments)
