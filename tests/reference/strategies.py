"""Hypothesis strategies for the property checks: words, word lists and their information, filter
options taken from the words of the database under test, and layouts."""

import os

from hypothesis import strategies as st

import model
from model_text import is_letter
from strategies_kinds import kind_argument
from support import SHIPPED


# Letters with something to say about case: accents, the sharp s and its capital, the Greek
# sigmas, the dotted and dotless i, the long s, the Kelvin sign, a title-case digraph, letters
# beyond the first plane with and without case, and characters that are no letters.
LETTERS = list("abeiouysAEIOUYSé") + ["É", "è", "ñ", "ç", "ü", "Ü", "ß", "ẞ", "ς", "σ", "Σ",
                                      "İ", "ı", "ſ", "\u212a", "ǅ", "ǆ", "ŉ", "ᾳ", "Ω",
                                      "\U00010400", "\U00010428", "\U0001d49c"]
OTHERS = ["-", "'", "1", " ", "\t", "\u00a0", "€", "½", "."]
WORD_CHARS = LETTERS + OTHERS
# Constraint letters: any one character.
CONSTRAINT_CHARS = WORD_CHARS + ["x", "Z", "ö"]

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


# Every name --spelling takes, in the cases a user might type it.
SPELLING_NAMES = ["american", "us", "british", "gb", "british-ize", "gb-ize", "canadian", "ca",
                  "australian", "au", "GB", "British", "Au", "english", "gb_ize", ""]
SHORT_SPELLINGS = ["us", "gb", "gb-ize", "ca", "au"]


@st.composite
def spellings_for(draw, words):
    """Lines of data/spellings.tsv for make_word_db: some listed words in some spellings only (or
    none), and words of other spellings that the list lacks, each with an American form from the
    list, or none."""
    lines = {}
    for word in set(words):
        if "\t" not in word and draw(st.integers(0, 2)) == 0:
            lines[word] = (draw(st.sets(st.sampled_from(SHORT_SPELLINGS))), "")
    for word in draw(st.lists(plain_words, max_size=6)):
        if word not in words:
            american = draw(st.sampled_from(sorted(w for w in set(words) if "\t" not in w) + [""]))
            lines[word] = (draw(st.sets(st.sampled_from(SHORT_SPELLINGS[1:]))), american)
    return [(word, ",".join(sorted(names)), american)
            for word, (names, american) in sorted(lines.items())]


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
    # A number as typed, now and then with leading zeros or blanks of any kind after it.
    zeros = draw(st.sampled_from(["", "", "", "", "0", "00"]))
    return zeros + str(value) + draw(st.sampled_from(["", "", "", " ", "\t", "\n ", "\r"]))


# Blanks around a name of a list (--pos, --topic), which do not count: Unicode's too.
NAME_BLANKS = ["", "", "", " ", "\t", "  ", "\u00a0", "\u2003", "\n"]


def spaced(draw, name):
    return draw(st.sampled_from(NAME_BLANKS)) + name + draw(st.sampled_from(NAME_BLANKS))


def twist_case(draw, c):
    """The character in another case now and then."""
    return draw(st.sampled_from([c, c, model.upper_char(c), model.lower_char(c)]))


def letter_for(draw, c, chars):
    """A constraint letter for the character c, unless the program could not take it (no
    command line holds a NUL)."""
    if c == "\0" or draw(st.integers(0, 6)) == 0:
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
def filter_arguments(draw, rows=None, chars=CONSTRAINT_CHARS, info=True, sounds=False,
                     others=(), nouns=None):
    """A random set of filter options, as an argument list. With `rows` (the model's rows of the
    database), most filters are taken from one of them, so that something passes more often than
    not. With `sounds`, sound and topic filters among them (sound_arguments); with `nouns`, a
    --kind-of among them (kind_argument)."""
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
                option("--level", number_text(draw, draw(st.integers(low, 5))))
            else:
                groups.append(["--common"])
        if draw(st.integers(0, 3)) == 0:
            names = draw(st.lists(st.sampled_from(model.PART_NAMES), min_size=1, max_size=3))
            if known and known.parts and draw(st.integers(0, 3)):
                names.append(draw(st.sampled_from(sorted(known.parts))))
            spelled = [spaced(draw, draw(st.sampled_from([n, n.upper(), n.capitalize()])))
                       for n in names]
            option("--pos", ",".join(spelled))
    if draw(st.integers(0, 5)) == 0:
        option("--spelling", draw(st.sampled_from(SPELLING_NAMES)))
    if sounds:
        flat = draw(sound_arguments(rows, others))
        for i in range(0, len(flat), 2):
            option(flat[i], flat[i + 1])
    if nouns is not None and draw(st.integers(0, 3)):
        option("--kind-of", draw(kind_argument(nouns)))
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


