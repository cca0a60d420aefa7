"""How words sound and what they are about, for the reference model (model.py): the byte-a-phone
code of the stored pronunciations, syllables, stress, rhymes and the reading form, the topic
names, and what tables word_sound and sounds_beyond_list say of a word."""

import functools
import sqlite3
import unicodedata

from model_text import lower_char

VOWEL_NAMES = ["aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy",
               "uh", "uw"]
CONSONANT_NAMES = ["b", "ch", "d", "dh", "f", "g", "hh", "jh", "k", "l", "m", "n", "ng", "p", "r",
                   "s", "sh", "t", "th", "v", "w", "y", "z", "zh"]
# The stored code: a byte a phone, vowels by stress (none, primary, secondary), then consonants.
UNSTRESSED = "abcdefghijklmnop"
STRESSED = "ABCDEFGHIJKLMNOP"
SECONDARY = "0123456789:<=>?@"
CONSONANT_CODES = "QRSTUVWXYZqrstuvwxyz[]^_"

CODE = {}
for _i, _name in enumerate(VOWEL_NAMES):
    CODE[ord(UNSTRESSED[_i])] = (_name, 0)
    CODE[ord(STRESSED[_i])] = (_name, 1)
    CODE[ord(SECONDARY[_i])] = (_name, 2)
for _i, _name in enumerate(CONSONANT_NAMES):
    CODE[ord(CONSONANT_CODES[_i])] = (_name, None)
BREAK = ord(".")
BETWEEN = ord(";")


def phones_of(piece):
    """The phones of one stored pronunciation, (name, stress) with stress None for a consonant;
    a byte that stands for nothing is no phone, and neither is a syllable break."""
    return [CODE[b] for b in piece if b in CODE]


def pronunciations_of(stored):
    """Every pronunciation of a stored value (bytes; None when the value is no text): the pieces
    between ';'. Open: a piece without a single phone in it is no pronunciation."""
    if stored is None:
        return []
    return [piece for piece in stored.split(b";") if phones_of(piece)]


def syllables(piece):
    return sum(1 for _, stress in phones_of(piece) if stress is not None)


def has_syllable(piece):
    """Every pronunciation has a syllable: every English word is said with a vowel, the
    dictionary's, one the letter rules guess, or a consonant said as one ("nth", "pwn")."""
    return syllables(piece) > 0


# The reading form's vowels (IPA above): a syllable of a reading holds one of them.
READING_VOWELS = set("ɑæʌəɔaɛɝɚeɪioʊu")


def reading_syllables(reading):
    """The syllables of a reading form ("/bəˈnæ.nə/": bə, næ, nə), each of which has a vowel
    (has_syllable); None for text that is no reading, or a syllable without a vowel."""
    if len(reading) < 3 or reading[0] != "/" or reading[-1] != "/":
        return None
    pieces = [p for p in reading[1:-1].replace("ˈ", ".").replace("ˌ", ".").split(".") if p]
    if not pieces or any(not READING_VOWELS & set(p) for p in pieces):
        return None
    return pieces


def stress_pattern(piece):
    """A digit a vowel: 0 none, 1 primary, 2 secondary."""
    return "".join(str(stress) for _, stress in phones_of(piece) if stress is not None)


def stress_fits(pattern, piece):
    """A pattern holding a 2 asks for the stresses exactly; one of 0s and 1s alone takes a
    secondary stress for either, as a poet scans it."""
    said = stress_pattern(piece)
    if "2" in pattern:
        return said == pattern
    return len(said) == len(pattern) and all(
        s == p or s == "2" for s, p in zip(said, pattern))


def rhyme(piece):
    """The phone names from the last stressed vowel on, primary or secondary ("candlelight"
    rhymes with "night" on its secondary stress); without one from the last vowel; without any
    vowel, all of them."""
    phones = phones_of(piece)
    vowels = [i for i, (_, stress) in enumerate(phones) if stress is not None]
    stressed = [i for i in vowels if phones[i][1] > 0]
    start = stressed[-1] if stressed else vowels[-1] if vowels else 0
    return tuple(name for name, _ in phones[start:])


IPA = {"aa": "ɑ", "ae": "æ", "ao": "ɔ", "aw": "aʊ", "ax": "ə", "ay": "aɪ", "eh": "ɛ",
       "ey": "eɪ", "ih": "ɪ", "iy": "i", "ow": "oʊ", "oy": "ɔɪ", "uh": "ʊ", "uw": "u",
       "b": "b", "ch": "tʃ", "d": "d", "dh": "ð", "f": "f", "g": "ɡ", "hh": "h", "jh": "dʒ",
       "k": "k", "l": "l", "m": "m", "n": "n", "ng": "ŋ", "p": "p", "r": "r", "s": "s",
       "sh": "ʃ", "t": "t", "th": "θ", "v": "v", "w": "w", "y": "j", "z": "z", "zh": "ʒ"}


