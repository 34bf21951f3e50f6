/*
 * Runs 13-digit tax numbers through validation and through conversion to and from the display
 * form, against the small set of states in TestSteuernummerDefinitionen. Validation goes by form,
 * office, district, negative pattern and check digit, each with its own code. Bad user input comes
 * back as a code or message, while missing or broken definitions throw. The federal tax number,
 * the state abbreviation, the check-digit procedures and the digit helpers are covered with the
 * same fixture or with literal arguments.
 */
#include "rules-runtime/fieldtypes/Pruefziffernverfahren.h"
#include "rules-runtime/fieldtypes/SteuernummerVerifier.h"
#include "rules-runtime/fieldtypes/Ziffernhilfen.h"
#include "rules-runtime/fieldtypes/test/TestSteuernummerDefinitionen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

// Shortens access to the shared instance. The tests pass definitions on each call instead of
// storing them in it.
const SteuernummerVerifier& verifier() { return SteuernummerVerifier::getInstanz(); }

struct Fall {
    const char* wert;
    uint32_t erwartet;
};

// In the 13-digit form the fifth digit must be 0: 9181 0 123 4567 8 is office, 0, district,
// distinguishing number and check digit. That is why 9181112345678 gets 1001. 9199012345678 also
// ends in a wrong check digit but gets 1002, so the office is judged first. An unknown procedure
// name refuses the number with 1005 instead of throwing.
TEST(SteuernummerVerifier, JedesPruefziffernverfahrenUndJedeAblehnung) {
    const test::TestSteuernummerDefinitionen definitionen;
    const Fall faelle[] = {
        {"9181012345678", 0},    {"9181012345679", 1005}, // 11er-Verfahren
        {"2893081508154", 0},    {"2893081508155", 1005}, // 2er-Verfahren with addends
        {"1127023456788", 0},    {"1127023456789", 1005}, // modifiziertes 11er-Verfahren
        {"5133045671231", 0},    {"5133045671232", 1005}, // 11er-Verfahren-NRW
        {"2171012345671", 0},                              // a second state on 11er-Verfahren
        {"9181000012347", 1003},                           // district 000, right check digit
        {"2893099912345", 1004},                           // negative pattern of the state
        {"9199012345678", 1002},                           // tax office not known
        {"1401012345678", 1005},                           // procedure name none of the four
        {"918101234567", 1001},  {"91810123456789", 1001}, {"9181112345678", 1001},
        {"918101234567a", 1001}, {"", 1001},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(verifier().pruefe(fall.wert, &definitionen), fall.erwartet) << fall.wert;
    }
}

// For 918101230002 the weighted sum is 78 and 78 mod 11 is 1; 11 - 1 = 10 is not a digit. For
// 513304560003 the sum is 120 with remainder 10, and the NRW procedure uses the remainder itself.
// No final digit can be right in either case, so all ten are tried.
TEST(SteuernummerVerifier, RestEinsBeim11erUndRestZehnBeimNRWVerfahrenBestehenNie) {
    const test::TestSteuernummerDefinitionen definitionen;
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(verifier().pruefe(std::string("918101230002") + c, &definitionen), 1005u) << c;
        EXPECT_EQ(verifier().pruefe(std::string("513304560003") + c, &definitionen), 1005u) << c;
    }
}

// Without definitions a wrong check digit and office 9999 both pass. Length and the 0 in fifth
// place are still enforced.
TEST(SteuernummerVerifier, OhneDefinitionenNurDieForm) {
    EXPECT_EQ(verifier().pruefe("9181012345679", nullptr), 0u);
    EXPECT_EQ(verifier().pruefe("9999099999999", nullptr), 0u);
    EXPECT_EQ(verifier().pruefe("9181112345678", nullptr), 1001u);
    EXPECT_EQ(verifier().pruefe("91810123456", nullptr), 1001u);
}

