/*
 * Turns a pronunciation's text of blank-separated phones into one byte per phone and back, with
 * "." and ";" kept as themselves. Each vowel has three codes, one per stress, and each consonant
 * one, taken by index from the lists in Pronunciation.h; the two lookup tables below are built at
 * compile time from the same code strings.
 */
#include "core/PhoneCode.h"

#include "core/Pronunciation.h"

#include <array>

namespace words::sound {

namespace {

// Vowel i packs as the i-th byte of one of these three, chosen by its stress digit 0, 1 or 2.
constexpr std::string_view kUnstressed = "abcdefghijklmnop";
constexpr std::string_view kStressed = "ABCDEFGHIJKLMNOP";
constexpr std::string_view kSecondary = "0123456789:<=>?@";
constexpr std::string_view kConsonantCodes = "QRSTUVWXYZqrstuvwxyz[]^_";

// The code of one phone of the text, or 0 for none.
char codeOf(std::string_view phone) {
    if (phone == "." || phone == ";") return phone.front();
    const char last = phone.back();
    // A vowel written without a digit packs as unstressed and comes back with a 0; consonants
    // match the whole phone, so one with a digit, like any unknown phone, gives 0 and is dropped.
    const bool digit = last >= '0' && last <= '2';
    const std::string_view name = digit ? phone.substr(0, phone.size() - 1) : phone;
    for (std::size_t i = 0; i < kVowels.size(); ++i)
        if (name == kVowels[i])
            return (last == '1' ? kStressed : last == '2' ? kSecondary : kUnstressed)[i];
    for (std::size_t i = 0; i < kConsonants.size(); ++i)
        if (phone == kConsonants[i]) return kConsonantCodes[i];
    return 0;
}

// Built from the same constants that pack and unpack, so the three cannot disagree.
constexpr std::array<Code, 256> makeKinds() {
    std::array<Code, 256> kinds{};
    const auto at = [](char c) { return static_cast<unsigned char>(c); };
    kinds[at('.')] = Code::Break;
    kinds[at(';')] = Code::Separator;
    for (const char c : kConsonantCodes) kinds[at(c)] = Code::Consonant;
    for (std::size_t i = 0; i < kUnstressed.size(); ++i) {
        kinds[at(kUnstressed[i])] = Code::Unstressed;
        kinds[at(kStressed[i])] = Code::Stressed;
        kinds[at(kSecondary[i])] = Code::Secondary;
    }
    return kinds;
}

// Maps each stressed or secondary vowel code to the unstressed code of the same vowel and every
// other byte to itself, so vowels compare without their stress.
constexpr std::array<char, 256> makeBare() {
    std::array<char, 256> bare{};
    for (std::size_t c = 0; c < 256; ++c) bare[c] = static_cast<char>(c);
    for (std::size_t i = 0; i < kUnstressed.size(); ++i) {
        bare[static_cast<unsigned char>(kStressed[i])] = kUnstressed[i];
        bare[static_cast<unsigned char>(kSecondary[i])] = kUnstressed[i];
    }
    return bare;
}

}  // namespace

namespace detail {
constexpr std::array<Code, 256> kKinds = makeKinds();
constexpr std::array<char, 256> kBare = makeBare();
}  // namespace detail

std::string packPhones(std::string_view text) {
    std::string packed;
    std::size_t from = 0;
    while (from < text.size()) {
        // ";" ends a phone as a blank does: "ax0;b" is two phones and a break.
        const std::size_t to = std::min(text.find_first_of(" ;", from), text.size());
        // Runs of blanks give empty pieces and are skipped; when to equals the size, from moves
        // past the end and the loop stops.
        if (to > from)
            if (const char code = codeOf(text.substr(from, to - from))) packed += code;
        if (to < text.size() && text[to] == ';') packed += ';';
        from = to + 1;
    }
    return packed;
}

std::string unpackPhones(std::string_view packed) {
    std::string text;
    for (const char c : packed) {
        std::string phone;
        if (c == '.') {
            phone = ".";
        } else if (c == ';') {
            text += ';';
            continue;
        } else if (const std::size_t v = kUnstressed.find(c); v != std::string_view::npos) {
            phone = std::string(kVowels[v]) + '0';
        } else if (const std::size_t s = kStressed.find(c); s != std::string_view::npos) {
            phone = std::string(kVowels[s]) + '1';
        } else if (const std::size_t t = kSecondary.find(c); t != std::string_view::npos) {
            phone = std::string(kVowels[t]) + '2';
        } else if (const std::size_t k = kConsonantCodes.find(c); k != std::string_view::npos) {
            phone = std::string(kConsonants[k]);
        } else {
            continue;
        }
        // No blank at the start or next to a ";", so the text reads "ax0;b", not "ax0 ; b".
        if (!text.empty() && text.back() != ';') text += ' ';
        text += phone;
    }
    return text;
}

}  // namespace words::sound
