#pragma once

#include <optional>
#include <string>
#include <string_view>

// The letter-to-sound trees of a Scheme rules file, `(set! NAME '((LETTER TREE) ...))`, as
// the compact text words::sound::LetterToSound::fromCompact reads. A tree is a question
// `((FEATURE is VALUE) YES NO)` or an answer `(((PHONE PROBABILITY) ... PHONE))`. Nothing
// when the file holds no such rules or anything the compact text could not say.
std::optional<std::string> compactLetterSoundRules(std::string_view scm);