// State 13 lists 11 factors where 12 are needed, and state 15 has a negative pattern with an
// unclosed parenthesis. Both numbers are well formed, so the exception comes from the definitions
// and not from the input.
TEST(SteuernummerVerifier, FehlerhafteDefinitionenWerfen) {
    const test::TestSteuernummerDefinitionen definitionen;
    try {
        verifier().pruefe("1301012345678", &definitionen);
        // FAIL returns from the test function, so the cases after it do not run if no exception is
        // thrown.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    try {
        verifier().pruefe("1501012345678", &definitionen);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Das Negativmuster \"15([0-9]{11}\" hat eine ungueltige Syntax.");
    }
    // A state without layout is the host's fault: a clear error, no crash.
    EXPECT_THROW(verifier().pruefe("7701012345678", &definitionen), std::runtime_error);
}

// The part after "@" is the state prefix. A three-digit office repeats the last digit of that
// prefix, so 181 with 91 becomes 9181, and 133 with 51 becomes 5133. The two-digit office 93 with
// 28 becomes 2893. A 0 then goes in before the district. The way back must restore the separators
// of the layout, blanks for state 21.
TEST(SteuernummerVerifier, KonvertiertDarstellungUndInterneFormHinUndZurueck) {
    const test::TestSteuernummerDefinitionen definitionen;
    const std::pair<const char*, const char*> paare[] = {
        {"181/123/45678@91", "9181012345678"},
        {"93/815/08154@28", "2893081508154"},
        {"133/4567/1231@51", "5133045671231"},
        {"71 123 45671@21", "2171012345671"},
    };
    for (const auto& [darstellung, intern] : paare) {
        const auto hin = verifier().konvertiereInIntern(darstellung, &definitionen);
        EXPECT_EQ(hin.wert, intern);
        EXPECT_EQ(hin.meldung, "");
        const auto zurueck = verifier().konvertiereInDarstellung(intern, &definitionen);
        EXPECT_EQ(zurueck.wert, darstellung);
        EXPECT_EQ(zurueck.meldung, "");
    }
}

