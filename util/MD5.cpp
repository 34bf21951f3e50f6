/*
 * Computes MD5 digests over data that may arrive in pieces. update collects bytes in buffer_ and
 * runs compress on each full 64-byte block; the fill level is not stored but derived from
 * bitCount_. digest pads through update, then compresses the final block itself, and state_ is
 * left as it is for chained use.
 */
#include "util/MD5.h"

#include <cstring>

namespace oska::digest {

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321.
constexpr uint32_t kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// n must lie between 1 and 31, because a shift by 32 bits is undefined; kShift holds 4 to 23.
uint32_t rotateLeft(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

void storeLittleEndian(uint32_t word, uint8_t* out) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(word >> (8 * i));
}

} // namespace

MD5::MD5() : bitCount_{0, 0}, state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer_{}, digest_{} {}

MD5::~MD5() = default;

void MD5::compress(const uint8_t block[64]) {
    uint32_t x[16];
    // Assembled byte by byte, so the result does not depend on the machine's byte order or on the
    // block's alignment.
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
               uint32_t(block[4 * i + 3]) << 24;
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (uint32_t i = 0; i < 64; ++i) {
        uint32_t f;
        uint32_t g;
        // Each group of 16 steps has its own mixing function f and its own order g of reading the
        // words; step 17 reads word (5 * 17 + 1) % 16 = 6.
        switch (i / 16) {
        case 0: f = (b & c) | (~b & d); g = i; break;
        case 1: f = (d & b) | (~d & c); g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        uint32_t next = b + rotateLeft(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::update(const void* data, uint32_t offset, uint32_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data) + offset;
    uint32_t fill = (bitCount_[0] >> 3) & 0x3F;
    uint32_t addedBits = length << 3;
    bitCount_[0] += addedBits;
    // An unsigned sum smaller than what was added has wrapped, so one is carried into the high
    // word.
    if (bitCount_[0] < addedBits) ++bitCount_[1];
    // The three bits that length << 3 pushes out of the low word.
    bitCount_[1] += length >> 29;
    for (uint32_t i = 0; i < length; ++i) {
        buffer_[fill++] = bytes[i];
        if (fill == 64) {
            compress(buffer_);
            fill = 0;
        }
    }
}

const uint8_t* MD5::digest() {
    static constexpr uint8_t kPadding[64] = {0x80};
    // Saved first, because the padding below goes through update and is counted too.
    const uint32_t bits[2] = {bitCount_[0], bitCount_[1]};
    uint32_t fill = (bitCount_[0] >> 3) & 0x3F;
    // Pads to 56 bytes modulo 64 with 1 to 64 bytes: a fill of 3 takes 53; a fill of 60 takes 60,
    // which completes one block and leaves 56 in the next.
    update(kPadding, 0, fill < 56 ? 56 - fill : 120 - fill);
    uint8_t last[64];
    std::memcpy(last, buffer_, 56);
    storeLittleEndian(bits[0], last + 56);
    storeLittleEndian(bits[1], last + 60);
    // Called directly, so bitCount_ includes the padding but not these eight length bytes. Data
    // fed later therefore goes into buffer_ from offset 56; counting them would change chained
    // digests.
    compress(last);
    for (int i = 0; i < 4; ++i) storeLittleEndian(state_[i], digest_ + 4 * i);
    return digest_;
}

const uint8_t* MD5::digest(const void* data, uint32_t offset, uint32_t length) {
    update(data, offset, length);
    return digest();
}

} // namespace oska::digest
