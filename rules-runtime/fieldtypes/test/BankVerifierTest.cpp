/*
 * Tests the IBAN, international IBAN and BIC verifiers through their singletons. A table with a
 * valid and an overlong IBAN per country drives two tests, which derive a third, wrongly checked
 * IBAN from each valid one. Shorter tables then cover form, letter case, country codes and the
 * all-zero German account. Expected results are numeric codes, where 0 means accepted and the
 * other codes tell which rule refused the value.
 */
#include "rules-runtime/fieldtypes/BankVerifier.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

// One row feeds both IBAN tests, so a changed sample must suit both verifiers.
struct IbanFall {
    const char* gueltig;  // right shape and check digits for its country
    // The check digits are recomputed so that only the length can be at fault. For Germany a 7 is
    // appended to the account part and 67 becomes 60, which keeps the remainder modulo 97 at 1.
    const char* zuLang;   // one character more, check digits recomputed
    // Independent of the next field: Andorra has true and 2, the Vatican true and 0.
    bool europaeisch;     // a row of the IBAN table
    // The tests tell zero from non-zero and treat 1 and 2 alike.
    int international;    // table of IBANinternational (0: none)
};

// One sample per country of the IBAN tables, built from the country's layout
// with check digits computed by ISO 7064 MOD 97-10.
const IbanFall IBAN_FAELLE[] = {
    {"AD190341034103WHG3410341", "AD860341034103WHG34103417", true, 2},
    {"AE383410341034103410341", "AE1234103410341034103417", false, 2},
    {"AL5941034103WHG34103410PU1I3", "AL2341034103WHG34103410PU1I37", false, 2},
    {"AT048965896589658965", "AT7789658965896589657", true, 1},
    {"AZ16ETIHG5896D89658F6BK9E5IH", "AZ68ETIHG5896D89658F6BK9E5IH7", false, 2},
    {"BA494103410341034103", "BA9541034103410341037", false, 2},
    {"BE84658965896589", "BE686589658965897", true, 1},
    {"BG75QNQD272727Q72NQ72N", "BG32QNQD272727Q72NQ72N7", true, 1},
    {"BH92VYFQ5INGTG9I589658", "BH35VYFQ5INGTG9I5896587", false, 2},
    {"BR4858965896589658965896589M5", "BR5958965896589658965896589M57", false, 2},
    {"BY2065K965896H8NQ589SFMP65K9", "BY6565K965896H8NQ589SFMP65K97", false, 2},
    {"CH96896589M5ADO589658", "CH59896589M5ADO5896587", true, 1},
    {"CR83896589658965896589", "CR058965896589658965897", false, 2},
    {"CY49965896589EL89658X6J8965M", "CY48965896589EL89658X6J8965M7", true, 1},
    {"CZ2527272727272727272727", "CZ29272727272727272727277", true, 1},
    {"DE67272727272727272727", "DE602727272727272727277", true, 1},
    {"DK8403410341034103", "DK04034103410341037", true, 1},
    {"DO42A7A727272727272727272727", "DO80A7A7272727272727272727277", false, 2},
    {"EE465896589658965896", "EE2858965896589658967", true, 1},
    {"ES3572727272727272727272", "ES05727272727272727272727", true, 1},
    {"FI7203410341034103", "FI89034103410341037", true, 1},
    {"FO5189658965896589", "FO41896589658965897", false, 2},
    {"FR8372727272727I7S7I7S7I727", "FR5472727272727I7S7I7S7I7277", true, 1},
    {"GB78YHOD27272727272727", "GB41YHOD272727272727277", true, 1},
    {"GE76BC3410341034103410", "GE05BC34103410341034107", false, 2},
    {"GI82XWBA341034103GJ0Z4L", "GI76XWBA341034103GJ0Z4L7", true, 1},
    {"GL4627272727272727", "GL88272727272727277", false, 2},
    {"GR54034103410PU1I34F03WHG34", "GR39034103410PU1I34F03WHG347", true, 1},
    {"GT08658J65S9WBQ9Y58H6Z89658J", "GT21658J65S9WBQ9Y58H6Z89658J7", false, 2},
    {"HR6334103410341034103", "HR16341034103410341037", true, 1},
    {"HU42272727272727272727272727", "HU812727272727272727272727277", true, 1},
    {"IE24VUPG72727272727272", "IE35VUPG727272727272727", true, 1},
    {"IL938965896589658965896", "IL4189658965896589658967", false, 2},
    {"IQ81HOLC341034103410341", "IQ56HOLC3410341034103417", false, 2},
    {"IS399658965896589658965896", "IS7896589658965896589658967", true, 1},
    {"IT23K7272727272BK7QBK7QBK7Q", "IT42K7272727272BK7QBK7QBK7Q7", true, 1},
    {"JO60GTYR0341QB410341034103Y103", "JO67GTYR0341QB410341034103Y1037", false, 2},
    {"KW02TWDE7272727272727272727272", "KW75TWDE72727272727272727272727", false, 2},
    {"KZ48658D65G96PEF6589", "KZ34658D65G96PEF65897", false, 2},
    {"LB70727272VA72VA72VA72VA72VA", "LB75727272VA72VA72VA72VA72VA7", false, 2},
    {"LC46ARKN03SPK3410341IH41034N03SP", "LC56ARKN03SPK3410341IH41034N03SP7", false, 2},
    {"LI0989658965896V8965I", "LI4289658965896V8965I7", true, 1},
    {"LT321034103410341034", "LT8410341034103410347", true, 1},
    {"LU10410HA10341O3C103", "LU85410HA10341O3C1037", true, 1},
    {"LV19XATGX272X272X272X", "LV08XATGX272X272X272X7", true, 1},
    {"MC473410341034TMPE10341K341", "MC503410341034TMPE10341K3417", true, 1},
    {"MD5365Q96X896589KV8ZM589", "MD4065Q96X896589KV8ZM5897", false, 2},
    {"ME96965896589658965896", "ME129658965896589658967", false, 2},
    {"MK9572727UD27UD2727", "MK6772727UD27UD27277", false, 2},
    {"MR3889658965896589658965896", "MR74896589658965896589658967", false, 2},
    {"MT31WTGJ410341QR4103ODO34103410", "MT58WTGJ410341QR4103ODO341034107", true, 1},
    {"MU16PEVW7272727272727272727WPE", "MU32PEVW7272727272727272727WPE7", false, 2},
    {"NL72PIJO3410341034", "NL42PIJO34103410347", true, 1},
    {"NO8427272727272", "NO49272727272727", true, 1},
    {"PK65QBCT658N6589Y589AJEL", "PK10QBCT658N6589Y589AJEL7", false, 2},
    {"PL66965896589658965896589658", "PL479658965896589658965896587", true, 1},
    {"PS94UBQDMZ41034V03O103410BQ1M", "PS31UBQDMZ41034V03O103410BQ1M7", false, 2},
    {"PT18341034103410341034103", "PT743410341034103410341037", true, 1},
    {"QA43LUBY96TWB6589658DE58965Y9", "QA86LUBY96TWB6589658DE58965Y97", false, 2},
    {"RO85SNEV41W3U1034VU34X0L", "RO92SNEV41W3U1034VU34X0L7", true, 1},
    {"RS72658965896589658965", "RS706589658965896589657", false, 2},
    {"SA5758965WRSP89658T65896", "SA9758965WRSP89658T658967", false, 2},
    {"SC38PIZC10341034103410341034FOX", "SC58PIZC10341034103410341034FOX7", false, 2},
    {"SE4872727272727272727272", "SE18727272727272727272727", true, 1},
    {"SI89965896589658965", "SI519658965896589657", true, 1},
    {"SK3958965896589658965896", "SK90589658965896589658967", true, 1},
    {"SM35R03410341034LIX41034103", "SM07R03410341034LIX410341037", true, 1},
    {"ST38272727272727272727272", "ST322727272727272727272727", false, 2},
    {"SV61ARIV89658965896589658965", "SV25ARIV896589658965896589657", false, 2},
    {"TL921034103410341034103", "TL4910341034103410341037", false, 2},
    {"TN1272727272727272727272", "TN79727272727272727272727", false, 2},
    {"TR719658965WRSP89658T65896", "TR989658965WRSP89658T658967", false, 2},
    {"UA151034103ODO34103410TM1QR41", "UA331034103ODO34103410TM1QR417", false, 2},
    {"VA86410341034103410341", "VA484103410341034103417", true, 0},
    {"VG49AJGH2727272727272727", "VG34AJGH27272727272727277", false, 2},
    {"XK930341034103410341", "XK6503410341034103417", false, 2},
};

