#pragma once

#include <array>
#include <string>
#include <string_view>

// The word database keeps pronunciations a byte a phone, which takes the sounds of the list
// and of the dictionary beyond it from about five megabytes to two: a vowel with its stress
// (a-p unstressed, A-P stressed, 0-9 : < = > ? @ secondary, in the vowels' order aa ae ah ao
// aw ax ay eh er ey ih iy ow oy uh uw), a consonant (Q-Z q-z [ ] ^ _, in the order b ch d dh f
// g hh jh k l m n ng p r s sh t th v w y z zh), "." between syllables and ";" between
// pronunciations. Everything else reads the text of core/Pronunciation.h; these two convert.
namespace words::sound {

// Text ("b ax0 . n ae1 . n ax0;...") to bytes ("bF.NB.bF"... as above); a phone it does not
// know is left out.
std::string packPhones(std::string_view text);
// Bytes back to text; a byte that stands for nothing is left out.
std::string unpackPhones(std::string_view packed);

// What one byte stands for, so a test run over every word can read the bytes as they are
// stored instead of unpacking them first.
enum class Code : unsigned char {
    Nothing,
    Break,
    Separator,
    Consonant,
    Unstressed,
    Stressed,
    Secondary
};
namespace detail {
extern const std::array<Code, 256> kKinds;
extern const std::array<char, 256> kBare;
}  // namespace detail
// Secondary stress is a kind of its own, which a stress pattern may ask for; a database made
// before the dictionary had it holds none, and reads as it always did. Inline: it runs for
// every byte of every word's sounds.
inline Code kindOf(char code) {
    return detail::kKinds[static_cast<unsigned char>(code)];
}
// A vowel's byte as the unstressed vowel's; any other byte as it is.
inline char bareCode(char code) {
    return detail::kBare[static_cast<unsigned char>(code)];
}

}  // namespace words::sound
