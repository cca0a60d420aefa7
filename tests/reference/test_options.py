"""The command line itself: every option given twice (the value given last holds; --start, --end
and --nth/--is add a filter each), options that refuse each other, and malformed command lines,
each checked against the model: the exit status, and the figures or the words written.
"""

import os
import unittest

from hypothesis import given
from hypothesis import strategies as st

import databases
import model
import strategies
import support
from support import PROPERTY, run

CHARS = list("abcdeilnorstuyAES") + ["é"]
SAMPLE = strategies.shipped_sample()

# For each option that takes a value: values to give it, so that two of them differ.
VALUES = {
    "-n": st.integers(0, 12).map(str),
    "--count": st.integers(0, 12).map(str),
    "-l": st.integers(1, 8).map(str),
    "--length": st.integers(1, 8).map(str),
    "--min-length": st.integers(1, 6).map(str),
    "--max-length": st.integers(3, 10).map(str),
    "--start": st.sampled_from(CHARS),
    "--end": st.sampled_from(CHARS),
    "--pattern": st.sampled_from(["*", "*e*", "?a*", "s*", "*s", "??", "*é*", "b?r?s"]),
    "--level": st.integers(1, 5).map(str),
    "--pos": st.sampled_from(["noun", "verb", "adjective,adverb", "pronoun,determiner"]),
    "--layout": st.sampled_from(["lines", "spaces", "commas", "comma-spaces"]),
    "--separator": st.sampled_from(["-", "::", "é", " | "]),
    "--per-line": st.integers(1, 4).map(str),
    "--syllables": st.integers(1, 4).map(str),
    "--min-syllables": st.integers(1, 3).map(str),
    "--max-syllables": st.integers(2, 5).map(str),
    "--stress": st.sampled_from(["1", "10", "01", "100", "010", "12", "102"]),
    "--rhymes-with": st.sampled_from(["cat", "Day", "moon", "table"]),
    "--topic": st.sampled_from(["animal", "motion", "noun.food,person", "verb.social"]),
    "--kind-of": st.sampled_from(["fruit", "tool,bird", "vehicle.1", " Animal ", "fruit.9"]),
}
FLAGS = ["--common", "--define", "-u", "--upper", "--crlf", "--unique", "--available",
         "--topics", "--pronounce"]


@st.composite
def twice(draw):
    """Base options, then one option given twice with values that differ (or a flag twice)."""
    base = draw(strategies.filter_arguments(rows=SAMPLE, chars=CHARS))
    base += draw(strategies.output_arguments(define=False))
    if draw(st.integers(0, 3)) == 0:
        name = draw(st.sampled_from(FLAGS))
        repeated = [name, name]
    elif draw(st.integers(0, 4)) == 0:
        first = (draw(st.sampled_from(["1", "2", "last"])), draw(st.sampled_from(["vowel", "a"])))
        second = (draw(st.sampled_from(["3", "last"])), draw(st.sampled_from(["consonant", "e"])))
        repeated = ["--nth", first[0], "--is", first[1], "--nth", second[0], "--is", second[1]]
    else:
        name = draw(st.sampled_from(sorted(VALUES)))
        first = draw(VALUES[name])
        second = draw(VALUES[name].filter(lambda v: v != first))
        between = draw(st.sampled_from([[], ["--crlf"], ["-u"]]))
        repeated = [name, first] + between + [name, second]
    where = draw(st.integers(0, len(base)))
    # Between two options, never between an option and its value.
    while where < len(base) and not base[where].startswith("-"):
        where += 1
    return base[:where] + repeated + base[where:]


