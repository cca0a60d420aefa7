/*
 * Builds the whole --help text as one string: a usage line with the program's name as given, a
 * one-line description, then each option with its argument and what it does. The text is written
 * out by hand and is not built from the option tables, so adding, renaming or changing the default
 * of an option means editing it here as well.
 */
#pragma once

#include <string>

// What --help prints: the usage line with the program's name as it was started, then every
// option.
inline std::string helpText(const std::string& program) {
    // Starting with a std::string makes every following + a string append, and the long tail is
    // adjacent literals joined into one at compile time. helpText("tambrel-words") begins "Usage:
    // tambrel-words [options]". Descriptions start after 23 characters, and continuation lines are
    // indented by 23 spaces to line up with them.
    return "Usage: " + program + " [options]\n" +
           "Random English words from Tambrel's word list, for scripts and pipes.\n"
           "\n"
           "Options:\n"
           "  -h, --help           Displays help on commandline options.\n"
           "  --help-all           Displays help including Qt specific options.\n"
           "  -v, --version        Displays version information.\n"
           "  -n, --count <N>      How many words to write (default 100).\n"
           "  -l, --length <N>     Only words of exactly N characters.\n"
           "  --min-length <N>     Only words of at least N characters.\n"
           "  --max-length <N>     Only words of at most N characters.\n"
           "  --start <C>          Only words that start with character C (any case).\n"
           "  --end <C>            Only words that end with character C (any case).\n"
           "  --nth <N|last>       Test the Nth letter (a word shorter than N: its last\n"
           "                       letter), or the last letter; repeatable, each with its\n"
           "                       own --is.\n"
           "  --is <WHAT>          What the --nth letter must be: vowel, consonant or a\n"
           "                       letter.\n"
           "  --pattern <P>        Only words that match P as a whole: ? one character, *\n"
           "                       any run of characters (any case).\n"
           "  --level <N>          Only words of level N or below (1 the most common to 5\n"
           "                       the rarest).\n"
           "  --common             Only common words (the same as --level 2).\n"
           "  --pos <LIST>         Only words that can be one of these parts of speech\n"
           "                       (comma-separated: noun, verb, adjective, adverb, pronoun,\n"
           "                       preposition, conjunction, determiner, interjection).\n"
           "  --define             After each word a tab, its parts of speech, a tab and\n"
           "                       its definitions.\n"
           "  --per-line <K>       K words on each line, joined by the separator; -n counts\n"
           "                       lines.\n"
           "  --available          Instead of words: how many pass, and the bits of one\n"
           "                       word and of one line.\n"
           "  -u, --upper          Upper-case first letter, the rest lower case.\n"
           "  --layout <LAYOUT>    lines (default), spaces, commas or comma-spaces.\n"
           "  --separator <TEXT>   Words separated by TEXT: on one line, or within each\n"
           "                       --per-line line.\n"
           "  --crlf               End lines with CR LF instead of LF.\n"
           "  --unique             No word twice; fails when fewer words pass than asked\n"
           "                       for.\n"
           "  --seed <N>           Seed N: the same seed, options and word list give the\n"
           "                       same words (for tests and games, never for passwords).\n"
           "  -o, --output <FILE>  Write to FILE (replaced only when complete), not\n"
           "                       standard output.\n"
           "  --database <FILE>    The word database (default: dbWords.mdb beside the\n"
           "                       program).\n";
}
