#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A pronunciation is kept as text so the database can store it as it stands: lower-case phone
// names separated by single spaces, every vowel followed by its syllable's stress (0 none,
// 1 primary, 2 secondary), and "." between syllables, as "b ax0 . n ae1 . n ax0". Whatever
// the text holds (it may come from a user's own database), these functions read it without
// failing: empty tokens are skipped and a token they do not know is an unknown consonant.
namespace words::sound {

// The phones by name, in the order the packed form of core/PhoneCode.h numbers them.
inline constexpr std::array<std::string_view, 16> kVowels = {
    "aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy", "uh", "uw"};

inline constexpr std::array<std::string_view, 24> kConsonants = {
    "b",  "ch", "d", "dh", "f",  "g", "hh", "jh", "k", "l", "m", "n",
    "ng", "p",  "r", "s",  "sh", "t", "th", "v",  "w", "y", "z", "zh"};

// A vowel's name, bare ("ax") or with one stress digit 0-2 ("ax1").
bool isVowel(std::string_view phone);
// One of the 24 consonants' names.
bool isConsonant(std::string_view phone);
// A vowel's stress digit (0 for a bare vowel); -1 for anything that is not a vowel.
int stressOf(std::string_view phone);

int syllables(std::string_view stored);
// One digit per vowel, in order: "010" for banana.
std::string stress(std::string_view stored);
// Whether a pronunciation's stress() fits a pattern of one 0, 1 or 2 a syllable: a pattern
// holding a 2 asks for those digits exactly; one of 0s and 1s alone reads a secondary stress
// as either, as a poet scans it ("aardvark", 12, fits 12, 11 and 10).
bool stressFits(std::string_view pattern, std::string_view digits);
// The same for one syllable, `exact` when the pattern holds a 2. Inline: a run tests every
// syllable of every word with it.
inline bool stressDigitFits(char wanted, char digit, bool exact) {
    return wanted == digit || (!exact && digit == '2');
}
// What a rhyming word shares: the phones from the last stressed vowel, primary or secondary,
// on, without stress or breaks ("ae t" for cat and acrobat, "ay t" for night and candlelight,
// whose primary stress is on its first syllable). Without a stressed vowel it starts at the
// last vowel, without any vowel it is every phone.
std::string rhyme(std::string_view stored);
// For reading: "/əˈbaʊt/", a primary stress mark before its syllable, secondary "ˌ", other
// breaks ".". Empty when there is no phone at all.
std::string ipa(std::string_view stored);
// Phones with stress-marked vowels into the stored form, by the largest onset English allows
// at each break. "." and empty or blank-holding phones are left out, as they would corrupt
// the text.
std::string syllabify(const std::vector<std::string>& phones);

}  // namespace words::sound
