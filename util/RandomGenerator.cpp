/*
 * Produces random texts and integers from one Mersenne Twister per object, seeded once in the
 * constructor. The two short randomString forms delegate to the full one, and each draw advances
 * the shared engine_, so an object used by several threads needs a lock around it.
 */
#include "util/RandomGenerator.h"

#include "util/MD5.h"
#include "util/OskaDate.h"
#include "util/utf8str/Utf8Edit.h"

#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace oska::util {

const std::string RandomGenerator::kDefaultAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

namespace {

// Hashing the three values spreads small differences, such as neighbouring process ids, over the
// whole seed. Each is fed in with a fixed width, and the final digest() call without arguments
// fetches the result.
uint32_t makeSeed() {
    oska::digest::MD5 md5;
    const int64_t millis = OskaDate().toMillis();
    md5.digest(&millis, 0, sizeof millis);
    const auto pid = static_cast<int32_t>(::getpid());
    md5.digest(&pid, 0, sizeof pid);
    const auto ticks = static_cast<int32_t>(std::clock());
    md5.digest(&ticks, 0, sizeof ticks);
    const uint8_t* d = md5.digest();
    // Built by shifts, so the same digest gives the same seed on any byte order.
    return uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
}

} // namespace

RandomGenerator::RandomGenerator() : engine_(makeSeed()) {}

std::string RandomGenerator::randomString(std::size_t length) { return randomString(length, kDefaultAlphabet, {}); }

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& forbiddenSubstrings) {
    return randomString(length, kDefaultAlphabet, forbiddenSubstrings);
}

std::string RandomGenerator::randomString(std::size_t length, const std::string& alphabet,
                                          const std::set<std::string>& forbiddenSubstrings) {
    if (alphabet.empty()) throw std::invalid_argument("Das Alphabet fuer die Zufallszeichenkette ist leer");
    std::string result;
    if (length == 0) return result;
    // The distribution includes both ends, hence size - 1. It picks single bytes, so the alphabet
    // must consist of one-byte characters.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // The forbidden substrings may rule out every character (or every text of the
    // length): after this many draws there is no hope left, and no endless loop.
    const std::size_t maxDraws = kMaxDrawsPerCharacter * length;
    for (std::size_t draws = 0; draws < maxDraws; ++draws) {
        result += alphabet[pick(engine_)];
        // Forbidden texts are cut out only once the length is reached, and drawing goes on if that
        // shortened the result. With length 4 and "AB" forbidden, "1AB2" shrinks to "12" and two
        // more characters are drawn.
        if (result.size() < length) continue;
        for (const std::string& forbidden : forbiddenSubstrings)
            if (!forbidden.empty()) result = utf8str::removeAll(result, forbidden);
        // Every removal shortens the text, so a full length here proves that this pass found none
        // of the forbidden substrings.
        if (result.size() == length) return result;
    }
    throw std::runtime_error("Keine Zufallszeichenkette der Laenge " + std::to_string(length) +
                             " ohne die verbotenen Teilzeichenketten gefunden");
}

int RandomGenerator::randomInt(int min, int max) {
    if (min >= max)
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    // The upper end is inclusive here, so (1, 7) yields 1 to 6. The check above also keeps max - 1
    // from falling below min.
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

int RandomGenerator::randomInt() {
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int32_t>::max())(engine_);
}

} // namespace oska::util
