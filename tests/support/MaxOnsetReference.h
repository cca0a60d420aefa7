/*
 * Splits a list of phones into syllables, walking from the last phone back to the first. It
 * returns them space-separated, with " ." before each syllable after the first. Each vowel takes
 * the consonants gathered after it as its coda and claims an onset before it: a listed three-phone
 * cluster first, then a listed two-phone one, then one consonant. Which phones count as vowels is
 * decided by words::sound::isVowel.
 */
#pragma once

#include "core/Pronunciation.h"

#include <algorithm>
#include <string>
#include <vector>

// Maximum onset as a plain walk from the last phone back, the way the rules were first written:
// consonants gather into the syllable being built until a vowel closes it, taking with it the
// longest allowed onset before it. Consonants left before the first vowel join that syllable.
inline std::string referenceSyllabify(const std::vector<std::string>& phones) {
    const std::vector<std::vector<std::string>> tri = {
        {"s", "t", "r"}, {"s", "p", "y"}, {"s", "p", "r"}, {"s", "p", "l"},
        {"s", "k", "y"}, {"s", "k", "w"}, {"s", "k", "r"}, {"s", "k", "l"}};
    const std::vector<std::vector<std::string>> di = {
        {"z", "w"},  {"z", "l"}, {"v", "y"},  {"v", "r"},  {"v", "l"},  {"th", "w"}, {"th", "r"},
        {"t", "y"},  {"t", "w"}, {"t", "r"},  {"sh", "w"}, {"sh", "r"}, {"sh", "n"}, {"sh", "m"},
        {"sh", "l"}, {"s", "w"}, {"s", "v"},  {"s", "t"},  {"s", "r"},  {"s", "p"},  {"s", "n"},
        {"s", "m"},  {"s", "l"}, {"s", "k"},  {"s", "f"},  {"p", "y"},  {"p", "w"},  {"p", "r"},
        {"p", "l"},  {"n", "y"}, {"m", "y"},  {"m", "r"},  {"l", "y"},  {"k", "y"},  {"k", "w"},
        {"k", "r"},  {"k", "l"}, {"hh", "y"}, {"hh", "w"}, {"hh", "r"}, {"hh", "l"}, {"g", "y"},
        {"g", "w"},  {"g", "r"}, {"g", "l"},  {"f", "y"},  {"f", "r"},  {"f", "l"},  {"d", "y"},
        {"d", "w"},  {"d", "r"}, {"b", "y"},  {"b", "w"},  {"b", "r"},  {"b", "l"}};
    const auto member = [](const auto& list, const std::vector<std::string>& onset) {
        return std::find(list.begin(), list.end(), onset) != list.end();
    };
    std::vector<std::vector<std::string>> syls;
    std::vector<std::string> syl;
    int i = static_cast<int>(phones.size()) - 1;
    const auto vowelAt = [&](int k) {
        return k >= 0 && words::sound::isVowel(phones[std::size_t(k)]);
    };
    while (i >= 0) {
        bool vowelLeft = false;
        // Scans from the start at every step for a vowel at or before i; once none remains, only
        // leading consonants are left.
        for (int k = 0; k <= i; ++k) vowelLeft = vowelLeft || vowelAt(k);
        if (!vowelLeft) {
            std::vector<std::string> rest(phones.begin(), phones.begin() + i + 1);
            if (syls.empty()) {
                syls.push_back(rest);
            } else {
                syls.front().insert(syls.front().begin(), rest.begin(), rest.end());
            }
            break;
        }
        const std::string& phone = phones[std::size_t(i)];
        // A consonant after the last vowel seen goes to the front of syl, so the coda builds in
        // order: for k ae t s, t and s are gathered before ae is reached.
        if (!words::sound::isVowel(phone)) {
            syl.insert(syl.begin(), phone);
            --i;
            continue;
        }
        std::vector<std::string> onset;
        const auto at = [&](int k) { return phones[std::size_t(k)]; };
        // There is no onset when the phone before is a vowel or ng, so ng stays in the coda of the
        // syllable before. For s t r ey, the walk at ey finds s t r among the triples and takes
        // all three.
        if (i >= 1 && !vowelAt(i - 1) && at(i - 1) != "ng") {
            if (i >= 3 && member(tri, {at(i - 3), at(i - 2), at(i - 1)})) {
                onset = {at(i - 3), at(i - 2), at(i - 1)};
            } else if (i >= 2 && member(di, {at(i - 2), at(i - 1)})) {
                onset = {at(i - 2), at(i - 1)};
            } else {
                onset = {at(i - 1)};
            }
        }
        syl.insert(syl.begin(), phone);
        syl.insert(syl.begin(), onset.begin(), onset.end());
        syls.insert(syls.begin(), syl);
        syl.clear();
        // Steps past the vowel and its onset. syls grows at the front, so it ends in spoken order.
        i -= 1 + static_cast<int>(onset.size());
    }
    // For k ae t ah, syls is {k ae}, {t ah}, and the result is "k ae . t ah", since each phone
    // after the first adds a leading space.
    std::string out;
    for (const auto& s : syls) {
        if (!out.empty()) out += " .";
        for (const std::string& phone : s) out += (out.empty() ? "" : " ") + phone;
    }
    return out;
}