// The same IBAN with its first check digit changed.
std::string mitFalscherPruefziffer(std::string iban) {
    // Expects a digit in the third place. The check digits stand last in the number that is taken
    // modulo 97, so this step changes that number by 10, or by -90 when 9 turns into 0. Neither is
    // a multiple of 97, so a valid IBAN is sure to become invalid: "DE67..." turns into "DE77..."
    // and "CH96..." into "CH06...". The parameter is a copy, so the table stays untouched.
    iban[2] = iban[2] == '9' ? '0' : static_cast<char>(iban[2] + 1);
    return iban;
}

// A country in the table must give 0 for the valid sample, 603 for the overlong one and 604 for
// the wrong check digit.
TEST(IBANVerifier, JedesLandMitLaengeUndPruefziffer) {
    const IBANVerifier& verifier = IBANVerifier::getInstanz();
    int europaeisch = 0;
    for (const auto& fall : IBAN_FAELLE) {
        if (fall.europaeisch) {
            ++europaeisch;
            EXPECT_EQ(verifier.pruefe(fall.gueltig, nullptr), 0u) << fall.gueltig;
            EXPECT_EQ(verifier.pruefe(fall.zuLang, nullptr), 603u) << fall.zuLang;
            EXPECT_EQ(verifier.pruefe(mitFalscherPruefziffer(fall.gueltig), nullptr), 604u) << fall.gueltig;
        } else {
            // The sample is valid in itself, so 602 can only come from the country being absent
            // from the IBAN table.
            EXPECT_EQ(verifier.pruefe(fall.gueltig, nullptr), 602u) << fall.gueltig;
        }
    }
    // Guards the loop: a dropped row or a flipped flag would otherwise just test less and still
    // pass.
    EXPECT_EQ(europaeisch, 37);
}

