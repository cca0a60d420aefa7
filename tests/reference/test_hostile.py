"""Word databases nobody should hand tambrel-words: rows that are no words (NULL, empty, numbers,
blobs, broken UTF-8, symbols, huge rows), a word_info that lies (wrong types, levels out of
range, unknown parts of speech, several entries for a word), a packed copy that does not hold
together, files that are no word database at all. The program skips or refuses exactly as the
model says, never dies of a signal, and never leaves a partial -o file.
"""

import os
import sqlite3
import unittest

from hypothesis import given
from hypothesis import strategies as st

import databases
import model
import strategies
import support
from support import PROPERTY, SOUND_PROPERTY, run

NO_WORDS = [None, "", 0, 123, -7, 1.5, 1e300, b"", b"abc", b"\xff", ("text", b"\xff\xfeab"),
            ("text", b"caf\xc3"), ("text", b"\xc0\xafab"), ("text", b"\xed\xa0\x80ab"),
            ("text", b"\xf4\x90\x80\x80ab"), ("text", b"ab\xe2\x82"), "€", "½", "123", " ",
            "\t", "--", "1" * 300000, "\U0001f600"]
ODD_WORDS = ["a\nb", "tab\there", "cr\r", "nul\x00byte", " leading", "trailing ", "Mixed Case",
             "é" * 40000 + "s", "x" * 250000, "\u00a0nbsp word", "ǅemal", "ÉCOLE", "ß", "ẞig"]

LEVELS = [1, 2, 3, 4, 5, 1, 2, 3, 0, 6, -1, 2 ** 40, "2", 2.0, 1.5, None, b"\x01"]
POS = ["noun", "verb", "noun,verb", "adjective,adverb", "pronoun", "interjection",
       "Noun", " noun", "noun, verb", "noun,,verb", "noun,unknown", "", "unknown", 7, None,
       b"noun", ("text", b"nou\xffn,verb")]
DEFINITIONS = ["a thing", "one\ntwo", "tab\tinside", "cr\rinside", "", None, 5, b"blob"]

hostile_words = st.one_of(strategies.any_words, strategies.any_words, st.sampled_from(NO_WORDS),
                          st.sampled_from(ODD_WORDS))


@st.composite
def lying_information(draw, words):
    """Entries for some words and for things that are no words, with any value in any column;
    now and then two entries for one word."""
    keys = [w for w in words if isinstance(w, str)]
    keys += draw(st.lists(st.sampled_from([None, 5, b"abc", "zzz", "nothing"]), max_size=2))
    rows = []
    for key in keys:
        for _ in range(draw(st.sampled_from([0, 1, 1, 1, 2]))):
            rows.append((key, draw(st.sampled_from(LEVELS)), draw(st.sampled_from(POS)),
                         draw(st.sampled_from(DEFINITIONS))))
    return draw(st.permutations(rows))


def several_entries(database):
    """Whether word_info names a word more than once (which entry counts is then not said)."""
    try:
        return any(len(row.infos) > 1 for row in model.word_rows(database))
    except model.Runtime:
        return False


def check_output_file(test, database, filters, folder):
    """-o: a run that fails leaves an existing file as it was and nothing beside it; one that
    succeeds puts exactly what standard output gets in its place."""
    target = folder.file("out.txt")
    with open(target, "wb") as old:
        old.write(b"old words\n")
    before = sorted(os.listdir(folder.path))
    arguments = filters + ["-n", "3", "--seed", "11"]
    to_stdout = run(arguments, database)
    to_file = run(arguments + ["-o", target], database)
    test.assertGreaterEqual(to_file.status, 0, to_file)
    test.assertEqual(to_file.status, to_stdout.status, to_file)
    with open(target, "rb") as written:
        content = written.read()
    test.assertEqual(content, to_stdout.out if to_file.status == 0 else b"old words\n")
    test.assertEqual(sorted(os.listdir(folder.path)), before, "a file left beside the output")


