/*
 * Turns Base64 text into bytes four characters at a time: each character is looked up in a table
 * built at compile time, and decodeGroup packs four values into three bytes. The string and buffer
 * forms share these steps and differ in when they check the length and whether they report foreign
 * characters.
 */
#include "util/Base64.h"

#include <array>
#include <stdexcept>

namespace oska::util {

namespace {

// Both markers lie above the 6-bit values 0 to 63. Modulo 64 turns 255 into 63, the value of '/',
// and 64 into 0, so decodeGroup needs no special case for either.
constexpr unsigned char kOutside = 255;
constexpr unsigned char kPad = 64;
constexpr const char* kNotMultipleOfFour = "Invalid source, size is not a multiple of 4";

constexpr std::array<unsigned char, 128> makeValueTable() {
    std::array<unsigned char, 128> table {};
    for (auto& v : table) v = kOutside;
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = static_cast<unsigned char>(i);
        table['a' + i] = static_cast<unsigned char>(26 + i);
    }
    for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<unsigned char>(52 + i);
    table['+'] = 62;
    table['/'] = 63;
    table['='] = kPad;
    return table;
}

constexpr std::array<unsigned char, 128> kValues = makeValueTable();

unsigned char valueOf(char c) {
    // char may be signed; without the cast, bytes from 128 up could become negative indexes.
    auto b = static_cast<unsigned char>(c);
    return b < 128 ? kValues[b] : kOutside;
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// Decodes one group of four values into three bytes; answers how many of
// them count (fewer for trailing pad characters).
size_t decodeGroup(const unsigned char v[4], unsigned char out[3]) {
    // "TWFu" has the values 19, 22, 5, 46: 19*4+1 is 77, 96+1 is 97 and 64+46 is 110, which spells
    // "Man".
    out[0] = static_cast<unsigned char>((v[0] % 64) * 4 + (v[1] / 16) % 4);
    out[1] = static_cast<unsigned char>((v[1] * 16) % 256 + (v[2] / 4) % 16);
    out[2] = static_cast<unsigned char>((v[2] % 4) * 64 + v[3] % 64);
    size_t count = 3;
    // "TQ==" counts one byte, "TWE=" two; a pad in third place counts only if the fourth is one
    // too.
    if (v[3] == kPad) {
        --count;
        if (v[2] == kPad) --count;
    }
    return count;
}

} // namespace

bool decodeBase64(const char* data, size_t length, std::string& out) {
    if (data == nullptr) return true;
    out.reserve(out.size() + length);
    size_t running = out.size();
    bool valid = true;
    unsigned char group[4];
    size_t filled = 0;
    for (size_t i = 0; i < length; ++i) {
        if (isLineBreak(data[i])) continue;
        group[filled] = valueOf(data[i]);
        // Decoding goes on after a foreign character, so out is filled even when the answer is
        // false.
        if (group[filled] == kOutside) valid = false;
        if (++filled < 4) continue;
        unsigned char bytes[3];
        running += decodeGroup(group, bytes);
        out.append(reinterpret_cast<const char*>(bytes), 3);
        filled = 0;
    }
    // Each group appended three bytes; this drops the fillers, so "TQ==" keeps one. It comes
    // before the throw, which therefore leaves the complete groups in out.
    out.resize(running);
    if (filled != 0) throw std::runtime_error(kNotMultipleOfFour);
    return valid;
}

std::string decodeBase64(const std::string& text) {
    std::string out;
    decodeBase64(text.data(), text.size(), out);
    return out;
}

size_t decodeBase64ToBuffer(unsigned char* destination, const char* source, size_t length) {
    if (destination == nullptr || source == nullptr) throw std::runtime_error("Invalid parameter");
    std::string clean;
    clean.reserve(length);
    for (size_t i = 0; i < length; ++i)
        if (!isLineBreak(source[i])) clean += source[i];
    // Checked before the first write, so a wrong length leaves the destination untouched.
    if (clean.size() % 4 != 0) throw std::runtime_error(kNotMultipleOfFour);
    size_t count = 0;
    for (size_t g = 0; g < clean.size(); g += 4) {
        const unsigned char values[4] = {valueOf(clean[g]), valueOf(clean[g + 1]), valueOf(clean[g + 2]),
                                         valueOf(clean[g + 3])};
        // Three bytes are written even for a padded group, though fewer are counted.
        count += decodeGroup(values, destination + g / 4 * 3);
    }
    return count;
}

// Pads are not deducted: 8 gives 6, even if only 4 bytes count.
size_t decodedBase64Size(size_t length) {
    if (length % 4 != 0) throw std::runtime_error(kNotMultipleOfFour);
    return length / 4 * 3;
}

} // namespace oska::util