// Here every valid sample is accepted, including the countries that IBANVerifier answers with 602.
TEST(IBANinternationalVerifier, JedesLandMitLaengeUndPruefziffer) {
    const IBANinternationalVerifier& verifier = IBANinternationalVerifier::getInstanz();
    int mitTabelle = 0;
    for (const auto& fall : IBAN_FAELLE) {
        EXPECT_EQ(verifier.pruefe(fall.gueltig, nullptr), 0u) << fall.gueltig;
        // Expected for all rows, since check digits are tested even without a country layout.
        EXPECT_EQ(verifier.pruefe(mitFalscherPruefziffer(fall.gueltig), nullptr), 2003u) << fall.gueltig;
        if (fall.international != 0) {
            ++mitTabelle;
            // As the check digits of this sample are right, 2002 shows that the layout refused it.
            EXPECT_EQ(verifier.pruefe(fall.zuLang, nullptr), 2002u) << fall.zuLang;
        } else {
            // A country in neither table is only tested by its check digits.
            EXPECT_EQ(verifier.pruefe(fall.zuLang, nullptr), 0u) << fall.zuLang;
        }
    }
    // Counts the rows with a layout; the Vatican's is the row left out.
    EXPECT_EQ(mitTabelle, 75);
}

struct Fall {
    const char* wert;
    uint32_t erwartet;
};

