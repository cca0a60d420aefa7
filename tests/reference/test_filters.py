"""Which words pass: tambrel-words against the reference model over random filter sets, on the
shipped database and on small databases made by make_word_db (with its packed copy, without it,
with a copy gone stale) or written by another tool.

For each option set: the exit status, --available (count and bits, with and without --unique and
--per-line) byte for byte, and the set --unique -n <that count> writes.
"""

import os
import subprocess
import sys
import unittest

from hypothesis import given
from hypothesis import strategies as st

import databases
import model
import model_database
import model_sound
import strategies
import strategies_kinds
import support
from support import PROPERTY, SHIPPED_SOUND_PROPERTY, SOUND_PROPERTY

SHIPPED_CHARS = list("abcdefghijklmnopqrstuvwxyzAEIOUSYZ") + ["é", "É", "è", "ñ", "ü", "ç", "-"]
BROKEN = [b"\xff\xfe", b"caf\xc3", b"\xc0\xafab", b"\xed\xa0\x80abc", b"\xf4\x90\x80\x80x",
          "€".encode(), b"123", b"-", "½".encode(), b"\xe2\x82"]



def with_pack(test, database, kind, staling):
    """The database make_word_db wrote, its packed copy kept, dropped ("no pack") or gone
    stale by `staling` ("stale pack"), which the copy's triggers must notice."""
    test.assertTrue(databases.has_pack(database), "make_word_db wrote no packed copy")
    if kind == "no pack":
        databases.sql(database, "DROP TABLE word_pack")
    if kind == "stale pack":
        databases.sql(database, staling)
        test.assertFalse(databases.has_pack(database))


def check_copy_draws_as_rows(test, database, filters):
    """The packed copy gives the words a walk of the rows gives for a seed (the copy is dropped
    after)."""
    seeded = filters + ["--seed", "5", "-n", "12"]
    drawn = support.run(seeded, database)
    databases.sql(database, "DROP TABLE IF EXISTS word_pack")
    again = support.run(seeded, database)
    test.assertEqual((again.status, again.out), (drawn.status, drawn.out), seeded)


def check_sound_filters(test, database, rows, others, data):
    """A random set of filters, sound filters alone mostly (among the others they leave few
    words to test), checked against the model: the words and their sounds."""
    filters = data.draw(strategies.sound_arguments(rows, others)) if data.draw(
        st.integers(0, 3)) else data.draw(strategies.filter_arguments(
            rows, sounds=True, others=others))
    support.check_filters(test, database, filters)
    support.check_sounds(test, database, filters)