// These are user errors, so the value returns unchanged with a message and nothing is thrown.
// "@091" is refused although it equals 91 as a number.
TEST(SteuernummerVerifier, UngueltigeDarstellungGibtMeldungUndUnveraendertenWert) {
    const test::TestSteuernummerDefinitionen definitionen;
    for (const char* wert : {
             "181/123/45678@",   // nothing after "@"
             "181/123/45678@x1", // not a number
             "181/123/45678@9",  // not a state with a layout
             "281/123/45678@91", // office digits disagree with the state
             "181/123/4567@91",  // layout not matched
             "181/123/45678@091",
         }) {
        const auto e = verifier().konvertiereInIntern(wert, &definitionen);
        EXPECT_EQ(e.wert, wert);
        EXPECT_EQ(e.meldung, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.") << wert;
    }
    // Conversion to the display form validates first; this value fails on its check digit alone.
    const auto ungueltig = verifier().konvertiereInDarstellung("9181012345679", &definitionen);
    EXPECT_EQ(ungueltig.wert, "9181012345679");
    EXPECT_EQ(ungueltig.meldung, "Konvertiere nur gültige Steuernummmern.");
}

// A missing "@" or missing definitions is a mistake of the caller and not of the user, hence an
// exception in place of a message.
TEST(SteuernummerVerifier, KonvertierungOhneAtOderDefinitionenWirft) {
    const test::TestSteuernummerDefinitionen definitionen;
    try {
        verifier().konvertiereInIntern("181/123/45678", &definitionen);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der uebergebene String \"181/123/45678\" muss neben der Steuernummer in "
                               "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die "
                               "Bundeslandnummer enthalten.");
    }
    EXPECT_THROW(verifier().konvertiereInIntern("181/123/45678@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier().konvertiereInDarstellung("9181012345678", nullptr), std::runtime_error);
}

TEST(SteuernummerVerifier, FehlertextNurFuerUngueltigeWerte) {
    const test::TestSteuernummerDefinitionen definitionen;
    EXPECT_EQ(verifier().getFehlertext("9181012345678", &definitionen), "");
    EXPECT_EQ(verifier().getFehlertext("9181012345679", &definitionen), STEUERNUMMER_UNGUELTIG_MELDUNG);
    EXPECT_EQ(SteuernummerVerifier::bildeFinanzamtsnummer(91, "181", 3), "9181");
    EXPECT_EQ(SteuernummerVerifier::bildeFinanzamtsnummer(28, "93", 2), "2893");
    // A length other than 3 puts the whole prefix in front, even when the office text already
    // starts with it.
    EXPECT_EQ(SteuernummerVerifier::bildeFinanzamtsnummer(28, "2893", 5), "282893");
}

// Comparing addresses shows that a layout is compiled once and then reused. State 51 splits its
// digits 3-4-3 instead of 3-3-4 and so needs a pattern of its own.
TEST(SteuernummerVerifier, DarstellungsmusterWirdJeLayoutEinmalUebersetzt) {
    const test::TestSteuernummerDefinitionen definitionen;
    const Pattern& a = verifier().erzeugeDarstellungsmuster(*definitionen.getFormatierung(91));
    const Pattern& b = verifier().erzeugeDarstellungsmuster(*definitionen.getFormatierung(91));
    const Pattern& c = verifier().erzeugeDarstellungsmuster(*definitionen.getFormatierung(51));
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
}

TEST(BundessteuernummerVerifier, Praefix91160UndSteuernummernpruefung) {
    const test::TestSteuernummerDefinitionen definitionen;
    const BundessteuernummerVerifier& bund = BundessteuernummerVerifier::getInstanz();
    EXPECT_EQ(bund.pruefe("abc", nullptr), 0u);
    EXPECT_EQ(bund.pruefe("9116012345688", &definitionen), 0u);
    // Without capture groups in the pattern the office number handed on is -1.
    EXPECT_EQ(definitionen.letzteFinanzamtsnummer, 0xFFFFFFFFu);
    EXPECT_EQ(bund.pruefe("9116012345689", &definitionen), 301u);
    // This is a valid tax number, refused only because it does not start with 91160.
    EXPECT_EQ(bund.pruefe("9181012345678", &definitionen), 301u);
    EXPECT_EQ(bund.pruefe("911600000123", &definitionen), 301u);
    EXPECT_EQ(bund.konvertiereInIntern("x@91", &definitionen).wert, "x@91");
}

TEST(LaenderkuerzelVerifier, NurWennDieDefinitionenAblehnen) {
    const test::TestSteuernummerDefinitionen definitionen;
    const LaenderkuerzelVerifier& land = LaenderkuerzelVerifier::getInstanz();
    EXPECT_EQ(land.pruefe("BY", &definitionen), 0u);
    EXPECT_EQ(land.pruefe("XX", &definitionen), 801u);
    EXPECT_EQ(land.pruefe("by", &definitionen), 801u);
    EXPECT_EQ(land.pruefe("XX", nullptr), 0u);
}

TEST(Pruefziffernverfahren, LeereListenVerlangenPruefzifferNull) {
    EXPECT_TRUE(pruefe11erVerfahren("9181012345670", 0, {}));
    EXPECT_FALSE(pruefe11erVerfahren("9181012345671", 1, {}));
    // With factors of 1 the twelve digits add up to 47, and 10 - 7 = 3 would be the plain check
    // digit. The call with 3 is still refused, because an empty addend list accepts 0 only.
    const std::vector<uint32_t> faktoren(12, 1);
    EXPECT_TRUE(pruefe2erVerfahren("9181012345670", 0, faktoren, {}));
    EXPECT_FALSE(pruefe2erVerfahren("9181012345673", 3, faktoren, {}));
    // More addends than factors: positions beyond the factors are not summed.
    const std::vector<uint32_t> summanden(13, 0);
    EXPECT_NO_THROW(pruefe2erVerfahren("9181012345670", 0, faktoren, summanden));
}

TEST(Ziffernhilfen, QuersummenUndNegativeArgumente) {
    EXPECT_EQ(letzteZiffer(123), 3);
    EXPECT_EQ(quersumme(0), 0);
    EXPECT_EQ(quersumme(9875), 29);
    // The digit sum is repeated until one digit is left: 9875 gives 29, then 11, then 2.
    EXPECT_EQ(einstelligeQuersumme(9875), 2);
    EXPECT_EQ(einstelligeQuersumme(7), 7);
    // The braced list compiles only while the three functions share one signature, since all must
    // decay to the same pointer type.
    for (auto f : {letzteZiffer, quersumme, einstelligeQuersumme}) {
        try {
            f(-1);
            FAIL() << "no exception";
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Parameter ist negativ.");
        }
    }
}

} // namespace
} // namespace sorvikrules_52_0
