"""The rows of a word database as tambrel-words reads them, for the reference model (model.py):
which rows are words, and what table word_info says of each."""

import os
import re
import sqlite3
from dataclasses import dataclass, field
from typing import List, Optional

from model_kinds import read_kinds
from model_sound import has_letter_rules, read_beyond, read_sounds
from model_text import is_letter, valid_text


class Runtime(Exception):
    """A request that fails once the program runs: exit status 1."""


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
    # From word_sound (entries keyed by exactly the same text): the stored pronunciations as
    # they stand (None: no entry, or no text), the pronunciations in them, the topics mask.
    stored_sound: Optional[bytes] = None
    pronunciations: List[bytes] = field(default_factory=list)
    topics: int = 0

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
    # Text as the program writes it: UTF-8, a byte of no character as U+FFFD.
    pos_text = valid_text(pos) if pos_kind == "text" else ""
    definitions_text = valid_text(definitions) if definitions_kind == "text" else ""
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


def cache_key(db_path):
    """What a file's cached reading is kept under: it changes whenever the file does."""
    stat = os.stat(db_path) if os.path.isfile(db_path) else None
    return (db_path, stat.st_mtime_ns, stat.st_size, stat.st_ino) if stat else None


_rows_cache = {}


# The README: each spelling's bit in word_spellings.spellings.
SPELLING_BITS = {"american": 1, "british": 2, "british-ize": 4, "canadian": 8, "australian": 16}


def as_integer(value):
    """A stored value as SQLite's & reads it: the whole number a text or blob begins with."""
    if value is None or isinstance(value, (int, float)):
        return int(value or 0)
    digits = re.match(rb"\s*[+-]?\d+", value)
    return int(digits.group()) if digits else 0


def has_spellings(connection):
    try:
        connection.execute("SELECT word, spellings, american FROM word_spellings LIMIT 0")
        return True
    except sqlite3.Error:
        return False


def spelling_words(connection, spelling):
    """The (typeof, value) of the rows that hold a spelling's words, in order. data/README-words.md:
    American is table `words` as it is. Another spelling: the rows of `words` but those whose word
    word_spellings names without the spelling's bit, then the words word_spellings gives the bit
    that `words` lacks, in that table's order. A NULL mask clears no bit and sets none."""
    rows = [(kind.decode(), data) for kind, data in
            connection.execute("SELECT typeof(word), word FROM words")]
    if spelling == "american":
        return rows
    bit = SPELLING_BITS[spelling]
    table = [(kind.decode(), word, mask) for kind, word, mask in connection.execute(
        "SELECT typeof(word), word, spellings FROM word_spellings")]
    cleared = {(kind, word) for kind, word, mask in table
               if kind != "null" and mask is not None and as_integer(mask) & bit == 0}
    listed = {(kind, data) for kind, data in rows if kind != "null"}
    own = [(kind, word) for kind, word, mask in table
           if mask is not None and as_integer(mask) & bit and (kind, word) not in listed]
    return [row for row in rows if row not in cleared] + own


def word_rows(db_path, spelling="american"):
    """Every row of the spelling's words (table `words` for American) that holds a word, in
    order, with what `word_info` says of it (entries keyed by exactly the same text). Info is
    empty when the word_info table is missing or has not the four columns; see
    has_information()."""
    key = cache_key(db_path)
    key = key and key + (spelling,)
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
        sounds = read_sounds(connection) or {}
        stored = stored_sound_texts(connection)
        rows = []
        if spelling != "american" and not has_spellings(connection):
            raise Runtime(f"{db_path}: the word database knows American spelling only")
        for kind, data in spelling_words(connection, spelling):
            word = decode_word((kind, data))
            if word is not None:
                pronunciations, topics = sounds.get(data, ([], 0))
                rows.append(Row(word, entries.get(data, []), stored.get(data), pronunciations,
                                topics))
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


def stored_sound_texts(connection):
    """word_sound's pronunciations as stored, where they are text: {word bytes: bytes}."""
    if read_sounds(connection) is None:
        return {}
    texts = {}
    for kind, word, pronunciations in connection.execute(
            "SELECT typeof(word), word, pronunciations FROM word_sound "
            "WHERE typeof(pronunciations) = 'text'"):
        if kind == b"text":
            texts.setdefault(word, pronunciations)
    return texts


_tables_cache = {}


@dataclass
class SoundTables:
    sounds: Optional[dict]  # read_sounds(): None when the file has no table word_sound
    beyond: dict
    letter_rules: bool
    info_words: frozenset  # the words word_info names (text)


def sound_tables(db_path):
    key = cache_key(db_path)
    if key in _tables_cache:
        return _tables_cache[key]
    connection = open_database(db_path)
    try:
        info_words = frozenset()
        if has_word_info(connection):
            info_words = frozenset(row[0] for row in connection.execute(
                "SELECT word FROM word_info WHERE typeof(word) = 'text'"))
        tables = SoundTables(read_sounds(connection), read_beyond(connection),
                             has_letter_rules(connection), info_words)
    finally:
        connection.close()
    if key:
        if len(_tables_cache) > 16:
            _tables_cache.clear()
        _tables_cache[key] = tables
    return tables


_kinds_cache = {}


def kind_tables(db_path):
    """The file's kind tables (model_kinds.KindTables), None when it has none."""
    key = cache_key(db_path)
    if key in _kinds_cache:
        return _kinds_cache[key]
    connection = open_database(db_path)
    try:
        tables = read_kinds(connection)
    finally:
        connection.close()
    if key:
        if len(_kinds_cache) > 16:
            _kinds_cache.clear()
        _kinds_cache[key] = tables
    return tables
