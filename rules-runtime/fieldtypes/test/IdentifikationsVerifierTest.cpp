/*
 * Feeds tables of input text and expected result codes to singleton verifiers for identification
 * values, where 0 means accepted. The tables run through one loop helper, which also hands on an
 * optional pointer to tax-office definitions. Codes differ from rule to rule, so a row shows which
 * rule refused a value and, where several are broken, which one is applied first. Separate checks
 * look directly at the top-level-domain set, at a check-digit function and at the conversions,
 * which return their input unchanged.
 */
#include "rules-runtime/fieldtypes/BundesfinanzamtsnummerVerifier.h"
#include "rules-runtime/fieldtypes/EMailVerifier.h"
#include "rules-runtime/fieldtypes/IdNrVerifier.h"
#include "rules-runtime/fieldtypes/StrafAzVerifier.h"
#include "rules-runtime/fieldtypes/WIdNrVerifier.h"
#include "rules-runtime/fieldtypes/test/TestSteuernummerDefinitionen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sorvikrules_52_0 {
namespace {

// wert is a std::string because some e-mail rows are put together by concatenation at run time.
// The anonymous namespace keeps this type apart from the differently laid out Fall in
// SteuernummerVerifierTest.cpp when both are linked into one program.
struct Fall {
    std::string wert;
    uint32_t erwartet;
};

// A mismatch is reported with the value as its label and does not stop the later rows. The
// definitions pointer is null unless a caller passes one, and it has to stay valid for the whole
// loop.
void pruefeAlle(const IFeldtypVordefiniert& verifier, const std::vector<Fall>& faelle,
                const IDefdatenSteuernummer* definitionen = nullptr) {
    for (const auto& fall : faelle) {
        EXPECT_EQ(verifier.pruefe(fall.wert, definitionen), fall.erwartet) << fall.wert;
    }
}

// The rule on repeated digits looks at the first ten digits and leaves out the last: 12345678903
// gets 702 because 1234567890 has no repeat, although the final 3 occurs twice in the whole value.
// 86095742718 differs from the accepted 86095742719 in its last digit alone, so 704 stands for the
// check digit.
TEST(IdNrVerifier, LaengeFormWiederholungPruefzifferUndTestnummer) {
    pruefeAlle(IdNrVerifier::getInstanz(),
               {
                   {"86095742719", 0},
                   {"12345678911", 0},
                   {"11234567890", 0},
                   {"12134567895", 0},  // three times, not in a row
                   {"86095742718", 704},
                   {"8609574271", 703}, // length before form
                   {"860957427190", 703},
                   {"8609574271A", 701},
                   {"1234567890 ", 701},
                   {"12345678903", 702}, // all ten digits different
                   {"11223456780", 702}, // two digits repeated
                   {"11123456786", 702}, // three times in a row
                   {"12131415163", 702}, // one digit five times
                   {"01234567812", 705}, // leading 0: a test number
               });
}

TEST(BundesfinanzamtsnummerVerifier, NurMitDefinitionenGeprueft) {
    const test::TestSteuernummerDefinitionen definitionen;
    pruefeAlle(BundesfinanzamtsnummerVerifier::getInstanz(), {{"abc", 0}, {"123", 0}});
    // 201 covers a wrong length as well as non-digits. 9199 is well formed and gets 202, because
    // the fixture does not know that office.
    pruefeAlle(BundesfinanzamtsnummerVerifier::getInstanz(),
               {{"9181", 0}, {"9199", 202}, {"123", 201}, {"91811", 201}, {"abcd", 201}}, &definitionen);
}

TEST(EMailVerifier, AdressformUndBekannteTopLevelDomain) {
    // A DNS label may have at most 63 characters, so these two strings sit on either side of that
    // limit.
    const std::string label64(64, 'a');
    const std::string label63(63, 'a');
    pruefeAlle(EMailVerifier::getInstanz(),
               {
                   {"max.mustermann@example.de", 0},
                   {"MAX@EXAMPLE.DE", 0},
                   {"a+b/c=d!#$%&'*?^_`{|}~-@mail.example.com", 0},
                   {"a@de", 0},              // the single label is itself a top-level domain
                   {"a@xn--11b4c3d", 0},     // a top-level domain in ACE form
                   {"a@b.XN--11B4C3D", 0},
                   {"a@" + label63 + ".de", 0},
                   {"a@" + label64 + ".de", 501},
                   {"a@b.xyz1", 501},
                   {"m\xc3\xbcller@x.de", 501},
                   {"a@m\xc3\xbcller.de", 501},
                   {"@x.de", 501},
                   {"a@-b.de", 501},
                   {"a@b-.de", 501},
                   {"a@b..de", 501},
                   {"a@b.de.", 501},
                   {"a.de", 501},
                   {"a@b@c.de", 501},
                   {"", 501},
               });
}

TEST(EMailVerifier, TopLevelDomainListeIstVollstaendig) {
    const auto& domains = getTopLevelDomains();
    // 1,498 names plus the version line, which can never match a label.
    EXPECT_EQ(domains.size(), 1499u);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    // The count is exact, so a change to the ACE names in the list has to be repeated here.
    EXPECT_EQ(std::count_if(domains.begin(), domains.end(),
                            [](const std::string& d) { return d.rfind("xn--", 0) == 0; }),
              154);
    EXPECT_EQ(domains.count("de"), 1u);
    EXPECT_EQ(domains.count("DE"), 0u);
}

TEST(WIdNrVerifier, FormUndDeutschePruefziffer) {
    pruefeAlle(WIdNrVerifier::getInstanz(), {
                                                {"DE136589541", 0},
                                                {"DE012345679", 0}, // a leading 0 is allowed here
                                                {"DE136589542", 1702},
                                                {"DE13658954", 1701},
                                                {"de136589541", 1701},
                                                {"DE136589541-00001", 1701},
                                            });
}

// The suffix is required here, while WIdNrVerifier refuses the same value with it. A suffix of
// 00000 counts as a form error (1901); a wrong digit before the hyphen gets 1902.
TEST(WIdNrUVerifier, UnterscheidungsnummerVon00001Bis99999) {
    pruefeAlle(WIdNrUVerifier::getInstanz(), {
                                                 {"DE136589541-00001", 0},
                                                 {"DE136589541-99999", 0},
                                                 {"DE012345679-01000", 0},
                                                 {"DE136589541-00000", 1901},
                                                 {"DE136589541-0001", 1901},
                                                 {"DE136589541", 1901},
                                                 {"DE136589542-00001", 1902},
                                             });
}

TEST(StrafAzVerifier, PruefzifferMitUeberlaufModulo2hoch64) {
    pruefeAlle(StrafAzVerifier::getInstanz(), {
                                                  {"1234D123456789015", 0}, // product negative as signed
                                                  {"1000D000000000007", 0}, // product negative as signed
                                                  {"9999D999999999995", 0},
                                                  {"0000D000123456788", 0},
                                                  {"5000D123412345672", 0},
                                                  {"1234D123456789016", 1802},
                                                  {"1234d123456789015", 1801},
                                                  {"1234D12345678901", 1801},
                                                  {"1234-123456789015", 1801},
                                              });
    // This is the first row above without its D and its last digit: 1234 and 12345678901 joined
    // give 123412345678901, and the result 5 is the digit that ends 1234D123456789015.
    EXPECT_EQ(strafAzPruefziffer(123412345678901ULL), 5u);
    EXPECT_EQ(strafAzPruefziffer(0), 1u);
}

TEST(IdentifikationsVerifier, KonvertierenNichts) {
    const auto e = IdNrVerifier::getInstanz().konvertiereInIntern("860 957", nullptr);
    EXPECT_EQ(e.wert, "860 957");
    EXPECT_TRUE(e.meldung.empty());
    EXPECT_EQ(StrafAzVerifier::getInstanz().konvertiereInDarstellung("x", nullptr).wert, "x");
}

} // namespace
} // namespace sorvikrules_52_0
