"""Small word databases for the property checks: made by the program's own make_word_db (with
its packed copy), or written here the way another tool might write one."""

import os
import sqlite3
import subprocess
import tempfile

MAKE_WORD_DB = os.environ.get("TAMBREL_MAKE_WORD_DB", "")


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


def spelled(packed):
    """Stored pronunciations (the byte-a-phone code) as the text make_word_db reads: phone names
    apart, vowels with their stress digit, "." between syllables, ";" between pronunciations."""
    from model_sound import CODE
    pieces = []
    for piece in packed.split(b";"):
        phones = []
        for b in piece:
            if b == ord("."):
                phones.append(".")
            elif b in CODE:
                name, stress = CODE[b]
                phones.append(name if stress is None else f"{name}{stress}")
        pieces.append(" ".join(phones))
    return ";".join(pieces)


def make_with_tool(folder, lines, info=None, sounds=None, beyond=(), rules=b"", spellings=None,
                   kinds=None):
    """A database as the build makes one: make_word_db over a word file (one row per non-empty
    line, bytes as they are) and an information file (word TAB level TAB pos TAB definitions...),
    with the packed copy. With `sounds` (word, stored pronunciations, topic names), the sound
    tables too: `beyond` (word, stored pronunciations) and the letter rules' text. With
    `spellings` (word, spelling names, American form), table word_spellings. With `kinds` (the
    tree as (name, parents) per sense from 1, and (word, kinds, senses) per word), the kind
    tables, which need the sound tables."""
    words_file = folder.file("words.txt")
    with open(words_file, "wb") as out:
        out.write(b"".join(line + b"\n" for line in lines))
    command = [MAKE_WORD_DB]
    if spellings is not None:
        command += ["--spellings", folder.file("spellings.tsv")]
        with open(command[-1], "wb") as out:
            out.write("".join(f"{w}\t{names}\t{american}\n"
                              for w, names, american in spellings).encode())
    if kinds is not None:
        tree, words = kinds
        command += ["--kinds", folder.file("kind-senses.tsv"), folder.file("word-kinds.tsv")]
        texts = ["".join(f"{n}\t{name}\t{' '.join(map(str, parents))}\n"
                         for n, (name, parents) in enumerate(tree, 1)),
                 "".join(f"{w}\t{' '.join(map(str, own))}\t{' '.join(map(str, senses))}\n"
                         for w, own, senses in words)]
        for name, text in zip(command[-2:], texts):
            with open(name, "wb") as out:
                out.write(text.encode())
    command += [words_file, folder.file("words.mdb")]
    if sounds is not None and info is None:
        info = []
    if info is not None:
        info_file = folder.file("info.tsv")
        with open(info_file, "wb") as out:
            for word, level, pos, definitions in info:
                fields = [word.encode(), str(level).encode(), pos.encode()] + [
                    d.encode() for d in definitions]
                out.write(b"\t".join(fields) + b"\n")
        command.append(info_file)
    if sounds is not None:
        files = [folder.file("sounds.tsv"), folder.file("beyond.tsv"), folder.file("rules.txt")]
        texts = ["".join(f"{w}\tdictionary\t{spelled(p)}\t{t}\n" for w, p, t in sounds),
                 "".join(f"{w}\t{spelled(p)}\n" for w, p in beyond)]
        for name, text in zip(files, texts):
            with open(name, "wb") as out:
                out.write(text.encode())
        with open(files[2], "wb") as out:
            out.write(rules)
        command += files
    done = subprocess.run(command, capture_output=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"make_word_db failed: {done.stderr!r}")
    return command[command.index(words_file) + 1]


def rows_of(path, table, word):
    """The rows of `table` for `word`, without the word."""
    connection = sqlite3.connect(path)
    try:
        return [row[1:] for row in connection.execute(
            f"SELECT * FROM {table} WHERE word = ?", (word,))]
    finally:
        connection.close()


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
                  info_table="CREATE TABLE word_info (word, level, pos, definitions)",
                  sound_rows=None, sound_table="CREATE TABLE word_sound (word, source, "
                  "pronunciations, topics)", beyond_rows=()):
    """A database another tool wrote: any values in `words`, any table word_info (none when
    info_rows is None), any table word_sound (none when sound_rows is None; then with
    sounds_beyond_list from `beyond_rows` and an empty letter_sounds), no packed copy. A value
    is a str (text), bytes (a blob), a tuple ("text", bytes) (text that need not be UTF-8), a
    number or None."""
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
        if sound_rows is not None:
            connection.execute(sound_table)
            connection.execute("CREATE TABLE sounds_beyond_list (word TEXT PRIMARY KEY, "
                               "pronunciations TEXT) WITHOUT ROWID")
            connection.execute("CREATE TABLE letter_sounds (rules TEXT)")
            for entry in sound_rows:
                marks = ", ".join(placeholder(v) for v in entry)
                connection.execute(
                    f"INSERT INTO word_sound (word, pronunciations, topics) VALUES ({marks})",
                    tuple(stored(v) for v in entry))
            for word, pronunciations in beyond_rows:
                connection.execute("INSERT INTO sounds_beyond_list VALUES (?, CAST(? AS TEXT))",
                                   (word, pronunciations))
        connection.commit()
    finally:
        connection.close()
    return path
