// Punycode and the conversion of e-mail domains.
#include "util/EmailDomain.h"
#include "util/Punycode.h"
#include "util/utf8str/Utf8Codec.h"

#include <gtest/gtest.h>

namespace {

using namespace oska::util::utf8str;

// Each UTF-16 unit is encoded by itself and surrogate pairs are not joined, so the samples have to
// stay within the Basic Multilingual Plane. The one case above it is written as raw UTF-8 bytes.
std::string utf8(std::u16string_view units) {
    std::string out;
    for (char16_t u : units) appendUtf8(out, u);
    return out;
}

TEST(Punycode, Rfc3492Samples) {
    struct Case { std::u16string text; const char* punycode; };
    // The ASCII characters come first in their order, then '-' and the digits for the rest, as in
    // "3B-ww4c5e180e575a65lsy2b". The delimiter is written even when no digits follow, so "->
    // $1.00 <-" gains a '-', and is left out when there are no ASCII characters. Decoding has to
    // split at the last '-', because the text may contain hyphens of its own.
    const Case cases[] = {
        {u"\u4ED6\u4EEC\u4E3A\u4EC0\u4E48\u4E0D\u8BF4\u4E2D\u6587", "ihqwcrb4cv8a8dqg056pqjye"},
        {u"\u4ED6\u5011\u7232\u4EC0\u9EBD\u4E0D\u8AAA\u4E2D\u6587", "ihqwctvzc91f659drss3x8bo0yb"},
        {u"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631\u0628\u064A\u061F",
         "egbpdaj6bu4bxfgehfvwxn"},
        {u"3\u5E74B\u7D44\u91D1\u516B\u5148\u751F", "3B-ww4c5e180e575a65lsy2b"},
        {u"\u5B89\u5BA4\u5948\u7F8E\u6075-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
        {u"Hello-Another-Way-\u305D\u308C\u305E\u308C\u306E\u5834\u6240", "Hello-Another-Way--fc4qua05auwb3674vfr0b"},
        {u"\u3072\u3068\u3064\u5C4B\u6839\u306E\u4E0B2", "2-u9tlzr9756bt3uc0v"},
        {u"Maji\u3067Koi\u3059\u308B5\u79D2\u524D", "MajiKoi5-783gue6qz075azm5e"},
        {u"\u30D1\u30D5\u30A3\u30FCde\u30EB\u30F3\u30D0", "de-jg4avhby1noc0d"},
        {u"\u305D\u306E\u30B9\u30D4\u30FC\u30C9\u3067", "d9juau41awczczp"},
        {u"-> $1.00 <-", "-> $1.00 <--"},
        {u"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodePunycode(utf8(c.text)), c.punycode);
        EXPECT_EQ(decodePunycode(c.punycode), utf8(c.text)) << c.punycode;
    }
    // Digits are read in either case.
    EXPECT_EQ(decodePunycode("IHQWCRB4CV8A8DQG056PQJYE"), decodePunycode("ihqwcrb4cv8a8dqg056pqjye"));
    // Decoded code points above the Basic Multilingual Plane become four-byte UTF-8.
    EXPECT_EQ(decodePunycode("ls8h"), "\xF0\x9F\x92\xA9");
}

TEST(Punycode, DecodingErrors) {
    struct Case { const char* input; const char* message; };
    // In "abc-d" the digit d is 3, which is not below the first threshold of 1, so the number
    // needs another digit that never comes. In "abc-a!" the digit a is 0 and completes a number,
    // after which '!' is no digit. In the last case each 9 is the digit 35, so the number does not
    // end, and its sum passes 32 bits at the eighth digit.
    const Case cases[] = {
        {"abc-d", "Punycode decoding: Invalid source string"},       // ends inside a number
        {"abc-a!", "Punycode decoding: Invalid source string"},      // not a digit
        {"\xC3\xA4-ab", "Punycode decoding: Non-basic code points in source string"},
        {"99999999999", "Punycode decoding: Overflow"},
    };
    for (const Case& c : cases) {
        try {
            // Reaching the line after this call means that nothing was thrown. An exception of
            // another type is not caught here and fails the test as well.
            decodePunycode(c.input);
            ADD_FAILURE() << c.input;
        } catch (const PunycodeException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.input;
        }
    }
}

TEST(Punycode, DomainLabels) {
    struct Case { std::string label; std::string encoded; };
    // A label with non-ASCII characters is lowercased before it is encoded, while a pure ASCII
    // label keeps its case and gets no prefix. Encoding and decoding are therefore not exact
    // inverses, and decoding is checked separately below.
    const Case cases[] = {
        {"M\xC3\xBCnchen", "xn--mnchen-3ya"},
        {"Example", "Example"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(encodeDomainLabel(c.label), c.encoded) << c.label;
    EXPECT_EQ(decodeDomainLabel("xn--mnchen-3ya"), "m\xC3\xBCnchen");
    // The prefix is recognized in lower case only; any other label comes back unchanged.
    EXPECT_EQ(decodeDomainLabel("XN--mnchen-3ya"), "XN--mnchen-3ya");
    // After the prefix is removed, "abc-" holds ASCII characters and a delimiter without digits,
    // and "" holds nothing; both are valid. "xn-" is too short to carry the prefix and stays as it
    // is.
    EXPECT_EQ(decodeDomainLabel("xn--abc-"), "abc");
    EXPECT_EQ(decodeDomainLabel("xn--"), "");
    EXPECT_EQ(decodeDomainLabel("xn-"), "xn-");
}

TEST(EmailDomain, EncodeAndDecodeAddresses) {
    struct Case { std::string unicode; std::string ascii; };
    // These pairs hold in both directions, so the domains are in lower case. The entry without '@'
    // shows that such a text is treated as a domain from start to end.
    const Case cases[] = {
        {"info@m\xC3\xBCnchen.de", "info@xn--mnchen-3ya.de"},
        {"m\xC3\xBCller@example.org", "m\xC3\xBCller@example.org"},            // local part untouched
        {"a@b@m\xC3\xBCnchen", "a@b@xn--mnchen-3ya"},                          // split at the last '@'
        {"m\xC3\xBCnchen..de", "xn--mnchen-3ya..de"},                          // empty labels kept
        {"user@", "user@"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The old content must be replaced even when the result is empty, as in the last case.
        std::string out = "junk";
        EXPECT_TRUE(encodeEmailAddress(c.unicode, out)) << c.unicode;
        EXPECT_EQ(out, c.ascii);
        EXPECT_TRUE(decodeEmailAddress(c.ascii, out)) << c.ascii;
        EXPECT_EQ(out, c.unicode);
    }
    std::string out;
    EXPECT_TRUE(decodeEmailAddress("x@XN--mnchen-3ya.de", out));
    // Leaving an unrecognized label alone counts as success, not as a failed decoding.
    EXPECT_EQ(out, "x@XN--mnchen-3ya.de");
    EXPECT_TRUE(encodeEmailAddress("x@M\xC3\xBCnchen.DE", out));
    // Lowercasing works label by label: "M" changes because its label is encoded, "DE" does not.
    EXPECT_EQ(out, "x@xn--mnchen-3ya.DE");
}

// The two directions leave different results behind on failure. Encoding empties the output,
// whereas decoding puts the unchanged input there, so a caller that ignores the return value still
// has the ASCII address to show.
TEST(EmailDomain, Failures) {
    std::string out = "junk";
    EXPECT_FALSE(encodeEmailAddress("x@\xF0\x9F\x92\xA9.de", out)) << "four-byte sequence";
    EXPECT_EQ(out, "");
    EXPECT_FALSE(encodeEmailAddress("x@\xC3", out));
    EXPECT_EQ(out, "");

    EXPECT_FALSE(decodeEmailAddress("x@xn--abc-a!.de", out));
    EXPECT_EQ(out, "x@xn--abc-a!.de");
    // Decodes to a code point that the library's UTF-8 does not hold.
    EXPECT_FALSE(decodeEmailAddress("x@xn--ls8h.de", out));
    // decodePunycode turns "ls8h" into a four-byte sequence without complaint; the refusal comes
    // from the address conversion.
    EXPECT_EQ(out, "x@xn--ls8h.de");
}

// The brackets make each call visible. Empty labels are passed to the function too, so "c..d"
// gives three calls and "a@" gives one, and dots before the '@' do not split anything.
TEST(EmailDomain, TransformAppliesTheFunctionToEveryLabel) {
    auto bracket = [](const std::string& label) { return "[" + label + "]"; };
    EXPECT_EQ(transformEmailAddress("a.b@c..d", bracket), "a.b@[c].[].[d]");
    EXPECT_EQ(transformEmailAddress("c.d", bracket), "[c].[d]");
    EXPECT_EQ(transformEmailAddress("a@", bracket), "a@[]");
}

} // namespace