@st.composite
def malformed(draw):
    """A command line with one thing wrong in it, or nothing, among valid options."""
    base = draw(strategies.filter_arguments(rows=SAMPLE, chars=CHARS))
    wrong = draw(st.sampled_from([
        [], ["--bogus"], ["-x"], ["--coun", "3"], ["stray"], ["--", "stray"], ["--crlf=1"],
        ["-n", "-3"], ["-n", "3x"], ["-n", " 3"], ["-n", ""], ["-n", "18446744073709551616"],
        ["-n", "18446744073709551615", "--available"], ["--count=7 "],
        ["--nth", "0", "--is", "a"], ["--nth", "1"], ["--is", "vowel"], ["--nth", "first", "--is", "a"],
        ["--nth", "2", "--is", "vowels"], ["--nth", "2", "--is", "ab"], ["--nth", "2", "--is", ""],
        ["--nth", "99999999999999999999", "--is", "a"], ["--nth", "18446744073709551615", "--is", "e"],
        ["--start", "ab"], ["--start", ""], ["--end", "e\u0301"],
        ["--pattern", ""], ["--level", "0"], ["--level", "6"], ["--level", "2.5"],
        ["--pos", "nouns"], ["--pos", ""], ["--pos", "noun,"], ["--pos", " Noun , VERB "],
        ["--layout", "tabs"], ["--layout", "Lines"], ["--separator", ""],
        ["--layout", "lines", "--separator", "-"], ["--define", "--layout", "spaces"],
        ["--define", "--per-line", "2"], ["--define", "--separator", "-"],
        ["--per-line", "0"], ["-l", "3", "--min-length", "2"], ["--max-length", "2", "-l", "3"],
        ["--min-length", "5", "--max-length", "3"], ["--min-length", "4", "--max-length", "4"],
        ["-o", ""], ["--database", ""], ["-n"], ["--pattern"], ["-un2"], ["-u", "-n3"],
        ["--n", "2"], ["--u"], ["--seed", "-1"], ["--seed", "x"],
        ["--syllables", "0"], ["--syllables", "31"], ["--syllables", "30"], ["--syllables", "x"],
        ["--syllables", "2 "], ["--syllables", "-1"], ["--syllables", ""],
        ["--syllables", "2", "--min-syllables", "1"], ["--max-syllables", "3", "--syllables", "3"],
        ["--min-syllables", "3", "--max-syllables", "2"], ["--min-syllables", "0"],
        ["--max-syllables", "31"], ["--min-syllables", "2", "--max-syllables", "2"],
        ["--stress", "0123"], ["--stress", "012"], ["--stress", ""], ["--stress", "0" * 31], ["--stress", "1" * 30],
        ["--stress", "10 "], ["--stress", "1a"], ["--rhymes-with", "123"], ["--rhymes-with", ""],
        ["--rhymes-with", "- '"], ["--rhymes-with", "Cat"], ["--topic", "animals"],
        ["--topic", ""], ["--topic", "adj.all"], ["--topic", "all"], ["--topic", "noun.weather"],
        ["--topic", "animal,"], ["--topic", " Animal ,\tMOTION"], ["--topic", "noun.motion"],
        ["--topic", "VERB.Weather"], ["--pronounce", "--layout", "spaces"],
        ["--pronounce", "--per-line", "2"], ["--pronounce", "--separator", "-"],
        ["--pronounce", "--layout", "lines"], ["--pronounce", "--define"], ["--topics"],
        ["--topics", "--available"], ["--topics", "--unique", "-u"],
    ]))
    where = draw(st.integers(0, len(base)))
    while where < len(base) and not base[where].startswith("-"):
        where += 1
    return base[:where] + wrong + base[where:]


class Options(unittest.TestCase):
    def setUp(self):
        support.check_environment(self)

    @PROPERTY
    @given(twice(), st.integers(0, 2 ** 32))
    def test_option_given_twice(self, arguments, seed):
        support.check_run(self, arguments + ["-n", "7"] if "-n" not in arguments and
                          "--count" not in arguments else arguments, seed, support.SHIPPED)

    @PROPERTY
    @given(malformed(), st.integers(0, 2 ** 32))
    def test_malformed_command_lines(self, arguments, seed):
        if "-n" not in arguments and "--count" not in arguments:
            arguments = ["-n", "5"] + arguments
        if "18446744073709551615" in arguments and "--available" not in arguments:
            arguments = arguments + ["--available"]
        support.check_run(self, arguments, seed, support.SHIPPED)

    def test_seed_given_twice(self):
        for first, last in ((1, 2), (2, 1), (0, 18446744073709551615)):
            twice = run(["-n", "50", "--seed", str(first), "--seed", str(last)], support.SHIPPED)
            once = run(["-n", "50", "--seed", str(last)], support.SHIPPED)
            support.check_status(self, twice, 0, "--seed twice")
            self.assertEqual(twice.out, once.out, f"--seed {first} --seed {last}")
            self.assertNotEqual(
                twice.out, run(["-n", "50", "--seed", str(first)], support.SHIPPED).out)

    def test_database_and_output_given_twice(self):
        folder = databases.Folder()
        try:
            database = databases.write_foreign(folder, ["alpha", "beta"])
            other = databases.write_foreign(folder, ["gamma"])
            first, last = folder.file("first.txt"), folder.file("last.txt")
            result = run(["--database", other, "-n", "3", "--seed", "4", "-o", first,
                          "--output", last], database)
            support.check_status(self, result, 0, "twice")
            self.assertEqual(result.out, b"")
            self.assertFalse(os.path.exists(first), "-o given first was written")
            with open(last, "rb") as written:
                words = written.read().decode().split("\n")[:-1]
            self.assertEqual(len(words), 3)
            self.assertTrue(set(words) <= {"alpha", "beta"}, words)
        finally:
            folder.close()

    def test_letter_beyond_the_first_plane(self):
        """The man page refuses a constraint letter of more than one character; one letter
        beyond the first plane is one character."""
        for arguments in (["--start", "\U00010400"], ["--end", "\U00010428"],
                          ["--nth", "1", "--is", "\U0001d49c"]):
            with self.subTest(arguments=arguments):
                result = run(arguments + ["--available"], support.SHIPPED)
                self.assertEqual(result.status, 0, result)
                self.assertEqual(result.out, model.available_text(
                    support.SHIPPED, model.parse_args(arguments + ["--available"])))


if __name__ == "__main__":
    unittest.main()
