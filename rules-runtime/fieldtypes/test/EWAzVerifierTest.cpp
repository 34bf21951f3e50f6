/*
 * Tests the verifier for file numbers, which exist in a stored form of digits and a display form
 * ending in "@" and a state code. The tests check the stored form, convert in both directions and
 * look at the pattern builder behind the display layouts. Tax-number definitions are passed to
 * every operation, because they decide which offices and states are accepted. The last test covers
 * the removal of the field part from error texts, whose result must equal the message used here.
 */
#include "rules-runtime/fieldtypes/EWAzVerifier.h"
#include "rules-runtime/fieldtypes/UtilFehlerLookup.h"
#include "rules-runtime/fieldtypes/test/TestSteuernummerDefinitionen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

const EWAzVerifier& verifier() { return EWAzVerifier::getInstanz(); }

// Expected both from the conversions and from UtilFehlerLookup, so a change of the wording affects
// several tests.
const char* const UNGUELTIG = "Sie haben ein ungültiges Aktenzeichen angegeben.";

struct Fall {
    const char* wert;
    uint32_t erwartet;
};

// Valid and invalid rows mostly differ in one character, so each code can be traced to one rule:
// 1601 for the form, 1602 for an office the definitions refuse, 1603 for the check digit and 1606
// for the type digit. In "9123545678901234562" the 5 after the office 123 stands where the valid
// number has a 4.
TEST(EWAzVerifier, GespeicherteFormJeBundeslandUndVerfahren) {
    const test::TestSteuernummerDefinitionen definitionen;
    const Fall faelle[] = {
        {"9123445678901234562", 0},     {"9123445678901234563", 1603}, // BY, procedure 0
        {"2801412345678901236", 0},     {"2801412345678901237", 1603}, // BW, procedure 1
        {"2601412345678901236", 0},     {"2601412345678901235", 1603}, // HE, procedure 1
        {"2313412345678901231", 0},     {"2313412345678901232", 1603}, // NI, procedure 2
        {"510151231456785", 0},         {"510151231456786", 1603},     // NW, procedure 4
        {"1127023456788", 0},           {"1127023456789", 1603},       // BE, the tax-number check
        {"2171012345671", 0},                                          // SH, the tax-number check
        {"11270234567880", 1601},       // BE with 14 characters
        {"912344567890123456", 1601},   // BY one character short
        {"2171000045671", 1601},        // SH: 000 in characters 6 to 8
        {"2171089945671", 1601},        // SH: 899
        {"510151232456785", 1601},      // NW: ninth character neither 1 nor 3
        {"9123545678901234562", 1606},  // BY with type digit 5
        {"9116445678901234567", 0},     // office outside the list, accepted by the host
        {"9118445678901234563", 1602},  // office outside the list, refused by the host
        {"7712345678901234567", 1601},  // no state 77
        {"ab23445678901234562", 1601},
        {"", 1601},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(verifier().pruefe(fall.wert, &definitionen), fall.erwartet) << fall.wert;
    }
}

