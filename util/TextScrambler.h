#pragma once

#include <string>

// A reversible scrambler that hides text from casual reading. It is
// obfuscation, not encryption: never use it to protect a secret.
namespace oska::util::utf8str {

// A text twice as long as the input.
std::string scrambleText(const std::string& text);
// The text scrambleText made this from; empty for an empty or odd-length input.
std::string unscrambleText(const std::string& scrambled);

} // namespace oska::util::utf8str
