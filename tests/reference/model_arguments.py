"""The command line of tambrel-words as the reference model (model.py) reads it: which options
there are, how they are written, and what a run is asked for."""

from dataclasses import dataclass, field
from typing import List, Optional

from model_database import PART_NAMES
from model_sound import topic_mask
from model_text import BLANKS, is_letter, lower_text, valid_text


class Usage(Exception):
    """A request the program refuses before it reads anything: exit status 2."""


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
    min_syllables: int = 0
    max_syllables: Optional[int] = None
    stress: Optional[str] = None
    rhymes_with: Optional[str] = None
    topics: int = 0  # the mask --topic asks for; 0: any
    list_topics: bool = False
    pronounce: bool = False
    spelling: str = "american"
    kind_of: tuple = ()  # (noun as typed, its sense from 1) pairs --kind-of asks for; (): any
    senses: Optional[str] = None  # the noun --senses lists the senses of

    def needs_information(self):
        return self.level is not None or bool(self.parts) or self.define

    def by_sound(self):
        return (self.min_syllables > 0 or self.max_syllables is not None or
                self.stress is not None or self.rhymes_with is not None)

    def needs_sounds(self):
        return self.by_sound() or bool(self.topics) or self.list_topics or self.pronounce


WITH_VALUE = {"count": "n", "n": "n", "length": "l", "l": "l", "min-length": "min-length",
              "max-length": "max-length", "start": "start", "end": "end", "nth": "nth",
              "is": "is", "pattern": "pattern", "level": "level", "pos": "pos",
              "per-line": "per-line", "layout": "layout", "separator": "separator",
              "seed": "seed", "output": "o", "o": "o", "database": "database",
              "syllables": "syllables", "min-syllables": "min-syllables",
              "max-syllables": "max-syllables", "stress": "stress",
              "rhymes-with": "rhymes-with", "topic": "topic", "spelling": "spelling",
              "kind-of": "kind-of", "senses": "senses"}
WITHOUT_VALUE = {"help": "h", "h": "h", "help-all": "h", "version": "v", "v": "v",
                 "common": "common", "define": "define", "available": "available",
                 "upper": "u", "u": "u", "crlf": "crlf", "unique": "unique",
                 "topics": "topics", "pronounce": "pronounce"}
SHORT_WITH_VALUE = {"n", "l", "o"}
SHORT_WITHOUT_VALUE = {"h", "v", "u"}
LAYOUTS = {"lines", "spaces", "commas", "comma-spaces"}
SEPARATORS = {"spaces": " ", "commas": ",", "comma-spaces": ", "}
# The README: --spelling american|british|british-ize|canadian|australian, or us, gb, gb-ize,
# ca, au. Open: case is not counted (ASCII letters only).
SPELLINGS = {"american": "american", "us": "american", "british": "british", "gb": "british",
             "british-ize": "british-ize", "gb-ize": "british-ize", "canadian": "canadian",
             "ca": "canadian", "australian": "australian", "au": "australian"}


def whole_number(text, name):
    # "a whole number from 0 up". Open: blanks after the digits are let through; nothing else is.
    digits = text.rstrip(" \t\n\v\f\r")
    if not digits or not all("0" <= c <= "9" for c in digits):
        raise Usage(f"--{name}: '{text}' is not a whole number from 0 up")
    value = int(digits)
    if value >= 2 ** 64:
        raise Usage(f"--{name}: '{text}' is too large")
    return value


MOST_SYLLABLES = 30


def syllable_count(text, name):
    # "1..30", written as any whole number is.
    try:
        value = whole_number(text, name)
    except Usage:
        value = 0
    if not 1 <= value <= MOST_SYLLABLES:
        raise Usage(f"--{name}: '{text}' is not a syllable count from 1 to {MOST_SYLLABLES}")
    return value


def read_range(last, name, low, high, parse, short=None):
    """--NAME N, or --min-NAME A and --max-NAME B, never both kinds; the lowest not above the
    highest."""
    one = short or name
    if one in last:
        if f"min-{name}" in last or f"max-{name}" in last:
            raise Usage(f"--{name} and --min-{name}/--max-{name}: choose one")
        low = high = parse(last[one], name)
    if f"min-{name}" in last:
        low = parse(last[f"min-{name}"], f"min-{name}")
    if f"max-{name}" in last:
        high = parse(last[f"max-{name}"], f"max-{name}")
    if high is not None and low > high:
        raise Usage(f"--min-{name} is above --max-{name}")
    return low, high


def read_sound_options(last, values, options):
    options.min_syllables, options.max_syllables = read_range(
        last, "syllables", options.min_syllables, options.max_syllables, syllable_count)
    if "stress" in last:
        stress = last["stress"]
        if not stress or len(stress) > MOST_SYLLABLES or set(stress) - {"0", "1", "2"}:
            raise Usage(f"--stress: '{stress}' is not a pattern of 0, 1 and 2")
        options.stress = stress
    if "rhymes-with" in last:
        if not any(is_letter(c) for c in last["rhymes-with"]):
            raise Usage("--rhymes-with: no letter in it")
        options.rhymes_with = last["rhymes-with"]
    if "topic" in last:
        mask = 0
        for name in last["topic"].split(","):
            found = topic_mask(lower_text(name.strip(BLANKS)))
            if not found:
                raise Usage(f"--topic: '{last['topic']}' is not a list of topics")
            mask |= found
        options.topics = mask
    options.list_topics = "topics" in values
    options.pronounce = "pronounce" in values


def read_kind_options(last, options):
    """--kind-of NOUN[,NOUN...]: each name with its blanks off; NOUN.N for the noun's Nth sense,
    N digits from 1 (a name whose part after its last "." is no number is a name as it stands).
    An empty name, or a sense 0 or none, is refused before anything is read."""
    if "kind-of" in last:
        asked = []
        for piece in last["kind-of"].split(","):
            piece = piece.strip(BLANKS)
            noun, dot, number = piece.rpartition(".")
            if not dot or not all("0" <= c <= "9" for c in number):
                noun, number = piece, "1"
            if not noun or not number or int(number) == 0:
                raise Usage(f"--kind-of: '{piece}' is no noun, or no sense of one")
            asked.append((noun, int(number)))
        options.kind_of = tuple(asked)
    if "senses" in last:
        options.senses = last["senses"].strip(BLANKS)
        if not options.senses:
            raise Usage("--senses: no noun")


def one_character(text, name):
    # "a constraint letter of more than one character" is refused, and so is none.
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
    options.min_length, options.max_length = read_range(
        last, "length", options.min_length, options.max_length, whole_number, short="l")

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
    read_sound_options(last, values, options)
    read_kind_options(last, options)
    if "spelling" in last:
        name = "".join(c.lower() if "A" <= c <= "Z" else c for c in last["spelling"])
        if name not in SPELLINGS:
            raise Usage(f"--spelling: '{last['spelling']}' is no spelling")
        options.spelling = SPELLINGS[name]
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
    if options.pronounce and (options.layout != "lines" or options.per_line is not None):
        raise Usage("--pronounce: only with the lines layout, one word a line")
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
