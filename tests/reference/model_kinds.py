"""What kind of thing a word is, for the reference model (model.py): the kind tables as stored
and the rule of --kind-of.

README and man page: --kind-of NOUN[,NOUN...] lets through the words whose main sense lies below
the noun's sense in WordNet's tree, however far; NOUN takes its most frequent sense, NOUN.N its
Nth. core/WordKinds.h says how the file keeps it: word_sound's columns kinds (the senses right
above the word's main senses) and senses (a noun's senses in order, 0 for one nothing lies
below), and the one row of kind_tree (per sense its parents, per sense a line with its name);
numbers 7 bits a byte, the high bit on every byte but a number's last.

The rule, stated once: a word is a kind of an asked sense when one of its stored kinds is that
sense or has it among its ancestors in the stored tree.
"""

import sqlite3
from dataclasses import dataclass
from typing import Dict, List, Optional

from model_text import lower_text


class NoKinds(Exception):
    """The file keeps no kinds: exit status 1."""


class NoSuchNoun(Exception):
    """An asked noun the list does not hold as a noun, or a sense it has not: exit status 2."""


def numbers(data):
    """The numbers a blob holds, or None when it ends inside a number or holds one of more than
    32 bits."""
    out, n, shift = [], 0, 0
    for byte in data:
        n |= (byte & 0x7F) << shift
        shift += 7
        if n >= 1 << 32 or shift > 35:
            return None
        if byte & 0x80:
            continue
        out.append(n)
        n, shift = 0, 0
    return None if shift else out


@dataclass
class KindTables:
    parents: List[List[int]]  # sense n's parents at n - 1
    kinds: Dict[bytes, Optional[List[int]]]  # word (first row) -> its kinds; None: none stored
    senses: Dict[bytes, Optional[List[int]]]  # word (first row) -> its senses as a noun


def read_tree(connection):
    """kind_tree's first row as (parents per sense), or None when it does not hold together:
    parents and names in step, every parent one of the senses."""
    row = connection.execute("SELECT CAST(parents AS BLOB), CAST(names AS BLOB) FROM "
                             "kind_tree").fetchone()
    if row is None:
        return None
    flat = numbers(row[0] or b"")
    names = row[1] or b""
    if flat is None:
        return None
    parents, at = [], 0
    while at < len(flat):
        count = flat[at]
        at += 1
        if count > len(flat) - at:
            return None
        parents.append(flat[at:at + count])
        at += count
    lines = names.count(b"\n") + (0 if not names or names.endswith(b"\n") else 1)
    if lines != len(parents) or any(not 1 <= p <= len(parents) for ps in parents for p in ps):
        return None
    return parents


def read_kinds(connection):
    """The file's kind tables, or None when it has none that can be read."""
    try:
        connection.execute("SELECT word, kinds, senses FROM word_sound LIMIT 0")
        tree = read_tree(connection)
    except sqlite3.Error:
        return None
    if tree is None:
        return None
    kinds, senses = {}, {}
    for kind, word, kinds_kind, stored_kinds, senses_kind, stored_senses in connection.execute(
            "SELECT typeof(word), word, typeof(kinds), kinds, typeof(senses), senses "
            "FROM word_sound"):
        if kind != b"text" or word in kinds:
            continue
        kinds[word] = numbers(stored_kinds) if kinds_kind == b"blob" else []
        senses[word] = numbers(stored_senses) if senses_kind == b"blob" else None
    return KindTables(tree, kinds, senses)


def senses_of(tables, noun):
    """The noun's senses, as typed, else in lower case; None when the list holds no such noun."""
    for key in (noun, lower_text(noun)):
        found = tables.senses.get(key.encode("utf-8"))
        if found:
            return found
    return None


def asked_senses(tables, kind_of):
    """The senses (noun, N) pairs name; NoSuchNoun for a noun the list has not, or too few senses
    of it."""
    asked = set()
    for noun, n in kind_of:
        found = senses_of(tables, noun)
        if found is None:
            raise NoSuchNoun(f"--kind-of: '{noun}' is no noun of the word list")
        if n > len(found):
            raise NoSuchNoun(f"--kind-of: '{noun}.{n}': it has {len(found)} senses")
        asked.add(found[n - 1])
    return asked


def ancestors(tables, sense):
    """Every sense above `sense` in the stored tree, however far (a loop ends the walk)."""
    seen, waiting = set(), [sense]
    while waiting:
        for parent in tables.parents[waiting.pop() - 1]:
            if parent not in seen:
                seen.add(parent)
                waiting.append(parent)
    return seen


def is_kind(tables, word, asked):
    kinds = tables.kinds.get(word) or []
    return any(k in asked or asked & ancestors(tables, k)
               for k in kinds if 1 <= k <= len(tables.parents))