class Filters(unittest.TestCase):
    def setUp(self):
        support.check_environment(self)

    @PROPERTY
    @given(strategies.filter_arguments(rows=strategies.shipped_sample(), chars=SHIPPED_CHARS))
    def test_shipped_database(self, filters):
        support.check_filters(self, support.SHIPPED, filters)

    @PROPERTY
    @given(strategies.word_lists(), st.sets(st.sampled_from(BROKEN), max_size=3),
           st.sampled_from(["pack", "no pack", "stale pack", "no information"]), st.data())
    def test_made_with_the_tool(self, words, broken, kind, data):
        folder = databases.Folder()
        try:
            lines = [w.encode() for w in words] + sorted(broken)
            lines = data.draw(st.permutations(lines))
            info = None if kind == "no information" else data.draw(strategies.info_for(words))
            database = databases.make_with_tool(folder, lines, info)
            with_pack(self, database, kind, "INSERT INTO words VALUES ('zzz');"
                      "DELETE FROM words WHERE rowid = (SELECT max(rowid) FROM words)")
            support.check_filters(self, database, data.draw(strategies.filter_arguments(
                model.word_rows(database))))
        finally:
            folder.close()

    @SOUND_PROPERTY
    @given(strategies.word_lists(min_size=2), st.sampled_from(
        ["pack", "no pack", "stale pack", "no spellings"]), st.data())
    def test_spellings_made_with_the_tool(self, words, kind, data):
        """word_spellings as make_word_db writes it: listed words in some spellings only, words of
        other spellings the list lacks; every filter with --spelling, and the same words for a
        seed from the packed copy as from the rows. A word of another spelling takes what is
        known of its American form."""
        folder = databases.Folder()
        try:
            info = data.draw(strategies.info_for(words))
            sounds = data.draw(strategies.sounds_for_tool(words))
            spellings = None if kind == "no spellings" else data.draw(
                strategies.spellings_for(words))
            database = databases.make_with_tool(folder, [w.encode() for w in words], info,
                                                sounds, spellings=spellings)
            for word, _, american in spellings or []:
                if american and word not in words:
                    for table in ("word_info", "word_sound"):
                        self.assertEqual(databases.rows_of(database, table, word),
                                         databases.rows_of(database, table, american),
                                         f"{table}: {word} as {american}")
            with_pack(self, database, "pack" if kind == "no spellings" else kind,
                      "INSERT INTO word_spellings VALUES ('zzq', 2, NULL)")
            filters = data.draw(strategies.filter_arguments(model.word_rows(database),
                                                            sounds=data.draw(st.booleans())))
            filters += ["--spelling", data.draw(st.sampled_from(strategies.SPELLING_NAMES))]
            support.check_filters(self, database, filters)
            check_copy_draws_as_rows(self, database, filters)
        finally:
            folder.close()

    @SOUND_PROPERTY
    @given(strategies.word_lists(min_size=4), st.sampled_from(
        ["pack", "no pack", "stale pack", "no kind tables"]), st.data())
    def test_kinds_made_with_the_tool(self, words, kind, data):
        """The kind tables as make_word_db writes them: --kind-of by every shape of noun, with
        the other filters, from the packed copy and from the rows (the same words for a seed), or
        a file without them."""
        folder = databases.Folder()
        try:
            info = data.draw(strategies.info_for(words))
            sounds = data.draw(strategies.sounds_for_tool(words))
            kinds = data.draw(strategies_kinds.kinds_for_tool([w for w, _, _ in sounds]))
            database = databases.make_with_tool(
                folder, [w.encode() for w in words], info, sounds,
                kinds=None if kind == "no kind tables" else kinds)
            with_pack(self, database, "pack" if kind == "no kind tables" else kind,
                      "UPDATE kind_tree SET names = names")
            nouns = {w: len(senses) for w, _, senses in kinds[1] if senses}
            filters = ["--kind-of", data.draw(strategies.kind_argument(nouns))]
            if data.draw(st.booleans()):
                filters = data.draw(strategies.filter_arguments(model.word_rows(database),
                                                                nouns=nouns))
            support.check_filters(self, database, filters)
            check_copy_draws_as_rows(self, database, filters)
        finally:
            folder.close()

    @SHIPPED_SOUND_PROPERTY
    @given(strategies.filter_arguments(rows=strategies.shipped_sample(), chars=SHIPPED_CHARS,
                                       sounds=True))
    def test_shipped_database_by_sound(self, filters):
        support.check_filters(self, support.SHIPPED, filters)
        support.check_sounds(self, support.SHIPPED, filters)

    def test_shipped_sounds(self):
        """Every pronunciation the shipped tables hold, of the list and beyond it, has a
        syllable; every word beyond the list is stored as it is looked up."""
        shipped = model_database.sound_tables(support.SHIPPED)
        tables = {"word_sound": {w: p for w, (p, _) in shipped.sounds.items()},
                  "sounds_beyond_list": shipped.beyond}
        for table, sounds in tables.items():
            self.assertGreater(len(sounds), 60000, table)
            silent = sorted(w.decode() for w, pieces in sounds.items()
                            if not pieces or not all(map(model_sound.has_syllable, pieces)))
            self.assertEqual(silent, [], f"{table}: pronunciations without a syllable")
        unreachable = sorted(w for w in shipped.beyond
                             if model_sound.lower_without_marks(w.decode()).encode() != w)
        self.assertEqual(unreachable, [], "sounds_beyond_list: words no lookup finds")

    @PROPERTY
    @given(st.lists(st.sampled_from("bcdfghjklmnpqrstvwxz" * 3 + "aeiouy"), min_size=1,
                    max_size=7).map("".join))
    def test_guesses_have_a_syllable(self, word):
        """A word the tables lack is guessed from its letters, and said with a syllable too."""
        result = support.run(["--rhymes-with", word, "--available"], support.SHIPPED)
        self.assertIn(result.status, (0, 1), result)
        said = result.err.decode("utf-8").split("guessed from its letters: ")
        if len(said) == 2:
            reading = said[1].split("\n")[0]
            self.assertIsNotNone(model_sound.reading_syllables(reading), f"{word}: {reading}")

    @SOUND_PROPERTY
    @given(strategies.word_lists(min_size=4), st.sampled_from(["pack", "no pack", "stale pack",
                                                               "no sound tables"]), st.data())
    def test_sounds_made_with_the_tool(self, words, kind, data):
        """word_sound as make_word_db writes it, with its packed copy, without it, with a copy
        gone stale, or none at all."""
        folder = databases.Folder()
        try:
            info = data.draw(strategies.info_for(words))
            sounds = None if kind == "no sound tables" else data.draw(
                strategies.sounds_for_tool(words))
            beyond = data.draw(strategies.beyond_words(words))
            database = databases.make_with_tool(folder, [w.encode() for w in words], info,
                                                sounds, beyond)
            with_pack(self, database, kind, "UPDATE word_sound SET topics = topics + 8 WHERE "
                      "word = (SELECT min(word) FROM word_sound)")
            rows, others = model.word_rows(database), [w for w, _ in beyond]
            check_sound_filters(self, database, rows, others, data)
        finally:
            folder.close()

    @SOUND_PROPERTY
    @given(st.lists(strategies.any_words, min_size=4, max_size=16),
           st.sampled_from(["typed", "plain", "no word_info"]), st.data())
    def test_sounds_from_another_tool(self, words, kind, data):
        """word_sound with any value in any column: no text, blobs, numbers, bytes of no phone,
        topics that are no integer or beyond WordNet's files; words it does not name."""
        folder = databases.Folder()
        try:
            table = ("CREATE TABLE word_sound (word TEXT PRIMARY KEY, source INTEGER, "
                     "pronunciations TEXT, topics INTEGER) WITHOUT ROWID" if kind == "typed" else
                     "CREATE TABLE word_sound (word, source, pronunciations, topics)")
            info = None if kind == "no word_info" else [
                (w, level, pos, "\n".join(d)) for w, level, pos, d in
                data.draw(strategies.info_for(words))]
            beyond = data.draw(strategies.beyond_words(words))
            database = databases.write_foreign(
                folder, words, info, sound_rows=data.draw(strategies.sounds_from_another_tool(
                    words)), sound_table=table, beyond_rows=beyond)
            rows, others = model.word_rows(database), [w for w, _ in beyond]
            check_sound_filters(self, database, rows, others, data)
        finally:
            folder.close()

    @PROPERTY
    @given(strategies.word_lists(), st.sampled_from(["plain", "typed", "missing", "no pos column"]),
           st.data())
    def test_information_from_another_tool(self, words, kind, data):
        """word_info not sorted, without a key or index, or missing; words in any order."""
        folder = databases.Folder()
        try:
            info = [(w, level, pos, "\n".join(d)) for w, level, pos, d in
                    data.draw(strategies.info_for(words))]
            info = data.draw(st.permutations(info))
            tables = {
                "plain": "CREATE TABLE word_info (word, level, pos, definitions)",
                "typed": "CREATE TABLE word_info (definitions TEXT, pos TEXT, level INTEGER, "
                         "word TEXT)",
                "no pos column": "CREATE TABLE word_info (word, level, definitions, pos_list)",
                "missing": None,
            }
            table = tables[kind]
            if table and "pos_list" in table:
                database = databases.write_foreign(folder, words, [], info_table=table)
                databases.sql(database, *[("INSERT INTO word_info (word, level, definitions, "
                                         "pos_list) VALUES (?, ?, ?, ?)", (w, lv, d, p))
                                        for w, lv, p, d in info])
            else:
                database = databases.write_foreign(folder, words, info if table else None,
                                                 info_table=table or "")
            support.check_filters(self, database, data.draw(strategies.filter_arguments(
                model.word_rows(database))))
        finally:
            folder.close()


    @PROPERTY
    @given(st.lists(st.text(alphabet=st.sampled_from(strategies.WORD_CHARS + [" ", "\t", "\v", "\f",
                                                                         "\x00", "\u2003"]),
                            min_size=1, max_size=12), min_size=1, max_size=20))
    def test_proper_case(self, words):
        """-u on words with blanks of every kind inside them."""
        folder = databases.Folder()
        try:
            support.check_filters(self, databases.write_foreign(folder, words), ["-u"])
        finally:
            folder.close()


    def test_model_command_line(self):
        """`model.py passing`, which the window's tests run: the rows that pass, in order, twice
        where the table has them twice; the program draws from exactly those."""
        folder = databases.Folder()
        try:
            words = ["bat", "Ball", "cab", "bat", "abba", "€", "Bé"]
            database = databases.write_foreign(folder, words)
            script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "model.py")
            for filters, expected in ((["--start", "b"], ["bat", "Ball", "bat", "Bé"]),
                                      (["--pattern", "*a?", "-u"], ["bat", "cab", "bat"]),
                                      (["--nth", "2", "--is", "vowel"], ["bat", "Ball", "cab",
                                                                         "bat"])):
                done = subprocess.run([sys.executable, script, "passing", "--database", database]
                                      + filters, capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout.decode().split("\n")[:-1], expected)
                support.check_filters(self, database, filters)
            for arguments, status in ((["--level", "9"], 2), (["--common"], 1)):
                done = subprocess.run([sys.executable, script, "passing", "--database", database]
                                      + arguments, capture_output=True, timeout=60)
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertEqual(done.stderr.count(b"\n"), 1)
        finally:
            folder.close()


if __name__ == "__main__":
    unittest.main()