# ---------------------------------------------------------------------------------------------
# How words sound and what they are about

# Few phones, so that rhymes, stress patterns and syllable counts come out alike often.
RHYME_VOWELS = [0, 1, 10, 12]  # aa ae ih ow
RHYME_CONSONANTS = "QZq"  # b k t (code bytes)
# Bytes of no phone and bytes beyond ASCII, which a reader must pass over.
NO_PHONE = [b"!", b"#", b" ", b"\xc3\xa9", b"\xff", b"~"]


def packed_piece(rnd):
    """One pronunciation in the stored code: syllables of a consonant or two and a vowel with
    any stress, now and then none at all."""
    from model_sound import SECONDARY, STRESSED, UNSTRESSED
    syllables = []
    for _ in range(rnd.randint(1, 3)):
        out = "".join(rnd.choices(RHYME_CONSONANTS, k=rnd.randint(0, 2)))
        if rnd.randint(0, 7):
            vowel = rnd.choice(RHYME_VOWELS)
            out += rnd.choice([UNSTRESSED, UNSTRESSED, STRESSED, STRESSED, SECONDARY])[vowel]
        out += "".join(rnd.choices(RHYME_CONSONANTS, k=rnd.randint(0, 1)))
        syllables.append(out)
    if not any(syllables):
        # A pronunciation without a phone is left to the odd values.
        syllables[-1] = rnd.choice(RHYME_CONSONANTS)
    return ".".join(syllables).encode()


def packed_pronunciations(rnd, odd=False):
    """A stored value: one pronunciation, or several between ';'; with `odd`, bytes of no phone
    inside, empty pieces and breaks alone."""
    pieces = [packed_piece(rnd) for _ in range(rnd.choice([1, 1, 2, 3]))]
    if odd and rnd.randint(0, 2) == 0:
        pieces.insert(rnd.randint(0, len(pieces)), rnd.choice([b"", b".", b"..", b"!"]))
    value = b";".join(pieces)
    if odd and rnd.randint(0, 3) == 0:
        at = rnd.randint(0, len(value))
        value = value[:at] + rnd.choice(NO_PHONE) + value[at:]
    return value


def topic_subset(rnd):
    """A mask of a few files, now and then one that is no topic (an adjective's), and the
    files' names."""
    from model_sound import LEXICOGRAPHER_FILES
    picks = sorted(set(rnd.choices([5, 13, 38, 30, 4, 35, 0, 44], k=rnd.randint(0, 3))))
    return sum(1 << i for i in picks), ",".join(LEXICOGRAPHER_FILES[i] for i in picks)


# A seeded source for the many small choices of a table of sounds: drawing each from Hypothesis
# would overrun its buffer on lists of any size.
randoms = st.randoms(use_true_random=False)


@st.composite
def sounds_for_tool(draw, words):
    """word_sound lines for make_word_db: some words left out, the rest with stored
    pronunciations (none now and then) and topic names."""
    rnd = draw(randoms)
    out = []
    for word in sorted(set(words), key=lambda w: w.encode()):
        if "\t" in word or "\n" in word or "\r" in word or not rnd.randint(0, 6):
            continue
        value = packed_pronunciations(rnd, odd=True) if rnd.randint(0, 9) else b""
        out.append((word, value, topic_subset(rnd)[1]))
    return out


@st.composite
def beyond_words(draw, words):
    """sounds_beyond_list: words of their own, lower-case mostly, now and then with a capital or
    an accent as a dictionary may spell one ("AWOL", "Dachau", "cliché"); the plain form of some
    words of the list, and some as the list spells them; each with stored pronunciations, odd
    ones now and then (a piece without a phone, bytes of no phone)."""
    from model_sound import lower_without_marks
    rnd = draw(randoms)
    keys = {"".join(rnd.choices("abklot" * 4 + "AKOé", k=rnd.randint(2, 6)))
            for _ in range(rnd.randint(0, 4))}
    for word in words:
        plain = lower_without_marks(word)
        for key in (plain, word):
            if key and "\t" not in key and "\n" not in key and rnd.randint(0, 3) == 0:
                keys.add(key)
    return [(key, packed_pronunciations(rnd, odd=rnd.randint(0, 3) == 0))
            for key in sorted(keys)]


# Values another tool might store: text of any code, blobs, numbers, NULL; topics of any type.
ODD_PRONUNCIATIONS = [None, "", b"Wh", b"qA", 123, 1.5, ("text", b"\xffqA")]
ODD_TOPICS = [None, "32", "noun.animal", 2.0, 1.5, -1, 1 << 50, (1 << 45) | 32, b"\x20", 1 << 44]