// The codes separate four stages: 601 for the general form, 602 for the country, 603 for its
// layout and 604 for the check digits. Lower-case "de" passes the form and fails as a country.
// "DE8937040044053201300" is one digit short and also leaves remainder 39 instead of 1, yet 603 is
// expected, so the layout has to be judged before the check digits.
TEST(IBANVerifier, FormLaenderkennungUndDeutschesNullkonto) {
    const Fall faelle[] = {
        {"DE89370400440532013000", 0},   {"de89370400440532013000", 602}, {"US64SVBKUS6S3300958879", 602},
        {"DE8937040044053201300", 603},  {"DE89370400440532013001", 604}, {"D189370400440532013000", 601},
        {"DE8", 601},                    {"DE89 3704 0044 0532 0130 00", 601}, {"", 601},
        {"DE44123456780000000000", 603}, // right check digits, account 0000000000
        {"GB82WEST12345698765432", 0},   {"GB82west12345698765432", 603}, // GB wants capitals in the bank code
        {"CH9300762011623852957", 0},    {"CH9300762011623852957a", 603},
    };
    for (const auto& fall : faelle) {
        // The value is streamed into the message because a failure inside the loop would not show
        // which row it belongs to.
        EXPECT_EQ(IBANVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

// The codes are 2001 for a country code not in capitals, 2002 for the layout and 2003 for the
// check digits. The zero account is refused here as well, although its check digits are right. The
// two US rows differ just in the second check digit, 64 against 65, which decides between 0 and
// 2003.
TEST(IBANinternationalVerifier, GrossbuchstabenImLaendercodeUndUnbekannteLaender) {
    const Fall faelle[] = {
        {"DE89370400440532013000", 0},    {"de89370400440532013000", 2001}, {"DE44123456780000000000", 2002},
        {"US64SVBKUS6S3300958879", 0},    // in neither table: only the check digits count
        {"US65SVBKUS6S3300958879", 2003}, {"VA59001123000012345678", 0},
        {"DE8937040044053201300", 2002},  {"DE89370400440532013001", 2003},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(IBANinternationalVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

// Letters count as 10 to 35 whatever their case, so w and W are both 32. The hyphen has no such
// value, and "GB8" is too short to hold two check digits; both must give false instead of an
// exception.
TEST(IbanPruefziffer, KleinbuchstabenZaehlenWieGrossbuchstaben) {
    EXPECT_TRUE(sindIbanPruefziffernGueltig("GB82WEST12345698765432"));
    EXPECT_TRUE(sindIbanPruefziffernGueltig("gb82west12345698765432"));
    EXPECT_FALSE(sindIbanPruefziffernGueltig("GB82WEST1234569876543-"));
    EXPECT_FALSE(sindIbanPruefziffernGueltig("GB8"));
    // Letters in the account part: a lower-case account letter passes like its capital.
    EXPECT_EQ(IBANVerifier::getInstanz().pruefe("CH6204835ABC345678009", nullptr), 0u);
    // The Swiss layout takes small letters in the account part, unlike the British bank code
    // above, where "west" gives 603 although its check digits are right.
    EXPECT_EQ(IBANVerifier::getInstanz().pruefe("CH6204835abc345678009", nullptr), 0u);
}

// 101 stands for the form and 102 for the country code in characters five and six. Eight or eleven
// characters are accepted, nine or ten are not. Small letters pass in the bank and location parts,
// but "de" as country gives 102, as does "US", which is well formed but not among the accepted
// countries.
TEST(BICVerifier, FormUndLaendercode) {
    const Fall faelle[] = {
        {"DEUTDEFF", 0},   {"DEUTDEFF500", 0}, {"deutDEff500", 0}, {"DEUTDEFF5", 101}, {"DEUTDEFF50", 101},
        {"DEUTdeFF", 102}, {"CHASUS33", 102},  {"DEU1DEFF", 101},  {"", 101},          {"BNPAFRPPXXX", 0},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(BICVerifier::getInstanz().pruefe(fall.wert, nullptr), fall.erwartet) << fall.wert;
    }
}

// Conversion hands the text back unchanged with no message, even when it is no valid IBAN or BIC,
// so it can't stand in for pruefe.
TEST(BankVerifier, KonvertierenNichts) {
    const auto e = IBANVerifier::getInstanz().konvertiereInIntern("DE89 3704", nullptr);
    EXPECT_EQ(e.wert, "DE89 3704");
    EXPECT_TRUE(e.meldung.empty());
    EXPECT_EQ(BICVerifier::getInstanz().konvertiereInDarstellung("x", nullptr).wert, "x");
}

} // namespace
} // namespace sorvikrules_52_0