class Hostile(unittest.TestCase):
    def setUp(self):
        support.check_environment(self)

    @PROPERTY
    @given(st.lists(hostile_words, min_size=1, max_size=16), st.booleans(), st.data())
    def test_rows_and_information_that_lie(self, words, typed, data):
        folder = databases.Folder()
        try:
            info = data.draw(lying_information(words))
            info_table = ("CREATE TABLE word_info (word TEXT, level INTEGER, pos TEXT, "
                          "definitions TEXT)" if typed else
                          "CREATE TABLE word_info (word, level, pos, definitions)")
            database = databases.write_foreign(folder, words, info, info_table=info_table)
            filters = data.draw(strategies.filter_arguments(model.word_rows(database)))
            if several_entries(database):
                self.check_bounded(database, filters)
            else:
                support.check_filters(self, database, filters)
                self.check_define(database, filters)
            check_output_file(self, database, filters, folder)
        finally:
            folder.close()

    def check_bounded(self, database, filters):
        """A word with several entries passes if every entry lets it pass, and only if one does."""
        arguments = filters + ["--available"]
        status, _ = support.expected_status(lambda: model.available_text(
            database, model.parse_args(arguments)))
        result = run(arguments, database)
        support.check_status(self, result, status, arguments)
        if status != 0:
            return
        options = model.parse_args(filters + ["--unique"])
        support.check_unique_set(self, database, filters,
                                 model.choices(database, options, entry="all"),
                                 model.choices(database, options, entry="any"))

    def check_define(self, database, filters):
        """--define: each word with its parts of speech and definitions, fields kept whole."""
        arguments = filters + ["--define", "--unique"]
        status, options = support.expected_status(lambda: model.parse_args(arguments))
        if status != 0:
            return
        status, expected = support.expected_status(lambda: model.choices(database, options))
        if status != 0 or any("\n" in e or "\r" in e for e in expected):
            return
        result = run(arguments + ["-n", str(max(len(expected), 1)), "--seed", "3"], database)
        support.check_status(self, result, 0 if expected else 1, arguments)
        if expected:
            got = result.out.decode("utf-8").split("\n")[:-1]
            self.assertEqual(sorted(got), sorted(expected), arguments)

    @PROPERTY
    @given(strategies.word_lists(), st.sampled_from(
        ["level out of range", "part beyond the known", "ends out of order", "words cut short",
         "version", "row count", "two copies"]), st.data())
    def test_packed_copy_that_does_not_hold(self, words, damage, data):
        folder = databases.Folder()
        try:
            database = databases.make_with_tool(folder, [w.encode() for w in words],
                                              data.draw(strategies.info_for(words)))
            self.damage(database, damage, data.draw(st.integers(0, 10 ** 6)))
            support.check_filters(self, database, data.draw(strategies.filter_arguments(
                model.word_rows(database))))
        finally:
            folder.close()

    def damage(self, database, how, at):
        connection = sqlite3.connect(database)
        try:
            words, ends, levels, parts = connection.execute(
                "SELECT words, ends, levels, parts FROM word_pack").fetchone()
            n = len(levels)
            i = at % max(n, 1)
            if n == 0:
                how = "version"
            if how == "level out of range":
                levels = levels[:i] + bytes([6 + at % 250]) + levels[i + 1:]
            elif how == "part beyond the known":
                parts = parts[:2 * i + 1] + bytes([parts[2 * i + 1] | 1 << (1 + at % 7)]) + \
                    parts[2 * i + 2:]
            elif how == "ends out of order" and n > 1:
                ends = ends[4:8] + ends[0:4] + ends[8:]
            elif how == "words cut short":
                words = words[:-1]
            connection.execute("UPDATE word_pack SET words = ?, ends = ?, levels = ?, parts = ?",
                               (words, ends, levels, parts))
            if how == "version":
                connection.execute("UPDATE word_pack SET version = version + 1")
            if how == "row count":
                connection.execute("UPDATE word_pack SET rows = rows + 1")
            if how == "two copies":
                connection.execute("INSERT INTO word_pack SELECT * FROM word_pack")
            connection.commit()
        finally:
            connection.close()

    @SOUND_PROPERTY
    @given(strategies.word_lists(), st.sampled_from(["no table", "no pronunciations column",
                                                     "made without sounds"]),
           st.sampled_from([["--syllables", "2"], ["--min-syllables", "1"],
                            ["--max-syllables", "3"], ["--stress", "10"],
                            ["--rhymes-with", "cat"], ["--topic", "animal"], ["--topics"],
                            ["--pronounce"], ["--topics", "--available"]]), st.data())
    def test_no_table_of_sounds(self, words, kind, sound, data):
        """A file without a readable word_sound: every sound option fails with status 1 and
        writes nothing; the other options work as ever."""
        folder = databases.Folder()
        try:
            if kind == "made without sounds":
                database = databases.make_with_tool(folder, [w.encode() for w in words],
                                                    data.draw(strategies.info_for(words)))
            else:
                table = ("CREATE TABLE word_sound (word, source, topics)"
                         if kind == "no pronunciations column" else "CREATE TABLE other (word)")
                database = databases.write_foreign(folder, words, sound_rows=[],
                                                   sound_table=table)
                databases.sql(database, "DROP TABLE IF EXISTS other")
            rows = model.word_rows(database)
            filters = data.draw(strategies.filter_arguments(rows))
            arguments = filters + sound + ["-n", "2"]
            status, _ = support.expected_status(lambda: model.topics_text(
                database, model.parse_args(arguments)))
            # A usage error comes before the file is read, and stays one.
            self.assertIn(status, (1, 2), "the model reads sounds in it")
            support.check_status(self, run(arguments, database), status, arguments)
            support.check_filters(self, database, filters)
        finally:
            folder.close()

    def test_files_that_are_no_word_database(self):
        folder = databases.Folder()
        try:
            files = {}
            for name, data in (("empty", b""), ("text", b"these are words\n"),
                               ("bytes", bytes(range(256)) * 64)):
                files[name] = folder.file(name)
                with open(files[name], "wb") as out:
                    out.write(data)
            files["folder"] = folder.path
            files["missing"] = folder.file("missing.mdb")
            files["no table words"] = databases.write_foreign(folder, [], words_table="CREATE "
                                                            "TABLE other (word)")
            files["no column word"] = databases.write_foreign(folder, [], words_table="CREATE "
                                                            "TABLE words (text)")
            files["cut in half"] = folder.file("cut.mdb")
            with open(support.SHIPPED, "rb") as shipped, open(files["cut in half"], "wb") as cut:
                cut.write(shipped.read(os.path.getsize(support.SHIPPED) // 2))
            for name, path in files.items():
                for filters in ([], ["--available"], ["--common"], ["--define", "-n", "2"],
                                ["--start", "a", "--unique", "-n", "1"]):
                    with self.subTest(file=name, filters=filters):
                        arguments = filters + ["--database", path]
                        status, _ = support.expected_status(lambda: model.available_text(
                            path, model.parse_args(arguments)))
                        if name == "cut in half" and status == 0:
                            continue
                        self.assertEqual(status, 1, "the model reads it")
                        support.check_status(self, run(arguments), 1, arguments)
                        check_output_file(self, path, filters, folder)
        finally:
            folder.close()


class Disagreements(unittest.TestCase):
    """Where the program once did not do what its documented rules say: each case is the
    smallest file that showed it."""

    def setUp(self):
        support.check_environment(self)

    def agree(self, words, info_words, sounds, arguments):
        folder = databases.Folder()
        try:
            info = None if info_words is None else [(w, 1, "noun", "a thing")
                                                    for w in info_words]
            database = databases.write_foreign(folder, words, info, sound_rows=sounds)
            arguments = arguments + ["--available"]
            status, expected = support.expected_status(lambda: model.available_text(
                database, model.parse_args(arguments)))
            result = run(arguments, database)
            self.assertEqual((result.status, result.out), (status, expected if status == 0
                                                           else b""), arguments)
        finally:
            folder.close()

    # Stored codes: k "Z", ae1 "B", t "q", hh "W", b "Q", d "S", aa1 "A".
    def test_rhyme_with_a_word_that_word_info_does_not_name(self):
        """word_sound knows "cat"; word_info does not."""
        self.agree(["cat", "hat"], ["hat"], [("cat", "ZBq", 0), ("hat", "WBq", 0)],
                   ["--rhymes-with", "cat"])

    def test_rhyme_in_a_file_without_word_info(self):
        self.agree(["cat", "hat"], None, [("cat", "ZBq", 0), ("hat", "WBq", 0)],
                   ["--rhymes-with", "cat"])

    def test_rhyme_with_a_word_whose_pronunciations_are_a_blob(self):
        """A blob is no pronunciation, of a listed word or of the word to rhyme with."""
        self.agree(["cat", "hat", "bat"], ["cat", "hat", "bat"],
                   [("cat", b"ZBq", 0), ("hat", "WBq", 0), ("bat", "QBq", 0)],
                   ["--rhymes-with", "cat"])

    def test_rhyme_of_a_pronunciation_without_a_phone(self):
        """A piece holding a break alone is no pronunciation: its empty rhyme is no rhyme."""
        self.agree(["cat", "hat", "dot"], ["cat", "hat", "dot"],
                   [("cat", "ZBq;.", 0), ("hat", "WBq", 0), ("dot", ".", 0)],
                   ["--rhymes-with", "cat"])

    def test_blanks_around_a_topic_name(self):
        """Blanks around a name are not counted: a no-break space or a line feed as little as
        a space (as with --pos)."""
        self.agree(["cat", "hat"], ["cat"], [("cat", "ZBq", 32)],
                   ["--topic", "animal\u00a0,\nfood"])


if __name__ == "__main__":
    unittest.main()
