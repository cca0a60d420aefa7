/*
 * Reads the stored pronunciation text and writes it. It splits the text into blank-separated
 * tokens and tells vowels, stress digits and consonants apart. From them it derives a
 * pronunciation's syllable count, its stress digits, its rhyme and an IPA rendering. syllabify()
 * works the other way: it turns a list of phones into the stored form by putting each syllable
 * break before the largest onset the tables allow. The onset and IPA tables are read-only and
 * shared by the helpers, and no call needs another to have run first.
 */
#include "Pronunciation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace words::sound {

namespace {

// Onsets English allows of three and of two consonants; any single consonant but "ng" may
// begin a syllable.
constexpr std::array<std::array<std::string_view, 3>, 8> kTriOnsets = {{{"s", "t", "r"},
                                                                        {"s", "p", "y"},
                                                                        {"s", "p", "r"},
                                                                        {"s", "p", "l"},
                                                                        {"s", "k", "y"},
                                                                        {"s", "k", "w"},
                                                                        {"s", "k", "r"},
                                                                        {"s", "k", "l"}}};
constexpr std::array<std::array<std::string_view, 2>, 55> kDiOnsets = {
    {{"z", "w"},  {"z", "l"}, {"v", "y"},  {"v", "r"},  {"v", "l"},  {"th", "w"}, {"th", "r"},
     {"t", "y"},  {"t", "w"}, {"t", "r"},  {"sh", "w"}, {"sh", "r"}, {"sh", "n"}, {"sh", "m"},
     {"sh", "l"}, {"s", "w"}, {"s", "v"},  {"s", "t"},  {"s", "r"},  {"s", "p"},  {"s", "n"},
     {"s", "m"},  {"s", "l"}, {"s", "k"},  {"s", "f"},  {"p", "y"},  {"p", "w"},  {"p", "r"},
     {"p", "l"},  {"n", "y"}, {"m", "y"},  {"m", "r"},  {"l", "y"},  {"k", "y"},  {"k", "w"},
     {"k", "r"},  {"k", "l"}, {"hh", "y"}, {"hh", "w"}, {"hh", "r"}, {"hh", "l"}, {"g", "y"},
     {"g", "w"},  {"g", "r"}, {"g", "l"},  {"f", "y"},  {"f", "r"},  {"f", "l"},  {"d", "y"},
     {"d", "w"},  {"d", "r"}, {"b", "y"},  {"b", "w"},  {"b", "r"},  {"b", "l"}}};

// "ah" and "er" are not listed, because ipaOf() chooses their symbol by stress; a phone found
// nowhere is written as it stands.
constexpr std::array<std::pair<std::string_view, std::string_view>, 38> kIpa = {{
    {"aa", "ɑ"},  {"ae", "æ"},  {"ao", "ɔ"}, {"aw", "aʊ"}, {"ax", "ə"},  {"ay", "aɪ"}, {"eh", "ɛ"},
    {"ey", "eɪ"}, {"ih", "ɪ"},  {"iy", "i"}, {"ow", "oʊ"}, {"oy", "ɔɪ"}, {"uh", "ʊ"},  {"uw", "u"},
    {"b", "b"},   {"ch", "tʃ"}, {"d", "d"},  {"dh", "ð"},  {"f", "f"},   {"g", "ɡ"},   {"hh", "h"},
    {"jh", "dʒ"}, {"k", "k"},   {"l", "l"},  {"m", "m"},   {"n", "n"},   {"ng", "ŋ"},  {"p", "p"},
    {"r", "r"},   {"s", "s"},   {"sh", "ʃ"}, {"t", "t"},   {"th", "θ"},  {"v", "v"},   {"w", "w"},
    {"y", "j"},   {"z", "z"},   {"zh", "ʒ"},
}};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Runs of blanks of any length, leading or trailing, produce no empty token: "  ax0  b " gives
// "ax0" and "b". The views point into `text`, so `text` must outlive the result.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) result.push_back(text.substr(start, i - start));
    }
    return result;
}

// Only a three-character token ending in 0, 1 or 2 counts, so "ax3" is no vowel and is read as an
// unknown consonant.
bool hasStressDigit(std::string_view phone) {
    return phone.size() == 3 && phone[2] >= '0' && phone[2] <= '2';
}

