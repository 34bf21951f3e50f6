/*
 * Checks VAT identification numbers on three levels: the validator of each country, the registry
 * that finds a validator by country code, and the verifiers that turn the outcome into result
 * codes. A large table drives the country validators through the registry, and a second test keeps
 * that table complete by counting its countries. The registry hands out plain pointers that the
 * tests only borrow, and null stands for an unknown code. The digit helpers are tested on their
 * own at the end.
 */
#include "rules-runtime/fieldtypes/UStIdVerifier.h"
#include "rules-runtime/fieldtypes/UstIdHilfen.h"
#include "rules-runtime/fieldtypes/ValidatorRegistry.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <set>

namespace sorvikrules_52_0 {
namespace {

// One table row. The number comes without its country code, because the validators receive it that
// way; the verifier tests further down use the full text.
struct NummerFall {
    const char* land;
    // Kept as text, since leading zeros, letters and signs matter. For the Belgian row 0444444496
    // the base 04444444 leaves 1 when divided by 97, and 97 - 1 = 96 gives the last two digits.
    const char* nummer;
    bool gueltig;
};

// Valid samples computed from each country's procedure, and variants that break
// exactly one rule (check digit, a fixed character, the length).
const NummerFall NUMMER_FAELLE[] = {
    {"AT", "U12345675", true},      {"AT", "U12345674", false},     {"AT", "X12345675", false},
    {"AT", "U1234567", false},
    {"BE", "0444444496", true},     {"BE", "0444444497", false},    {"BE", "2444444496", false},
    {"BE", "0000009797", true},     // a base divisible by 97 expects 97
    {"CY", "10259115L", true},      {"CY", "10259115M", false},     {"CY", "10259115l", false},
    {"CY", "70259115L", false},     {"CY", "82259115L", false},     {"CY", "12259115L", false},
    {"DE", "136589541", true},      {"DE", "136589542", false},     {"DE", "012345679", false},
    {"DE", "13658954", false},
    {"DK", "10000009", true},       {"DK", "10000008", false},      {"DK", "01000009", false},
    {"EE", "100003567", true},      {"EE", "100003568", false},     {"EE", "200003567", false},
    {"EL", "094914880", true},      {"EL", "094914881", false},
    {"FI", "20000008", true},       {"FI", "20000009", false},      {"FI", "20000180", false},
    {"HR", "38088888885", true},    {"HR", "38088888886", false},   {"HR", "01234567896", true},
    {"HU", "12345676", true},       {"HU", "12345677", false},
    {"IT", "00000010124", true},    {"IT", "00000010125", false},   {"IT", "00000011011", false},
    {"IT", "0000001A124", false},
    {"LU", "15027038", true},       {"LU", "15027039", false},
    {"MT", "12925120", true},       {"MT", "12925121", false},      {"MT", "10000037", false},
    {"PL", "5210000003", true},     {"PL", "5210000004", false},
    {"PT", "501004114", true},      {"PT", "501004115", false},
    {"RO", "12340", true},          {"RO", "12341", false},         {"RO", "1234567897", true},
    {"RO", "1234", false},          {"RO", "12345678970", false},
    {"SE", "556036079301", true},   {"SE", "556036079302", false},  {"SE", "556036079401", false},
    {"SI", "50000004", true},       {"SI", "50000005", false},      {"SI", "50000020", false},
    {"SI", "05000004", false},
    {"SK", "2020000004", true},     {"SK", "2020000005", false},    {"SK", "2050000003", false},
    {"SK", "0220000000", false},    // divisible by 11, but below 10^9
    // United Kingdom: nine and twelve digits, both check kinds, government numbers.
    {"GB", "100000089", true},      {"GB", "100000088", false},     {"GB", "100000089001", true},
    {"GB", "100000089000", false},  {"GB", "100000132", true},      {"GB", "010000090", false},
    {"GB", "GD100", true},          {"GB", "GD500", false},         {"GB", "HA500", true},
    {"GB", "HA499", false},         {"GB", "1000000890", false},    {"GB", "100000133", false},
    {"XI", "100000089", true},      {"XI", "100000088", false},     {"XI", "HA500", true},
    // Bulgaria: legal entity, personal number, foreigner and other ten-digit numbers.
    {"BG", "175749737", true},      {"BG", "175749738", false},     {"BG", "7523169263", true},
    {"BG", "7523169264", false},    {"BG", "9913000006", true},     {"BG", "9913000010", true},
    {"BG", "9913000000", false},    {"BG", "17574973A", false},
    // Czech Republic: legal entity, birth numbers with and without check, special number.
    {"CZ", "46075194", true},       {"CZ", "46075195", false},      {"CZ", "96075194", false},
    {"CZ", "530101123", true},      {"CZ", "540101123", false},     {"CZ", "531301123", false},
    {"CZ", "661234562", true},      {"CZ", "661234563", false},     {"CZ", "8551150003", true},
    {"CZ", "8551150004", false},    {"CZ", "5301010000", false}, /* year after the current one, below 54 */    {"CZ", "8513150008", false},
    // France: numeric key, and the alphanumeric keys of both rules.
    {"FR", "83404833048", true},    {"FR", "84404833048", false},   {"FR", "1A404833054", true},
    {"FR", "1A404833055", false},   {"FR", "AB404833052", true},    {"FR", "K7404833051", true},
    {"FR", "IO404833052", false},   {"FR", "1I404833054", false},   {"FR", "AB404833053", false},
    {"FR", "K7404833052", false},
    // Ireland: old kind, new kind, nine characters.
    {"IE", "6433435F", true},       {"IE", "6433435G", false},      {"IE", "8Z49289F", true},
    {"IE", "8Z49289G", false},      {"IE", "1234567FA", true},      {"IE", "1234567FB", false},
    {"IE", "6+33435F", false},      {"IE", "1234567FJ", false},
    // Latvia: legal entity, natural person by date of birth.
    {"LV", "40000000000", true},    {"LV", "40000000001", false},   {"LV", "01018000000", true},
    {"LV", "32138000000", false},
    // Lithuania: nine and twelve digits, first and second sum.
    {"LT", "100000019", true},      {"LT", "100000018", false},     {"LT", "100000810", true},
    {"LT", "100000029", false},     {"LT", "100000811", false},     {"LT", "100000000013", true},   {"LT", "100000000014", false},
    // Netherlands: old kind with "B", new kind by MOD 97, also with "+" and "*".
    {"NL", "004495445B01", true},   {"NL", "004495446B01", false},  {"NL", "004495445B00", false},
    {"NL", "000000001B64", true},   {"NL", "000000001B65", false},  {"NL", "0000064+*B02", true},
    {"NL", "0000064+*B03", false},
    // Spain: persons (digit, K, X, Y, Z) and entities with digit or letter.
    {"ES", "12345678Z", true},      {"ES", "12345678A", false},     {"ES", "A58265919", true},
    {"ES", "A58265918", false},     {"ES", "Q2826000H", true},      {"ES", "Q2826000I", false},
    {"ES", "X1234567L", true},      {"ES", "Y1234567X", true},      {"ES", "Z1234567R", true},
    {"ES", "K1234567L", true},      {"ES", "Y1234567L", false},     {"ES", "I1234567L", false},
    {"ES", "X1234567M", false},     {"ES", "Z1234567S", false},     {"ES", "K1234567M", false},
    {"ES", "Q28260001", false},
};

// The rows of one country differ in the rule they break, so a failure printed as country plus
// number points to a single rule.
TEST(UstIdValidator, PrueftJedeNummernartJedesLandes) {
    const ValidatorRegistry& registry = ValidatorRegistry::getInstanz();
    for (const auto& fall : NUMMER_FAELLE) {
        const IUstIdNrValidator* validator = registry.getValidator(fall.land);
        // Must be ASSERT and not EXPECT, because the next statement dereferences the pointer.
        ASSERT_NE(validator, nullptr) << fall.land;
        EXPECT_EQ(validator->pruefe(fall.nummer), fall.gueltig) << fall.land << fall.nummer;
    }
}

// Counts the countries in the table, not those in the registry. A newly registered country
// therefore needs at least one valid and one invalid row, and both numbers here have to be raised.
TEST(UstIdValidator, JedesRegistrierteLandHatGueltigeUndUngueltigeFaelle) {
    // Sets of std::string compare by text, so repeated codes count once. Sets of const char* would
    // compare addresses.
    std::set<std::string> mitGueltig, mitUngueltig;
    for (const auto& fall : NUMMER_FAELLE) {
        (fall.gueltig ? mitGueltig : mitUngueltig).insert(fall.land);
    }
    EXPECT_EQ(mitGueltig.size(), 29u);
    EXPECT_EQ(mitUngueltig.size(), 29u);
}

// Only the absence of exceptions matters here, not the answer. charToDigit throws on a non-digit,
// so a validator has to examine the characters before converting them.
TEST(UstIdValidator, MalformedNumbersNeverThrow) {
    const ValidatorRegistry& registry = ValidatorRegistry::getInstanz();
    const char* const codes[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV", "LT",
                                 "LU", "MT", "NL", "XI", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    for (const char* code : codes) {
        // The signed texts have eight and nine characters, lengths that several countries accept,
        // so they get past a mere length check. The last text holds bytes that are negative
        // wherever char is signed.
        for (const char* nummer : {"", "-", "+1234567", "-12345678", "ABCDEFGHIJKL", "12-45-78-01", "\xff\xfe"}) {
            EXPECT_NO_THROW(registry.getValidator(code)->pruefe(nummer)) << code << nummer;
        }
    }
}

// Besides the lookup this checks that each validator reports the code it is registered under,
// which would catch two entries that were swapped.
TEST(ValidatorRegistry, KenntGenauDie29LaendercodesMitIhrerKennung) {
    const ValidatorRegistry& registry = ValidatorRegistry::getInstanz();
    const char* const codes[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV", "LT",
                                 "LU", "MT", "NL", "XI", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    for (const char* code : codes) {
        const IUstIdNrValidator* validator = registry.getValidator(code);
        ASSERT_NE(validator, nullptr) << code;
        EXPECT_EQ(validator->getLaenderkennung(), code);
    }
    // Lookup is exact: lower case, a longer text that starts with a known code and the empty text
    // all give null. Greece is registered as EL, not GR.
    for (const char* fremd : {"GR", "US", "de", "", "DEU"}) {
        EXPECT_EQ(registry.getValidator(fremd), nullptr) << fremd;
    }
}

// Both German validators report "DE", so the code cannot tell them apart, and the lenient one is
// reached only through its own getter. Looking up "DE" gives the strict one.
TEST(ValidatorRegistry, ZusaetzlicherDeutschlandValidatorErlaubtFuehrendeNull) {
    const ValidatorRegistry& registry = ValidatorRegistry::getInstanz();
    const IUstIdNrValidator* mitNull = registry.getDeutschlandValidatorMitFuehrenderNull();
    ASSERT_NE(mitNull, nullptr);
    EXPECT_EQ(mitNull->getLaenderkennung(), "DE");
    // The check digit is right: under MOD 11,10 the digits 01234567 end with the product 2, and 11
    // - 2 = 9. The strict validator therefore refuses this number for its leading 0 alone.
    EXPECT_TRUE(mitNull->pruefe("012345679"));
    EXPECT_FALSE(mitNull->pruefe("012345678"));
    EXPECT_FALSE(registry.getValidator("DE")->pruefe("012345679"));
    EXPECT_TRUE(mitNull->pruefe("136589541"));
}

// The value includes the country code for UStIdNrVerifier but not for DeutscheUStIdNrVerifier; 0
// again means accepted.
struct VerifierFall {
    const char* wert;
    uint32_t erwartet;
};

// 901 is a fault in the general form, 902 a wrong length for DE, 903 and 904 a text too short or
// too long for other countries. 905 covers both an unknown country and a number its validator
// refuses. "+" is allowed by the general form, so BE04444+4496 gets as far as the Belgian rules
// and ends with 905, while the hyphen in DE13658954- stops at 901.
TEST(UStIdNrVerifier, ErgebniscodesNachLaengeZeichenUndLand) {
    const VerifierFall faelle[] = {
        {"DE136589541", 0},    {"DE136589542", 905},    {"DE13658954", 902},   {"DE1365895410", 902},
        {"DE12345678A", 905},  {"ATU12345675", 0},      {"AT1234", 903},       {"AT1234567890123", 904},
        {"US123456", 905},     {"GR094914880", 905},    {"EL094914880", 0},    {"XI100000089", 0},
        {"GB100000089", 0},    {"NL0000064+*B02", 0},   {"BE04444+4496", 905}, {"de136589541", 901},
        {"D1", 901},           {"", 901},               {"DE13658954-", 901},  {"FR83404833048", 0},
        {"NL004495445B01", 0}, {"DEÄ36589541", 901},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(UStIdNrVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

// Length is judged first (1101), then form (1102), then the check digit (1103). 012345679 gets
// 1102 although its check digit is right, so a leading 0 counts as a form error.
TEST(DeutscheUStIdNrVerifier, ErgebniscodesNachLaengeFormUndPruefziffer) {
    const VerifierFall faelle[] = {
        {"136589541", 0}, {"13658954", 1101}, {"1365895410", 1101}, {"012345679", 1102},
        {"13658954A", 1102}, {"136589542", 1103},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(DeutscheUStIdNrVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

// The conversions do not validate: "x" comes back as it is, without an exception, and null
// definitions are accepted.
TEST(UStIdVerifier, KonvertierenNichts) {
    const auto e = UStIdNrVerifier::getInstanz().konvertiereInIntern("DE136589541", nullptr);
    EXPECT_EQ(e.wert, "DE136589541");
    EXPECT_EQ(e.meldung, "");
    EXPECT_EQ(DeutscheUStIdNrVerifier::getInstanz().konvertiereInDarstellung("x", nullptr).wert, "x");
}

TEST(UstIdHilfen, ZiffernUndModulo) {
    // Entry d is the digit sum of 2 * d: 7 doubled is 14, and 1 + 4 = 5.
    const uint32_t doppelt[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (uint32_t d = 0; d < 10; ++d) {
        EXPECT_EQ(luhnDoubledDigitSum(d), doppelt[d]);
    }
    // A leading 0 stays in the vector, so positions still line up with the weights of a procedure.
    EXPECT_EQ(toDigitVector("0912"), (std::vector<uint32_t>{0, 9, 1, 2}));
    // One non-digit empties the whole result. Empty input gives the same, so a caller cannot tell
    // the two apart by the vector alone.
    EXPECT_TRUE(toDigitVector("12a4").empty());
    EXPECT_TRUE(toDigitVector("").empty());
    EXPECT_EQ(charToDigit('7'), 7u);
    // Unlike toDigitVector, the single-character helper reports a non-digit by throwing.
    EXPECT_THROW(charToDigit('x'), boost::bad_lexical_cast);
    EXPECT_EQ(digitStringModulo("", 97), 0);
    // 30-digit text, beyond any integer type: 123456789012345678901234567890 mod 97 = 52.
    EXPECT_EQ(digitStringModulo("123456789012345678901234567890", 97), 52);
    EXPECT_TRUE(isUpperAsciiLetter('Z'));
    EXPECT_FALSE(isUpperAsciiLetter('a'));
    // "/" comes directly before "0" in ASCII, so this tests the lower edge of the digit range.
    EXPECT_FALSE(isAsciiDigit('/'));
}

} // namespace
} // namespace sorvikrules_52_0
