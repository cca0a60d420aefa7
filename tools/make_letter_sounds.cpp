// Turns a Scheme letter-to-sound rules file (festlex-cmu's cmu_lts_rules.scm) into the compact
// text of data/letter-sounds.txt. Run by hand when the rules change:
//   make_letter_sounds /usr/share/festival/dicts/cmu/cmu_lts_rules.scm data/letter-sounds.txt
#include "LetterSoundRules.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

// Reads the whole rules file named first, converts it and writes a header line and the result to
// the file named second; every failure prints a message and returns 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_letter_sounds CMU_LTS_RULES.scm OUT.txt\n";
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "make_letter_sounds: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream scm;
    scm << in.rdbuf();
    // Reaching the end of the file is expected; only a failure without end of file counts as a
    // read error.
    if (!in && !in.eof()) {
        std::cerr << "make_letter_sounds: cannot read " << argv[1] << '\n';
        return 1;
    }
    const auto compact = compactLetterSoundRules(scm.str());
    // An empty result means the text held no rules the converter accepts.
    if (!compact) {
        std::cerr << "make_letter_sounds: " << argv[1] << " holds no letter-to-sound rules "
                  << "this program can use\n";
        return 1;
    }
    // trunc replaces any earlier output.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "# Letter-to-sound trees from festlex-cmu's cmu_lts_rules.scm (CSTR, University of "
           "Edinburgh), converted by tools/make_letter_sounds; notice and licence in "
           "data/README-letter-sounds.md\n"
        << *compact;
    // Closing before the check makes a failure to write the last buffered bytes show up too.
    out.close();
    if (!out) {
        std::cerr << "make_letter_sounds: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
