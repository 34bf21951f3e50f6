#pragma once

#include <random>
#include <set>
#include <string>

namespace oska::util {

// Mersenne Twister seeded from an MD5 of time, process id and clock count: good enough
// for the TeleNummer, but the seed can be guessed, so never use it for secrets.
class RandomGenerator {
public:
    static const std::string kDefaultAlphabet;   // digits and capitals without 0 and O
    static constexpr std::size_t kMaxDrawsPerCharacter = 10000;

    RandomGenerator();

    std::string randomString(std::size_t length);
    std::string randomString(std::size_t length, const std::set<std::string>& forbiddenSubstrings);
    // Characters from the alphabet, containing none of the forbidden
    // substrings. Length 0 gives the empty text; an empty alphabet raises
    // std::invalid_argument; std::runtime_error when kMaxDrawsPerCharacter
    // draws per character found no such text.
    std::string randomString(std::size_t length, const std::string& alphabet,
                             const std::set<std::string>& forbiddenSubstrings);

    // Uniform in [min, max); std::range_error when min >= max.
    int randomInt(int min, int max);
    // Uniform in [0, 2^31 - 1].
    int randomInt();

private:
    std::mt19937 engine_;
};

} // namespace oska::util