// Missing definitions are a caller's mistake and raise an exception, whereas a bad number yields a
// code or a message.
TEST(EWAzVerifier, OhneDefinitionenWirftJedeOperation) {
    EXPECT_THROW(verifier().pruefe("9123445678901234562", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier().konvertiereInIntern("1@BY", nullptr), std::invalid_argument);
    // EXPECT_THROW would check the type alone; the catch block also compares the text.
    try {
        verifier().konvertiereInDarstellung("9123445678901234562", nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
}

// Separators are dropped and the state's leading digits and a fixed digit are put in. For Bavaria
// 123 and 45678901234567 become 9, 123, 4 and 45678901234567. North Rhine-Westphalia gets a 5 in
// that place, and Berlin's 27 and 23456788 become 11, 27, 0 and 23456788.
TEST(EWAzVerifier, DarstellungInGespeicherteForm) {
    const test::TestSteuernummerDefinitionen definitionen;
    const std::pair<const char*, const char*> gut[] = {
        {"123 456 7890 123 456 7@BY", "9123445678901234567"},
        {"123-456-901-2345-678-9@BY", "9123445690123456789"}, // second alternative of the layout
        {"12345678901234562@BY", "9123445678901234562"},
        {"046.123/4567 890 123 4@BB", "3046412345678901234"},
        {"101-123-1-45678-5@NW", "510151231456785"},
        {"27-234-56788@BE", "1127023456788"},
    };
    for (const auto& [darstellung, gespeichert] : gut) {
        const auto e = verifier().konvertiereInIntern(darstellung, &definitionen);
        EXPECT_EQ(e.wert, gespeichert) << darstellung;
        EXPECT_EQ(e.meldung, "") << darstellung;
    }
    for (const char* schlecht : {
             "146 123 4567 890 123 4@BB", // the office must begin with 30
             "123 456 7890 123 456 7@by", // state code in lower case
             "123 456 7890 123 456 7@MV", // a state the host does not accept
             "123 456 7890 123 456 7@XX", "123 456 7890 123 456 7@", "123 456 7890 123 456 7",
             "12-34@BY", "123 456 7890 123 456 7@BYX",
         }) {
        const auto e = verifier().konvertiereInIntern(schlecht, &definitionen);
        // On failure the input comes back unchanged, so callers must look at the message to notice
        // it.
        EXPECT_EQ(e.wert, schlecht);
        EXPECT_EQ(e.meldung, UNGUELTIG) << schlecht;
    }
}

// The display form made here has no separators, yet it must be readable again and lead back to the
// same stored number.
TEST(EWAzVerifier, GespeicherteFormInDarstellungUndZurueck) {
    const test::TestSteuernummerDefinitionen definitionen;
    const std::pair<const char*, const char*> paare[] = {
        {"9123445678901234562", "12345678901234562@BY"},
        {"510151231456785", "1011231456785@NW"},
        {"1127023456788", "2723456788@BE"},
    };
    for (const auto& [gespeichert, darstellung] : paare) {
        const auto hin = verifier().konvertiereInDarstellung(gespeichert, &definitionen);
        EXPECT_EQ(hin.wert, darstellung);
        EXPECT_EQ(hin.meldung, "");
        EXPECT_EQ(verifier().konvertiereInIntern(hin.wert, &definitionen).wert, gespeichert);
    }
    // This direction checks the number first: the last digit 3 is the 1603 case above, so nothing
    // is converted and the message gets a prefix.
    const auto ungueltig = verifier().konvertiereInDarstellung("9123445678901234563", &definitionen);
    EXPECT_EQ(ungueltig.wert, "9123445678901234563");
    EXPECT_EQ(ungueltig.meldung, std::string("Konvertiere nur gültige Aktenzeichen. ") + UNGUELTIG);
}

// Z stands for a digit and a hyphen for at most one separator out of hyphen, blank, slash and dot.
// A 9 stands for itself, so "91@XX" matches the second alternative and "81@XX" none. The letters
// after "@" accept other capitals than BB, so the pattern alone does not settle the state.
TEST(EWAzVerifier, PseudomusterMitUnbekanntemZeichen) {
    try {
        convertPseudoRegex("ZZX@BB");
        FAIL() << "no exception";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Unhandled character in pseudo-regex encountered: 'X'");
    }
    const Pattern muster = convertPseudoRegex("ZZ-Z@BB|9Z@BB");
    for (const char* wert : {"12-3@BY", "12 3@BY", "12/3@BY", "12.3@BY", "123@BY", "91@XX"}) {
        Pattern::Matcher m(muster, wert);
        EXPECT_TRUE(m.matches()) << wert;
    }
    for (const char* wert : {"12--3@BY", "12_3@BY", "81@XX", "123@by"}) {
        Pattern::Matcher m(muster, wert);
        EXPECT_FALSE(m.matches()) << wert;
    }
}

// The text must begin with "Feld" and have a colon; "Wert: Feld" fails the first condition and
// stays whole.
TEST(UtilFehlerLookup, EntferntDenFeldbezug) {
    EXPECT_EQ(ohneFeldbezug("Feld 'X': Der Wert fehlt."), "Der Wert fehlt.");
    EXPECT_EQ(ohneFeldbezug("Feld '$<a>$':\t\n  Rest"), "Rest");
    EXPECT_EQ(ohneFeldbezug("Feld ohne Doppelpunkt"), "Feld ohne Doppelpunkt");
    EXPECT_EQ(ohneFeldbezug("Wert: Feld"), "Wert: Feld");
    EXPECT_EQ(ohneFeldbezug(""), "");
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("ungueltigesEinheitswertAktenzeichen", 1601), UNGUELTIG);
    // Id 0 has no text, and the empty string passes through the stripping unchanged.
    EXPECT_EQ(lookup.getFehlertextZuErrorKey("ungueltigesEinheitswertAktenzeichen", 0), "");
}

} // namespace
} // namespace sorvikrules_52_0
