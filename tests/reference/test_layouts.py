"""How the drawn words are written: for a seed, every layout (lines, spaces, commas, comma-spaces,
a separator of any size, words a line, CR LF, --define, proper case, --unique) gives exactly the
reference's joining of the words a lines run with the same seed and options draws.

The output leaves in blocks of 128 KiB; one check sweeps word and separator sizes across those
boundaries deterministically, the other draws random option sets and counts past them.
"""

import unittest

from hypothesis import given
from hypothesis import strategies as st

import databases
import model
import strategies
import support
from support import PROPERTY, run

BLOCK = support.BLOCK


# Words and separators of every small size, plain and multibyte: sizes in bytes.
def word_of_size(size):
    # Two-byte letters where they fit, so characters and bytes differ.
    accented = (size // 3) // 2
    return "é" * accented + "b" * (size - 2 * accented)


SWEEP_LAYOUTS = [
    ["--layout", "lines"],
    ["--layout", "lines", "--crlf"],
    ["--layout", "spaces"],
    ["--layout", "commas", "--crlf"],
    ["--layout", "comma-spaces"],
    ["--separator", "::+"],
    ["--separator", "é" * 8],  # 16 bytes
    ["--separator", "xyzzy" * 4 + "q"],  # 21 bytes
    ["--per-line", "3"],
    ["--per-line", "2", "--separator", "-é", "--crlf"],
    ["--per-line", "4", "--layout", "commas"],
]


class Layouts(unittest.TestCase):
    def setUp(self):
        support.check_environment(self)

    def test_sizes_across_block_boundaries(self):
        """A list of one word of each size from 1 to 34 bytes: every layout, for counts that
        pass two or three block boundaries and end at assorted offsets."""
        folder = databases.Folder()
        try:
            for size in range(1, 35):
                word = word_of_size(size)
                database = databases.write_foreign(folder, [word])
                for index, layout in enumerate(SWEEP_LAYOUTS):
                    options = model.parse_args(layout)
                    k = options.per_line or 1
                    unit = len(model.join([word] * 2 * k, options)) - \
                        len(model.join([word] * k, options))
                    count = (2 + (size + index) % 2) * BLOCK // unit + (size * 7 + index) % 5 - 2
                    with self.subTest(size=size, layout=layout, count=count):
                        result = run(layout + ["-n", str(count), "--seed", "1"], database)
                        support.check_status(self, result, 0, layout)
                        expected = model.join([word] * (count * k), options)
                        self.assertEqual(len(result.out), len(expected))
                        self.assertTrue(result.out == expected)
        finally:
            folder.close()

    def test_end_at_every_offset_around_a_boundary(self):
        """Counts that put the end of the output at each offset around the first boundary:
        words of 1 to 4 bytes, each count from three units before the boundary to three after."""
        folder = databases.Folder()
        try:
            for word in ("a", "ab", "abc", "abcd"):
                database = databases.write_foreign(folder, [word])
                for layout in (["--separator", "-"], ["--layout", "lines"], ["--per-line", "2"]):
                    options = model.parse_args(layout)
                    k = options.per_line or 1
                    unit = len(model.join([word] * 2 * k, options)) - \
                        len(model.join([word] * k, options))
                    for count in range(BLOCK // unit - 3, BLOCK // unit + 4):
                        result = run(layout + ["-n", str(count), "--seed", "1"], database)
                        support.check_status(self, result, 0, layout)
                        self.assertTrue(
                            result.out == model.join([word] * (count * k), options),
                            f"{word} {layout} -n {count}")
        finally:
            folder.close()

    @PROPERTY
    @given(strategies.few_filters(rows=strategies.shipped_sample()),
           strategies.output_arguments(), st.booleans(),
           st.one_of(st.integers(1, 40), st.integers(0, 40), st.integers(9000, 30000)),
           st.integers(0, 2 ** 64 - 1))
    def test_shipped_database(self, filters, layout, unique, count, seed):
        self.check_random(filters, layout + (["--unique"] if unique else []), count, seed,
                          support.SHIPPED)

    @PROPERTY
    @given(strategies.word_lists(), strategies.output_arguments(), st.booleans(),
           st.one_of(st.integers(1, 30), st.integers(0, 30), st.integers(20000, 60000)),
           st.integers(0, 2 ** 64 - 1), st.data())
    def test_small_databases(self, words, layout, unique, count, seed, data):
        folder = databases.Folder()
        try:
            database = databases.make_with_tool(folder, [w.encode() for w in words],
                                              data.draw(strategies.info_for(words)))
            if data.draw(st.booleans()):
                databases.sql(database, "DROP TABLE word_pack")
            filters = data.draw(strategies.few_filters(model.word_rows(database)))
            self.check_random(filters, layout + (["--unique"] if unique else []), count, seed,
                              database)
        finally:
            folder.close()

    def check_random(self, filters, layout, count, seed, database):
        unique = "--unique" in layout
        if unique:
            # As many words as pass, at most: the layout is what is checked here.
            try:
                options = model.parse_args(filters + layout)
                available = len(model.choices(database, options))
                count = min(count, available // (options.per_line or 1))
            except (model.Usage, model.Runtime):
                pass
        support.check_run(self, filters + layout + ["-n", str(count)], seed, database)


if __name__ == "__main__":
    unittest.main()
