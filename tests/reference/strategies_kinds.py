"""Hypothesis strategies for --kind-of: what a user types for it, and the kind files make_word_db
reads, for the property checks of test_filters.py."""

from hypothesis import strategies as st

# A seeded source for the many small choices of a tree and its words.
randoms = st.randoms(use_true_random=False)


@st.composite
def kind_argument(draw, nouns):
    """What --kind-of is given, every shape the README allows and some it refuses: NOUN or NOUN.N
    (N one past the noun's senses now and then), comma-separated, in another case, blanks around;
    a name the list holds as no noun; an empty name, a sense 0 or none, a dot within a name.
    `nouns`: {noun: how many senses}."""
    names = []
    for _ in range(draw(st.sampled_from([1, 1, 1, 2, 3]))):
        shape = draw(st.integers(0, 15))
        if nouns and shape < 13:
            noun = draw(st.sampled_from(sorted(nouns)))
            typed = draw(st.sampled_from([noun, noun, noun, noun.upper(), noun.capitalize()]))
            if draw(st.booleans()):
                typed += "." + str(draw(st.integers(1, nouns[noun] + (shape == 0))))
        else:
            typed = draw(st.sampled_from(["zzq", "zzq.1", "", ".1", "dog.0", "dog.", "a.b", "x.01"]))
        names.append(draw(st.sampled_from(["", "", " ", "\t"])) + typed +
                     draw(st.sampled_from(["", "", " "])))
    return ",".join(names)


@st.composite
def kinds_for_tool(draw, words):
    """The kind files make_word_db reads: a small tree (numbered from 1; parents among any of its
    senses, now and then in a loop), and per word of `words` (those of the sound tables: the kinds
    go on their rows) its kinds (a number beyond the tree now and then) and, for some, their
    senses as nouns (0: nothing below)."""
    rnd = draw(randoms)
    size = rnd.randint(1, 8)
    tree = []
    for sense in range(1, size + 1):
        parents = sorted(set(rnd.choices(range(1, size + 1), k=rnd.randint(0, 2))) - {sense})
        if not rnd.randint(0, 9):
            parents = [p for p in parents if p > sense] or parents
        elif parents:
            # Mostly a tree that goes one way: parents numbered below their children.
            parents = [p for p in parents if p < sense] if rnd.randint(0, 3) else parents
        tree.append(("".join(rnd.choices("aeklnrst", k=rnd.randint(1, 6))), parents))
    kinds = []
    for word in sorted(set(words), key=lambda w: w.encode()):
        if "\t" in word or "\n" in word or "\r" in word or not rnd.randint(0, 5):
            continue
        own = rnd.sample(range(1, size + 1), rnd.randint(0, min(3, size)))
        if not rnd.randint(0, 9):
            own.append(rnd.choice([0, size + 1]))
        senses = ([rnd.choice([0] + list(range(1, size + 1))) for _ in range(rnd.randint(1, 3))]
                  if not kinds or rnd.randint(0, 1) == 0 else [])
        kinds.append((word, own, senses))
    return tree, kinds
