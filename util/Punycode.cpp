/*
 * Converts text to and from Punycode: the ASCII characters come first, then each other code point
 * as a variable-length number that says how far to advance a joint state of code point n and
 * insert position. Encoder and decoder step through the same state with the same threshold and
 * adapt functions, so a change to one side must be mirrored in the other or texts no longer
 * survive the round trip. The domain label functions wrap this pair with the prefix and pass other
 * labels through.
 */
#include "util/Punycode.h"

#include "util/utf8str/AppendCodePoint.h"
#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/Utf8Codec.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace oska::util::utf8str {

const std::string acePrefix = "xn--";

namespace {

constexpr uint32_t kBase = 36;
constexpr uint32_t kTMin = 1;
constexpr uint32_t kTMax = 26;
constexpr uint32_t kSkew = 38;
constexpr uint32_t kDamp = 700;
constexpr uint32_t kInitialBias = 72;
constexpr uint32_t kInitialN = 0x80;
constexpr char kDelimiter = '-';
constexpr uint32_t kMaxInt = std::numeric_limits<uint32_t>::max();

const char* const kInvalidSource = "Punycode decoding: Invalid source string";
const char* const kNonBasic = "Punycode decoding: Non-basic code points in source string";
const char* const kDecodeOverflow = "Punycode decoding: Overflow";
const char* const kEncodeOverflow = "Punycode encoding: Overflow";

// Digits 0 to 25 become 'a' to 'z' and 26 to 35 become '0' to '9'; decodeDigit also accepts
// capitals with the same values.
char encodeDigit(uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); }

// kBase for a byte that is no digit.
uint32_t decodeDigit(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '0' && c <= '9') return c - '0' + 26;
    return kBase;
}

// The limit for the digit at position k, kept between kTMin and kTMax: a digit below it ends the
// number, so no separator is needed between numbers.
uint32_t threshold(uint32_t k, uint32_t bias) {
    if (k <= bias + kTMin) return kTMin;
    if (k >= bias + kTMax) return kTMax;
    return k - bias;
}

// Picks the bias for the next number from the size of the last one, so that numbers of similar
// size stay short. The first delta is damped more strongly because it also covers the jump from
// ASCII to the script of the text.
uint32_t adapt(uint32_t delta, uint32_t numPoints, bool firstTime) {
    delta = firstTime ? delta / kDamp : delta / 2;
    delta += delta / numPoints;
    uint32_t k = 0;
    while (delta > ((kBase - kTMin) * kTMax) / 2) {
        delta /= kBase - kTMin;
        k += kBase;
    }
    return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}


} // namespace

std::string encodePunycode(const std::string& utf8Text) {
    std::vector<uint32_t> input;
    for (size_t pos = 0; pos < utf8Text.size();) input.push_back(nextCodePoint(pos, utf8Text));

    std::string out;
    for (uint32_t c : input)
        if (c < 0x80) out += static_cast<char>(c);
    const auto basic = static_cast<uint32_t>(out.size());
    uint32_t handled = basic;
    // Without ASCII characters no delimiter is written, and the decoder then reads the whole
    // string as digits.
    if (basic > 0) out += kDelimiter;

    uint32_t n = kInitialN, delta = 0, bias = kInitialBias;
    while (handled < input.size()) {
        uint32_t m = kMaxInt;
        for (uint32_t c : input)
            if (c >= n && c < m) m = c;
        // Checked before the multiplication, because unsigned arithmetic would wrap silently and
        // yield a wrong but plausible text.
        if (m - n > (kMaxInt - delta) / (handled + 1)) throw PunycodeException(kEncodeOverflow);
        delta += (m - n) * (handled + 1);
        n = m;
        for (uint32_t c : input) {
            if (c < n && ++delta == 0) throw PunycodeException(kEncodeOverflow);
            if (c != n) continue;
            // For "bücher" the five ASCII letters are out, delta is (252 - 128) * 6 = 744, and the
            // 'b' before the 'ü' makes it 745. That gives the digits 10, 21 and 0, so the result
            // is "bcher-kva".
            uint32_t q = delta;
            for (uint32_t k = kBase;; k += kBase) {
                uint32_t t = threshold(k, bias);
                if (q < t) break;
                out += encodeDigit(t + (q - t) % (kBase - t));
                q = (q - t) / (kBase - t);
            }
            out += encodeDigit(q);
            bias = adapt(delta, handled + 1, handled == basic);
            delta = 0;
            ++handled;
        }
        ++delta;
        ++n;
    }
    return out;
}

std::string decodePunycode(const std::string& punycode) {
    std::vector<uint32_t> output;
    // The last hyphen separates the parts, since the ASCII part may contain hyphens itself while
    // the digits never do.
    size_t delimiter = punycode.rfind(kDelimiter);
    size_t in = 0;
    if (delimiter != std::string::npos) {
        for (size_t i = 0; i < delimiter; ++i) {
            auto c = static_cast<unsigned char>(punycode[i]);
            if (c >= 0x80) throw PunycodeException(kNonBasic);
            output.push_back(c);
        }
        in = delimiter + 1;
    }

    uint32_t n = kInitialN, i = 0, bias = kInitialBias;
    while (in < punycode.size()) {
        const uint32_t oldi = i;
        uint32_t w = 1;
        for (uint32_t k = kBase;; k += kBase) {
            if (in >= punycode.size()) throw PunycodeException(kInvalidSource);
            uint32_t digit = decodeDigit(static_cast<unsigned char>(punycode[in++]));
            if (digit >= kBase) throw PunycodeException(kInvalidSource);
            if (digit > (kMaxInt - i) / w) throw PunycodeException(kDecodeOverflow);
            i += digit * w;
            uint32_t t = threshold(k, bias);
            if (digit < t) break;
            if (w > kMaxInt / (kBase - t)) throw PunycodeException(kDecodeOverflow);
            w *= kBase - t;
        }
        const auto len = static_cast<uint32_t>(output.size() + 1);
        bias = adapt(i - oldi, len, oldi == 0);
        // i counts through all insert positions of one code point before moving to the next, so
        // the quotient advances n and the remainder is the position. With i = 745 and len = 6, n
        // becomes 128 + 124 = 252 and the position is 1, which puts 'ü' after the 'b'.
        if (i / len > kMaxInt - n) throw PunycodeException(kDecodeOverflow);
        n += i / len;
        i %= len;
        output.insert(output.begin() + i, n);
        // The next number counts on from the place behind the character just inserted.
        ++i;
    }

    std::string text;
    for (uint32_t cp : output) appendCodePoint(text, cp);
    return text;
}

std::string encodeDomainLabel(const std::string& label) {
    bool ascii = true;
    for (size_t pos = 0; pos < label.size() && ascii;) ascii = nextCodePoint(pos, label) < 0x80;
    if (ascii) return label;
    // Lower-casing loses the capitals for good: decodeDomainLabel gives back the lower-case form.
    return acePrefix + encodePunycode(toLowerUtf8(label));
}

std::string decodeDomainLabel(const std::string& label) {
    if (label.compare(0, acePrefix.size(), acePrefix) != 0) return label;
    return decodePunycode(label.substr(acePrefix.size()));
}

} // namespace oska::util::utf8str