// The phone without its stress digit, for vowels; anything else as it stands.
std::string_view bare(std::string_view phone) {
    return isVowel(phone) && hasStressDigit(phone) ? phone.substr(0, 2) : phone;
}

bool isBreak(std::string_view token) {
    return token == ".";
}

void appendSpaced(std::string& out, std::string_view phone) {
    if (!out.empty()) out += ' ';
    out += phone;
}

bool isTriOnset(std::string_view a, std::string_view b, std::string_view c) {
    return std::any_of(kTriOnsets.begin(), kTriOnsets.end(), [&](const auto& onset) {
        return onset[0] == a && onset[1] == b && onset[2] == c;
    });
}

bool isDiOnset(std::string_view a, std::string_view b) {
    return std::any_of(kDiOnsets.begin(), kDiOnsets.end(),
                       [&](const auto& onset) { return onset[0] == a && onset[1] == b; });
}

// How many of the consonants phones[from, vowel) begin the vowel's syllable: the longest
// allowed onset that ends right before the vowel.
std::size_t onsetLength(const std::vector<std::string_view>& phones, std::size_t from,
                        std::size_t vowel) {
    // The gap is the count of consonants between the previous vowel and this one; zero when two
    // vowels touch, which puts the break right before the second.
    const std::size_t gap = vowel - from;
    // "ng" cannot begin a syllable, so it stays with the vowel before it: "s ih1 ng ax0" breaks
    // right before "ax0".
    if (gap == 0 || phones[vowel - 1] == "ng") return 0;
    // Three consonants are tried first so that the longest onset wins: in "m ae1 s t r ax0" the
    // break goes before "s".
    if (gap >= 3 && isTriOnset(phones[vowel - 3], phones[vowel - 2], phones[vowel - 1])) return 3;
    if (gap >= 2 && isDiOnset(phones[vowel - 2], phones[vowel - 1])) return 2;
    // Any other single consonant, an unknown token included, begins the syllable on its own.
    return 1;
}

std::string_view ipaOf(std::string_view phone) {
    const std::string_view name = bare(phone);
    // Both primary and secondary stress count as stressed, so "ah2" becomes "ʌ" just as "ah1"
    // does.
    const bool stressed = stressOf(phone) > 0;
    if (name == "ah") return stressed ? "ʌ" : "ə";
    if (name == "er") return stressed ? "ɝ" : "ɚ";
    for (const auto& [from, to] : kIpa) {
        if (from == name) return to;
    }
    return phone;
}

}  // namespace

bool isVowel(std::string_view phone) {
    // A token reaching the lookup is two characters long, or three with a stress digit, so its
    // first two characters are the vowel's name.
    if (phone.size() != 2 && !hasStressDigit(phone)) return false;
    return std::find(kVowels.begin(), kVowels.end(), phone.substr(0, 2)) != kVowels.end();
}

bool isConsonant(std::string_view phone) {
    return std::find(kConsonants.begin(), kConsonants.end(), phone) != kConsonants.end();
}

int stressOf(std::string_view phone) {
    if (!isVowel(phone)) return -1;
    // A bare vowel reads as unstressed, so stress() writes '0' for it.
    return phone.size() == 3 ? phone[2] - '0' : 0;
}

int syllables(std::string_view stored) {
    const auto all = tokens(stored);
    // Breaks and consonants are not counted: the syllable count is the vowel count.
    return static_cast<int>(std::count_if(all.begin(), all.end(), isVowel));
}

std::string stress(std::string_view stored) {
    std::string digits;
    for (const std::string_view token : tokens(stored)) {
        if (isVowel(token)) digits += static_cast<char>('0' + stressOf(token));
    }
    return digits;
}

bool stressFits(std::string_view pattern, std::string_view digits) {
    // A pattern of another length fails before any digit is compared. Exactness is decided once
    // for the whole pattern: "10" accepts digits "12", because a '2' stands in for the wanted '0'
    // when the pattern holds no 2.
    if (pattern.size() != digits.size()) return false;
    const bool exact = pattern.find('2') != std::string_view::npos;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (!stressDigitFits(pattern[i], digits[i], exact)) return false;
    return true;
}

