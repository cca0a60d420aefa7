"""How a word is read to be said, for the reference model (model.py): the word to rhyme with, and
what the window's tooltip shows of a listed word."""

from model_database import Runtime, sound_tables
from model_sound import ipa, lower_without_marks, rhyme, syllables
from model_text import lower_text


class NotModelled(Exception):
    """A run whose answer hangs on what the model leaves out: a word to rhyme with that only the
    letter rules could pronounce."""


def rhyme_word(db_path, options):
    """How the word --rhymes-with names is read: its pronunciations and where they come from,
    "list" (word_sound, as typed, else in lower case) or "dictionary" (sounds_beyond_list, whose
    word is compared exactly with the typed one in lower case without accents: a stored word
    with a capital or an accent is never found). A piece without a phone is none, in either
    table. Else it is guessed from its letters a to z, which the model does not do."""
    tables = sound_tables(db_path)
    if tables.sounds is None:
        raise Runtime(f"{db_path}: the word database does not know how its words sound")
    word = options.rhymes_with
    for key in (word, lower_text(word)):
        found = tables.sounds.get(key.encode("utf-8"), ([], 0))[0]
        if found:
            return found, "list"
    found = tables.beyond.get(lower_without_marks(word).encode("utf-8"), [])
    if found:
        return found, "dictionary"
    letters = [c for c in lower_without_marks(word) if "a" <= c <= "z"]
    if tables.letter_rules and letters:
        raise NotModelled(word)
    raise Runtime(f"--rhymes-with: '{word}' cannot be pronounced")


def rhyme_targets(db_path, options):
    """The rhymes of the word --rhymes-with names, as a set, and that word as compared."""
    if options.rhymes_with is None:
        return None
    found, _ = rhyme_word(db_path, options)
    return {rhyme(p) for p in found}, lower_without_marks(options.rhymes_with)


def said(db_path, word):
    """What the window's tooltip shows of how a listed word is said, (syllables, reading form),
    or None: the word's entry as listed, else in lower case, whichever either table holds first
    (an entry that only word_info holds says nothing of the sound, and the lower case is not
    tried); of a word said more than one way, the first pronunciation, a piece without a phone
    being none."""
    tables = sound_tables(db_path)
    if tables.sounds is None:
        return None
    for key in dict.fromkeys((word, lower_text(word))):
        data = key.encode("utf-8")
        if data in tables.sounds or data in tables.info_words:
            found = tables.sounds.get(data, ([], 0))[0]
            return (syllables(found[0]), ipa(found[0])) if found else None
    return None


def rhyme_note(db_path, options):
    """The line a run that looked up the word to rhyme with writes on standard error first: none
    for a word of the list; for one the dictionary beyond it says, its first pronunciation."""
    if options.rhymes_with is None:
        return None
    found, source = rhyme_word(db_path, options)
    if source == "list":
        return None
    return (f"tambrel-words: '{options.rhymes_with}' is not in the word list; the pronouncing "
            f"dictionary says {ipa(found[0])}")