def ipa_of_phone(name, stress):
    if name == "ah":
        return "ʌ" if stress else "ə"
    if name == "er":
        return "ɝ" if stress else "ɚ"
    return IPA[name]


def ipa(piece):
    """The reading form: "/", each syllable with its mark (primary "ˈ", secondary "ˌ", any other
    after the first "."), "/"; a syllable's stress is its first vowel's. Empty without a phone."""
    syllable_list = [phones_of(part) for part in piece.split(b".")]
    syllable_list = [s for s in syllable_list if s]
    if not syllable_list:
        return ""
    out = "/"
    for index, phones in enumerate(syllable_list):
        level = next((stress for _, stress in phones if stress is not None), 0)
        out += "ˈ" if level == 1 else "ˌ" if level == 2 else "." if index else ""
        out += "".join(ipa_of_phone(name, stress) for name, stress in phones)
    return out + "/"


# WordNet's lexicographer files in its own numbering: bit i of a mask is file i.
LEXICOGRAPHER_FILES = [
    "adj.all", "adj.pert", "adv.all", "noun.tops", "noun.act", "noun.animal", "noun.artifact",
    "noun.attribute", "noun.body", "noun.cognition", "noun.communication", "noun.event",
    "noun.feeling", "noun.food", "noun.group", "noun.location", "noun.motive", "noun.object",
    "noun.person", "noun.phenomenon", "noun.plant", "noun.possession", "noun.process",
    "noun.quantity", "noun.relation", "noun.shape", "noun.state", "noun.substance", "noun.time",
    "verb.body", "verb.change", "verb.cognition", "verb.communication", "verb.competition",
    "verb.consumption", "verb.contact", "verb.creation", "verb.emotion", "verb.motion",
    "verb.perception", "verb.possession", "verb.social", "verb.stative", "verb.weather",
    "adj.ppl"]
# Only the nouns' and the verbs' files are topics.
TOPICS = [(i, name) for i, name in enumerate(LEXICOGRAPHER_FILES)
          if name.startswith(("noun.", "verb."))]
TOPIC_NAMES = [name for _, name in TOPICS]
SHORT_NAMES = sorted({name.split(".")[1] for name in TOPIC_NAMES})


def topic_mask(name):
    """The bits a typed name stands for ("motion": the noun's and the verb's file), 0 for none.
    The caller has taken off case and the blanks around it."""
    return sum(1 << i for i, full in TOPICS if name == full or name == full.split(".")[1])


def stored_topics(kind, value):
    # Only an integer counts; bits beyond WordNet's files mean nothing.
    if kind != "integer":
        return 0
    return value & ((1 << len(LEXICOGRAPHER_FILES)) - 1)


@functools.lru_cache(maxsize=None)
def lower_without_marks(text):
    """Lower case without accents: each character decomposed, its combining marks left out."""
    out = []
    for c in text:
        for part in unicodedata.normalize("NFD", c):
            if unicodedata.category(part) != "Mn":
                out.append(lower_char(part))
    return "".join(out)


def table_readable(connection, statement):
    try:
        connection.execute(statement + " LIMIT 0")
        return True
    except sqlite3.Error:
        return False


def read_sounds(connection):
    """word_sound as {word bytes: (pronunciations, topics)}, where the table has its four
    columns; None without it. A word's first row counts; a word that is no text has none."""
    if not table_readable(connection,
                          "SELECT word, source, pronunciations, topics FROM word_sound"):
        return None
    sounds = {}
    for row in connection.execute("SELECT typeof(word), word, typeof(pronunciations), "
                                  "pronunciations, typeof(topics), topics FROM word_sound"):
        if row[0] != b"text" or row[1] in sounds:
            continue
        stored = row[3] if row[2] == b"text" else None
        sounds[row[1]] = (pronunciations_of(stored), stored_topics(row[4].decode(), row[5]))
    return sounds


def read_beyond(connection):
    """sounds_beyond_list as {word bytes: pronunciations}; empty without it."""
    if not table_readable(connection, "SELECT word, pronunciations FROM sounds_beyond_list"):
        return {}
    beyond = {}
    for row in connection.execute("SELECT typeof(word), word, typeof(pronunciations), "
                                  "pronunciations FROM sounds_beyond_list"):
        if row[0] == b"text" and row[1] not in beyond:
            beyond[row[1]] = pronunciations_of(row[3] if row[2] == b"text" else None)
    return beyond


def has_letter_rules(connection):
    if not table_readable(connection, "SELECT rules FROM letter_sounds"):
        return False
    row = connection.execute("SELECT rules FROM letter_sounds").fetchone()
    return bool(row and isinstance(row[0], bytes) and row[0].strip())