std::string rhyme(std::string_view stored) {
    std::vector<std::string_view> phones;
    // Breaks are dropped first, so the rhyme holds none and the indexes below count phones only.
    for (const std::string_view token : tokens(stored)) {
        if (!isBreak(token)) phones.push_back(token);
    }
    std::size_t start = 0;
    std::size_t lastVowel = phones.size();
    std::size_t lastStressed = phones.size();
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (!isVowel(phones[i])) continue;
        lastVowel = i;
        if (stressOf(phones[i]) > 0) lastStressed = i;
    }
    // Primary and secondary stress both count, and the later one wins: in "ae1 k . r ax0 . b ae2
    // t" the rhyme starts at "ae2" and comes out as "ae t". With no vowel at all, start stays 0;
    // an empty text gives an empty rhyme.
    if (lastStressed < phones.size()) {
        start = lastStressed;
    } else if (lastVowel < phones.size()) {
        start = lastVowel;
    }
    std::string out;
    for (std::size_t i = start; i < phones.size(); ++i) appendSpaced(out, bare(phones[i]));
    return out;
}

std::string ipa(std::string_view stored) {
    // Syllables first, so each break can be chosen by the stress of the syllable after it.
    std::vector<std::vector<std::string_view>> syllableList(1);
    for (const std::string_view token : tokens(stored)) {
        if (isBreak(token)) {
            // Leading or repeated breaks open no empty syllable.
            if (!syllableList.back().empty()) syllableList.emplace_back();
        } else {
            syllableList.back().push_back(token);
        }
    }
    // A trailing break leaves an empty last syllable, which is dropped here; with no phone at all
    // the list ends up empty.
    if (syllableList.back().empty()) syllableList.pop_back();
    if (syllableList.empty()) return {};
    std::string out = "/";
    for (std::size_t s = 0; s < syllableList.size(); ++s) {
        // A syllable's mark comes from its first vowel. A syllable with no vowel stays at level 0
        // and gets a plain '.'. An unstressed first syllable gets no mark, so "ax0 . b aw1 t"
        // becomes "/əˈbaʊt/".
        int level = 0;
        for (const std::string_view phone : syllableList[s]) {
            if (isVowel(phone)) {
                level = stressOf(phone);
                break;
            }
        }
        if (level == 1) {
            out += "ˈ";
        } else if (level == 2) {
            out += "ˌ";
        } else if (s > 0) {
            out += '.';
        }
        for (const std::string_view phone : syllableList[s]) out += ipaOf(phone);
    }
    out += '/';
    return out;
}

std::string syllabify(const std::vector<std::string>& phones) {
    std::vector<std::string_view> kept;
    for (const std::string& phone : phones) {
        // A dropped token takes no index in `kept`, so the vowel positions below count only the
        // phones that are written out.
        if (phone.empty() || isBreak(phone) || std::any_of(phone.begin(), phone.end(), isBlank)) {
            continue;
        }
        kept.push_back(phone);
    }
    std::vector<std::size_t> vowels;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (isVowel(kept[i])) vowels.push_back(i);
    }
    // Where each syllable after the first begins; consonants before the first vowel stay with
    // it, and those after the last with the last.
    std::vector<std::size_t> starts;
    // Each start lies after the previous vowel and at or before this one, so the starts rise
    // strictly. For "b ax0 n ae1 n ax0" the vowels are at 1, 3 and 5, and the starts are 2 and 4.
    for (std::size_t v = 1; v < vowels.size(); ++v) {
        const std::size_t from = vowels[v - 1] + 1;
        starts.push_back(vowels[v] - onsetLength(kept, from, vowels[v]));
    }
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Because the starts rise strictly, one pointer walks them in step with `i`. No start is
        // 0, so the text never begins with ".". The example gives "b ax0 . n ae1 . n ax0".
        if (next < starts.size() && starts[next] == i) {
            appendSpaced(out, ".");
            ++next;
        }
        appendSpaced(out, kept[i]);
    }
    return out;
}

}  // namespace words::sound
