// Base64 decoding and the MD5 digest.
#include "util/Base64.h"
#include "util/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using oska::digest::MD5;
using namespace oska::util;

// Reads exactly 16 bytes, the length of an MD5 digest, so the pointer must reach that far. The
// buffer holds two digits and the terminating null.
std::string hex(const uint8_t* bytes) {
    std::string out;
    char buf[3];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        out += buf;
    }
    return out;
}

// The 62-character input leaves no room for the padding byte and the 8-byte length in its 64-byte
// block, so padding spills into a second one. The 80-character input fills more than one block by
// itself.
TEST(MD5, Rfc1321TestSuite) {
    struct Case { std::string input; const char* digest; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        MD5 md5;
        EXPECT_EQ(hex(md5.digest(c.input.data(), 0, static_cast<uint32_t>(c.input.size()))), c.digest) << c.input;
        // Fed in chunks across block boundaries, with an offset.
        MD5 chunked;
        // The two extra characters in front must be skipped by the offset; if update ignored it,
        // they would change the digest.
        std::string padded = "##" + c.input;
        // Since 64 is not a multiple of 7, the chunk starting at 63 straddles the block boundary.
        // For the empty input the loop doesn't run, and digest works on a fresh object.
        for (size_t i = 0; i < c.input.size(); i += 7)
            chunked.update(padded.data(), static_cast<uint32_t>(2 + i),
                          static_cast<uint32_t>(std::min<size_t>(7, c.input.size() - i)));
        EXPECT_EQ(hex(chunked.digest()), c.digest) << c.input;
    }
}

// The first digest leaves its state in the object, so a second call continues from there and
// yields something other than the digest of "a". Each independent message needs its own MD5
// object.
TEST(MD5, DigestDoesNotReset) {
    MD5 chained;
    chained.digest("a", 0, 1);
    std::string second = hex(chained.digest("a", 0, 1));
    EXPECT_NE(second, "0cc175b9c0f1b6a831c399e269772661");
    MD5 again;
    again.digest("a", 0, 1);
    EXPECT_EQ(hex(again.digest("a", 0, 1)), second) << "the chaining is deterministic";
}

TEST(Base64, DecodesGroupsAndPads) {
    struct Case { std::string in; std::string out; };
    const Case cases[] = {
        {"", ""}, {"TWFu", "Man"}, {"TWE=", "Ma"}, {"TQ==", "M"},
        {"SGVsbG8sIFdlbHQh", "Hello, Welt!"},
        {"SGVs\r\nbG8s\nIFdl\rbHQh", "Hello, Welt!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeBase64(c.in), c.out) << c.in;
        // The existing text shows that this form appends to its target and doesn't replace it.
        std::string out = "pre";
        EXPECT_TRUE(decodeBase64(c.in.data(), c.in.size(), out)) << c.in;
        EXPECT_EQ(out, "pre" + c.out);
        unsigned char buffer[32] = {};
        // The buffer form returns the number of bytes written. The string is built from that
        // count, since decoded data may contain nulls.
        size_t n = decodeBase64ToBuffer(buffer, c.in.data(), c.in.size());
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), n), c.out) << c.in;
    }
}

TEST(Base64, LineBreaksEvery76CharactersAreSkipped) {
    // 300 is a multiple of 3, so the encoder below needs no padding and can read three bytes at a
    // time without passing the end.
    std::string plain(300, '\0');
    // Steps of 7 modulo 256 reach each byte value within 256 characters, including those that are
    // negative as char.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 7);
    // Encoded with an independent table-free encoder.
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t i = 0; i < plain.size(); i += 3) {
        // The casts through uint8_t keep such negative values from spreading sign bits over the
        // neighbouring bytes.
        uint32_t v = uint32_t(uint8_t(plain[i])) << 16 | uint32_t(uint8_t(plain[i + 1])) << 8 | uint8_t(plain[i + 2]);
        for (int k = 3; k >= 0; --k) encoded += alphabet[(v >> (6 * k)) & 63];
    }
    std::string wrapped;
    // The 400 encoded characters give five full lines and one of 20, each ended by a line break.
    for (size_t i = 0; i < encoded.size(); i += 76) wrapped += encoded.substr(i, 76) + "\r\n";
    EXPECT_EQ(decodeBase64(wrapped), plain);
    EXPECT_EQ(decodeBase64(encoded), plain);
}

TEST(Base64, InvalidCharactersAreReportedOnlyByTheCheckedForm) {
    // A blank decodes like '/' (value 63).
    std::string out;
    // The checked form reports the blank by returning false but still decodes the whole text, so
    // the target is filled even on failure.
    EXPECT_FALSE(decodeBase64("TW u", 4, out));
    EXPECT_EQ(out, decodeBase64("TW/u"));
    EXPECT_EQ(decodeBase64("TW u"), decodeBase64("TW/u"));
    std::string nonAscii;
    EXPECT_FALSE(decodeBase64("TW\xC3\xA4", 4, nonAscii));
    std::string untouched = "keep";
    // A null source counts as empty whatever length is given, and returns true.
    EXPECT_TRUE(decodeBase64(nullptr, 10, untouched));
    EXPECT_EQ(untouched, "keep");
}

TEST(Base64, SizeErrors) {
    auto expectSizeError = [](auto&& f) {
        try {
            f();
            // Without this, a call that doesn't throw would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid source, size is not a multiple of 4");
        }
    };
    expectSizeError([] { decodeBase64("TWFuTW"); });
    std::string partial;
    expectSizeError([&] { decodeBase64("TWFuTW", 6, partial); });
    // The output is extended group by group before the error is found. A caller that catches the
    // exception must not take the target for unchanged.
    EXPECT_EQ(partial, "Man") << "groups before the broken one stay appended";
    unsigned char buffer[8];
    expectSizeError([&] { decodeBase64ToBuffer(buffer, "TWFuT", 5); });
    expectSizeError([] { decodedBase64Size(5); });
    // The size follows from the length alone, 8 / 4 * 3, and so ignores any padding.
    EXPECT_EQ(decodedBase64Size(8), 6u);
    try {
        decodeBase64ToBuffer(nullptr, "TWFu", 4);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid parameter");
    }
    // Line breaks don't count towards the multiple of 4, so two of them are valid empty input.
    EXPECT_EQ(decodeBase64ToBuffer(buffer, "\r\n", 2), 0u);
}

} // namespace