@st.composite
def sounds_from_another_tool(draw, words):
    """word_sound rows (word, pronunciations, topics) with any value in any column."""
    rnd = draw(randoms)
    rows = []
    for word in sorted({w for w in words if isinstance(w, str)}, key=lambda w: w.encode()):
        if not rnd.randint(0, 6):
            continue
        kind = rnd.randint(0, 5)
        pronunciations = (rnd.choice(ODD_PRONUNCIATIONS) if kind == 0 else
                          packed_pronunciations(rnd, odd=True).decode("latin-1")
                          if kind == 1 else packed_pronunciations(rnd).decode())
        if isinstance(pronunciations, str) and not pronunciations.isascii():
            pronunciations = ("text", pronunciations.encode("latin-1"))
        topics = rnd.choice(ODD_TOPICS) if rnd.randint(0, 3) == 0 else topic_subset(rnd)[0]
        rows.append((word, pronunciations, topics))
    rows += [(key, b"qA", 32) for key in rnd.sample([5, b"abc", "zzz"], rnd.randint(0, 2))
             if key not in words]
    rnd.shuffle(rows)
    return rows


def spelled_topic(draw, name):
    """A topic name as a user might type it: short or whole, in any case, blanks around it."""
    short = name.split(".")[1]
    typed = draw(st.sampled_from([short, short, name, short.upper(), name.capitalize()]))
    return spaced(draw, typed)


@st.composite
def sound_arguments(draw, rows=None, others=()):
    """Sound and topic options, as an argument list: mostly taken from a pronounced word of
    `rows` (the model's rows), so that something passes; the word to rhyme with from the rows or
    from `others` (words of sounds_beyond_list)."""
    from model_sound import SHORT_NAMES, TOPICS, lower_without_marks, stress_pattern, syllables
    args = []
    pronounced = [r for r in rows or [] if r.pronunciations]
    row = draw(st.sampled_from(pronounced)) if pronounced and draw(st.integers(0, 5)) else None
    piece = draw(st.sampled_from(row.pronunciations)) if row else None
    n = syllables(piece) if piece else draw(st.integers(1, 5))

    def count(value):
        return number_text(draw, min(30, max(1, value)))

    choice = draw(st.sampled_from(["", "", "syllables", "min", "max", "range"]))
    if choice == "syllables":
        args += ["--syllables", count(n + draw(st.sampled_from([0, 0, 1, -1])))]
    if choice in ("min", "range"):
        args += ["--min-syllables", count(n - draw(st.sampled_from([0, 0, 1])))]
    if choice in ("max", "range"):
        args += ["--max-syllables", count(n + draw(st.sampled_from([0, 0, 1])))]
    if draw(st.booleans()):
        pattern = stress_pattern(piece) if piece and stress_pattern(piece) else "".join(
            draw(st.lists(st.sampled_from("012"), min_size=1, max_size=4)))
        # As a poet scans it: a secondary stress read as stressed or not.
        if draw(st.booleans()):
            pattern = "".join(draw(st.sampled_from("01")) if c == "2" else c for c in pattern)
        if draw(st.integers(0, 3)) == 0:
            at = draw(st.integers(0, len(pattern) - 1))
            other = draw(st.sampled_from([c for c in "012" if c != pattern[at]]))
            pattern = pattern[:at] + other + pattern[at + 1:]
        args += ["--stress", pattern]
    if draw(st.booleans()):
        words = [r.word for r in pronounced] + list(others)
        # A word of several pronunciations rhymes with more: those most of all.
        words += 3 * [r.word for r in pronounced if len(r.pronunciations) > 1]
        if words:
            word = draw(st.sampled_from(words))
            # Case and accents do not count.
            word = draw(st.sampled_from([word, word, word.upper(), word.capitalize(),
                                         lower_without_marks(word)]))
            if any(is_letter(c) for c in word) and "\0" not in word:
                args += ["--rhymes-with", word]
    if draw(st.integers(0, 2)) == 0:
        names = [name for bit, name in TOPICS if row and row.topics >> bit & 1]
        names = draw(st.lists(st.sampled_from(names or [t for _, t in TOPICS]), min_size=1,
                              max_size=2))
        if draw(st.integers(0, 4)) == 0:
            names.append("noun." + draw(st.sampled_from(SHORT_NAMES)))
        # "noun.NAME" of a verb's file alone is no topic: refused.
        args += ["--topic", ",".join(spelled_topic(draw, name) for name in names)]
    return args
