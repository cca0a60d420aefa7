#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the option readers of each theme (FilterOptions, SoundOptions, KindOptions,
// OutputOptions) share: the
// options' codes, what was typed for them, and the readers of numbers.
namespace cli_options {

// A usage error: the run stops with status 2 and this line.
[[noreturn]] void usage(const std::string& message);

// Long-only options take codes above every character.
enum Code : int {
    MinLength = 256,
    MaxLength,
    Start,
    End,
    Nth,
    Is,
    Pattern,
    Level,
    Common,
    Pos,
    Define,
    PerLine,
    Available,
    Layout_,
    Separator,
    Crlf,
    Unique,
    Seed,
    Database,
    HelpAll,
    Syllables,
    MinSyllables,
    MaxSyllables,
    Stress,
    RhymesWith,
    Topic,
    Topics,
    Pronounce,
    Spelling_,
    KindOf,
    Senses,
};

// The name an option is known by in messages: its long name, or its letter.
std::string nameOf(int code);

// What was typed for each option, in the order typed; an option given again adds a value.
class Values {
public:
    void add(int code, std::string value) { m_values[code].push_back(std::move(value)); }
    bool isSet(int code) const { return m_values.count(code) != 0; }
    // The last value given, as the option's value; "" when not given.
    std::string value(int code) const {
        const auto found = m_values.find(code);
        return found == m_values.end() ? std::string() : found->second.back();
    }
    std::vector<std::string> values(int code) const {
        const auto found = m_values.find(code);
        return found == m_values.end() ? std::vector<std::string>() : found->second;
    }

private:
    std::map<int, std::vector<std::string>> m_values;
};

// Digits only (blanks after them allowed), as an unsigned 64-bit number.
std::optional<std::uint64_t> digitsValue(const std::string& text);

// The option's value as a whole number from 0 up, else a usage error.
std::uint64_t wholeNumber(const Values& values, int code);

}  // namespace cli_options
