/*
 * Checks FormatDefinitionVordefiniert, which hands a value to the verifier registered under its
 * type name, and the mapping from type names to verifiers and from error ids to texts. The fixture
 * builds a context for each value, calls validiere and collects the findings in one
 * ErgebnisFacade. For some types the value is first converted from its presentation form,
 * depending on a switch in DarstellungsInformation. Expected texts are taken from the default
 * table and given the field name in the same way as the findings.
 */
#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/test/TestMetadaten.h"
#include "rules-runtime/fieldtypes/BankVerifier.h"
#include "rules-runtime/fieldtypes/FeldtypNamen.h"
#include "rules-runtime/fieldtypes/SteuernummerVerifier.h"
#include "rules-runtime/fieldtypes/test/TestSteuernummerDefinitionen.h"
#include "rules-runtime/meta/FormatDefinitionVordefiniert.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <set>

namespace sorvikrules_52_0 {
namespace {

// Builds presentation settings that differ in the tax number switch alone; the decimal comma and
// the reference year 2021 stay fixed.
DarstellungsInformation darstellung(bool konvertiereSteuernummer) {
    DarstellungsParameter parameter;
    parameter.set("KonvertiereSteuernummer", konvertiereSteuernummer ? "j" : "n");
    return DarstellungsInformation(',', parameter, 2021);
}

// GoogleTest creates a new fixture object for each test, so ergebnis starts empty. Within a test
// the findings of successive calls add up, and their index follows the order of the failing calls.
class FormatDefinitionVordefiniertTest : public ::testing::Test {
protected:
    // Checks one value and answers the result of validiere; findings go to ergebnis.
    int32_t pruefe(const FormatDefinitionVordefiniert& format, const std::string& wert,
                   const DarstellungsInformation* d = nullptr) {
        // The context receives pointers to the members, so the findings of validiere land in the
        // shared ergebnis. Without d there are no presentation settings and the value is checked
        // as given.
        FeldPruefKontext kontext(wert, &feld, &ergebnis, false, d, &definitionen, nullptr, &daten);
        return format.validiere(kontext, meta);
    }
    // Findings contain the field name already filled in, so a text from the table must pass
    // through the same replacement before it is compared.
    std::string mitFeldname(const std::string& text) const { return ersetzeFeldnamen(text, daten, feld); }

    RtExternalIdentifier feld{"E0100101", {1}, static_cast<uint32_t>(-2)};
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    test::TestMetadaten meta;
    test::TestSteuernummerDefinitionen definitionen;
};

TEST_F(FormatDefinitionVordefiniertTest, MetadatenwerteDesFormats) {
    const VordefiniertFormatRecord record{5, 10, "EMail"};
    const FormatDefinitionVordefiniert format(record);
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Feldtyp")), "EMail");
    EXPECT_EQ(boost::any_cast<int32_t>(*format.getWert("MinLaenge")), 5);
    EXPECT_EQ(boost::any_cast<int32_t>(*format.getWert("MaxLaenge")), 10);
    EXPECT_TRUE(format.getWert("SValue")->empty());
    EXPECT_EQ(format.getTyp(), 6);
}

TEST_F(FormatDefinitionVordefiniertTest, EMailLaengeNurNachGueltigerAdresse) {
    const FormatDefinitionVordefiniert format(5, 10, "EMail");
    // The limits are 5 and 10: a@de has 4 characters, ab@de exactly 5 and abcdefgh@de 11. a@b
    // would be too short as well but reports just the invalid address.
    EXPECT_EQ(pruefe(format, "a@de"), 1);
    EXPECT_EQ(pruefe(format, "ab@de"), 0);
    EXPECT_EQ(pruefe(format, "abcdefgh@de"), 1);
    EXPECT_EQ(pruefe(format, "a@b"), 1); // unknown top-level domain: no length test
    // Four calls but three findings, as ab@de passes. ASSERT stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(ergebnis.getMeldungen().size(), 3u);
    EXPECT_EQ(ergebnis.getMeldungen()[0].regelNummer, "stringZuKurz");
    EXPECT_EQ(ergebnis.getMeldungen()[0].text,
              mitFeldname(boost::algorithm::replace_all_copy(getDefaultFehlertext(46), "<minLength>", "5")));
    EXPECT_EQ(ergebnis.getMeldungen()[1].regelNummer, "stringZuLang");
    EXPECT_EQ(ergebnis.getMeldungen()[1].text,
              mitFeldname(boost::algorithm::replace_all_copy(getDefaultFehlertext(47), "<maxLength>", "10")));
    EXPECT_EQ(ergebnis.getMeldungen()[2].regelNummer, "ungueltigeEmail");
}

TEST_F(FormatDefinitionVordefiniertTest, AndereTypenOhneLaengenpruefung) {
    // The value has 22 characters, well below the minimum of 30, and still passes: the limits of
    // an IBAN are not checked here.
    const FormatDefinitionVordefiniert iban(30, 31, "IBAN");
    EXPECT_EQ(pruefe(iban, "DE89370400440532013000"), 0);
    // Changing the last digit breaks the check sum, which is error 604.
    EXPECT_EQ(pruefe(iban, "DE89370400440532013001"), 1);
    ASSERT_EQ(ergebnis.getMeldungen().size(), 1u);
    EXPECT_EQ(ergebnis.getMeldungen()[0].regelNummer, "ungueltigeIBAN");
    EXPECT_EQ(ergebnis.getMeldungen()[0].text, mitFeldname(getDefaultFehlertextZuErrorKey("ungueltigeIBAN", 604)));
}

TEST_F(FormatDefinitionVordefiniertTest, TestIdentifikationsnummer) {
    const FormatDefinitionVordefiniert idnr(-1, -1, "IDNr");
    // A test number is reported with result 2 and its own key, so callers can tell it from an
    // ordinary error with 1.
    EXPECT_EQ(pruefe(idnr, "01234567812"), 2);
    ASSERT_EQ(ergebnis.getMeldungen().size(), 1u);
    EXPECT_EQ(ergebnis.getMeldungen()[0].regelNummer, "testIDNummer");
    // pruefeWert does not make that distinction and answers 1. It needs neither a context nor, for
    // this type, definitions.
    EXPECT_EQ(idnr.pruefeWert("01234567812", nullptr), 1);
    EXPECT_EQ(idnr.pruefeWert("86095742719", nullptr), 0);
}

TEST_F(FormatDefinitionVordefiniertTest, SteuernummerInDarstellungWirdVorDerPruefungKonvertiert) {
    const FormatDefinitionVordefiniert format(-1, -1, "Steuernummer");
    const DarstellungsInformation ein = darstellung(true);
    const DarstellungsInformation aus = darstellung(false);
    // The conversion yields 9181012345678: 91 from behind the @, 81 from 181, a 0, then 123 and
    // 45678. That stored form is what the verifier checks.
    EXPECT_EQ(pruefe(format, "181/123/45678@91", &ein), 0);
    EXPECT_TRUE(ergebnis.getMeldungen().empty());
    // Not convertible: the verifier's message is the finding, the check does not run.
    EXPECT_EQ(pruefe(format, "281/123/45678@91", &ein), 1);
    // Converted, then checked: wrong check digit.
    EXPECT_EQ(pruefe(format, "181/123/45679@91", &ein), 1);
    // Switch off: the presentation form reaches the verifier unconverted.
    EXPECT_EQ(pruefe(format, "181/123/45678@91", &aus), 1);
    // The first call leaves no finding, so the three messages belong to the three failing calls in
    // order.
    ASSERT_EQ(ergebnis.getMeldungen().size(), 3u);
    for (const auto& m : ergebnis.getMeldungen()) {
        EXPECT_EQ(m.regelNummer, "ungueltigeSteuernummer");
    }
    // All three share one key, so the texts show which step failed: the conversion, the check
    // digit (1005), or the check of the unconverted form (1001).
    EXPECT_EQ(ergebnis.getMeldungen()[0].text, mitFeldname(STEUERNUMMER_UNGUELTIG_MELDUNG));
    EXPECT_EQ(ergebnis.getMeldungen()[1].text,
              mitFeldname(getDefaultFehlertextZuErrorKey("ungueltigeSteuernummer", 1005)));
    EXPECT_EQ(ergebnis.getMeldungen()[2].text,
              mitFeldname(getDefaultFehlertextZuErrorKey("ungueltigeSteuernummer", 1001)));
    // The plain rule test never converts.
    EXPECT_EQ(format.pruefeWert("181/123/45678@91", &definitionen), 1);
    // The stored form passes, so the failure above is due to the presentation form alone.
    EXPECT_EQ(format.pruefeWert("9181012345678", &definitionen), 0);
}

TEST_F(FormatDefinitionVordefiniertTest, KonvertiereNurDieDreiKonvertierungstypen) {
    const DarstellungsInformation ein = darstellung(true);
    const DarstellungsInformation aus = darstellung(false);
    const FormatDefinitionVordefiniert stnr(-1, -1, "Steuernummer");
    EXPECT_EQ(stnr.konvertiere("9181012345678", ein, true, &definitionen), "181/123/45678@91");
    EXPECT_EQ(stnr.konvertiere("181/123/45678@91", ein, false, &definitionen), "9181012345678");
    // A value that cannot be converted comes back unchanged and raises no error; reporting it is
    // left to the check.
    EXPECT_EQ(stnr.konvertiere("281/123/45678@91", ein, false, &definitionen), "281/123/45678@91");
    // With the switch off, the stored form is kept even though presentation is requested.
    EXPECT_EQ(stnr.konvertiere("9181012345678", aus, true, &definitionen), "9181012345678");
    const FormatDefinitionVordefiniert ewaz(-1, -1, "EinheitswertAktenzeichen");
    // The leading 91 becomes @BY at the end, and the first three digits after it change from 234
    // to 123.
    EXPECT_EQ(ewaz.konvertiere("9123445678901234562", ein, true, &definitionen), "12345678901234562@BY");
    const FormatDefinitionVordefiniert bund(-1, -1, "Bundessteuernummer");
    // This type comes back as it was even with the switch on.
    EXPECT_EQ(bund.konvertiere("9116012345688", ein, true, &definitionen), "9116012345688");
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    // No conversion also means no normalising: the lower-case letters stay.
    EXPECT_EQ(iban.konvertiere("de89", ein, true, &definitionen), "de89");
    // An empty value must return before the definitions are needed, as a null pointer is passed
    // for them. That holds for unknown type names too.
    for (const std::string& name : {FeldtypNamen::Steuernummer, FeldtypNamen::EinheitswertAktenzeichen,
                                    FeldtypNamen::EMail, std::string("Unbekannt")}) {
        const FormatDefinitionVordefiniert format(-1, -1, name);
        EXPECT_EQ(format.konvertiere("", ein, true, nullptr), "") << name;
    }
}

TEST_F(FormatDefinitionVordefiniertTest, VergleichOhneGrossKleinschreibung) {
    const FormatDefinitionVordefiniert format(-1, -1, "UStIdNr");
    EXPECT_EQ(format.vergleiche("de", "DE"), 0);
    // A comparison by character code would put B before a; ignoring case turns the order round.
    EXPECT_EQ(format.vergleiche("a", "B"), -1);
    EXPECT_EQ(format.vergleiche("B", "a"), 1);
    // A longer text sorts after its own beginning, and an empty text comes first.
    EXPECT_EQ(format.vergleiche("ab", "A"), 1);
    EXPECT_EQ(format.vergleiche("", "A"), -1);
}

TEST_F(FormatDefinitionVordefiniertTest, UnbekannterTypWirftErstBeimPruefen) {
    // Type names are case-sensitive, so iban is unknown. The constructor accepts it nevertheless,
    // and the error appears on the first check.
    const FormatDefinitionVordefiniert format(-1, -1, "iban");
    // The exception is caught by hand because its message is compared as well, which EXPECT_THROW
    // cannot do.
    try {
        pruefe(format, "DE89370400440532013000");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
    }
    EXPECT_THROW(format.pruefeWert("x", nullptr), std::runtime_error);
    // Conversion does not look up the verifier for an unknown type but returns the value, so it
    // does not throw.
    EXPECT_EQ(format.konvertiere("x", darstellung(true), true, nullptr), "x");
}

TEST(FeldtypVordefiniert, JederTypnameHatSeinenVerifier) {
    // Addresses are compared, since the lookup must return the one shared instance. The cast to
    // the base class gives both pointers the same type.
    EXPECT_EQ(&getFeldtypVordefiniert("IBAN"), &static_cast<const IFeldtypVordefiniert&>(IBANVerifier::getInstanz()));
    EXPECT_EQ(&getFeldtypVordefiniert("Steuernummer"),
              &static_cast<const IFeldtypVordefiniert&>(SteuernummerVerifier::getInstanz()));
    const std::string namen[] = {
        FeldtypNamen::IDNr, FeldtypNamen::Steuernummer, FeldtypNamen::Bundesfinanzamtsnummer,
        FeldtypNamen::Laenderkuerzel, FeldtypNamen::UStIdNr, FeldtypNamen::Bundessteuernummer, FeldtypNamen::EMail,
        FeldtypNamen::IBAN, FeldtypNamen::BIC, FeldtypNamen::DATUM_MMJJ, FeldtypNamen::DATUM_TTMMJJ,
        FeldtypNamen::deutscheUStIdNr, FeldtypNamen::EinheitswertAktenzeichen,
        FeldtypNamen::WirtschaftsIdentifikationsnummer, FeldtypNamen::StrafAktenzeichen,
        FeldtypNamen::WirtschaftsIdentifikationsnummerU, FeldtypNamen::IBANinternational,
    };
    // The set drops duplicates, so two names that share a verifier would bring the count below 17.
    // A new type name must be added to the list and to that number.
    std::set<const IFeldtypVordefiniert*> verschieden;
    for (const auto& name : namen) {
        verschieden.insert(&getFeldtypVordefiniert(name));
        // Every type has a formal-error key with texts in the table.
        EXPECT_FALSE(FeldtypVordefiniertBeschreibung(name).getErrorKey(1).empty()) << name;
    }
    EXPECT_EQ(verschieden.size(), 17u);
    EXPECT_THROW(getFeldtypVordefiniert("EMAIL"), std::runtime_error);
    // The key can depend on the error id: for IDNr, 705 marks a test number and 704 an ordinary
    // error.
    EXPECT_EQ(FeldtypVordefiniertBeschreibung("IDNr").getErrorKey(705), "testIDNummer");
    EXPECT_EQ(FeldtypVordefiniertBeschreibung("IDNr").getErrorKey(704), "ungueltigeIDNummer");
}

} // namespace
} // namespace sorvikrules_52_0

namespace sorvikrules_52_0 {
namespace {

// Every error id a verifier answers has a text under its type's key in the
// formal-error table.
TEST(FeldtypVordefiniert, JedeFehlerIdHatEinenText) {
    // Ids are listed by hand and need not be contiguous: EinheitswertAktenzeichen goes from 1603
    // to 1606. The two date types share id 401, each under its own key.
    const std::pair<const char*, std::vector<uint32_t>> ids[] = {
        {"BIC", {101, 102}},
        {"Bundesfinanzamtsnummer", {201, 202}},
        {"Bundessteuernummer", {301}},
        {"DATUM_MMJJ", {401}},
        {"DATUM_TTMMJJ", {401}},
        {"EMail", {501}},
        {"IBAN", {601, 602, 603, 604}},
        {"IDNr", {701, 702, 703, 704, 705}},
        {"Laenderkuerzel", {801}},
        {"UStIdNr", {901, 902, 903, 904, 905}},
        {"Steuernummer", {1001, 1002, 1003, 1004, 1005}},
        {"deutscheUStIdNr", {1101, 1102, 1103}},
        {"EinheitswertAktenzeichen", {1601, 1602, 1603, 1606}},
        {"WirtschaftsIdentifikationsnummer", {1701, 1702}},
        {"StrafAktenzeichen", {1801, 1802}},
        {"WirtschaftsIdentifikationsnummerU", {1901, 1902}},
        {"IBANinternational", {2001, 2002, 2003}},
    };
    for (const auto& [typ, liste] : ids) {
        const FeldtypVordefiniertBeschreibung beschreibung(typ);
        for (uint32_t id : liste) {
            // The key is fetched for each id and not once per type, because IDNr uses a different
            // key for 705.
            const std::string& key = beschreibung.getErrorKey(id);
            // The inner expectation catches an empty text and the outer one an exception from the
            // lookup. Both are non-fatal, so one missing text does not hide the next.
            EXPECT_NO_THROW(EXPECT_FALSE(getDefaultFehlertextZuErrorKey(key, static_cast<int32_t>(id)).empty()))
                << typ << " " << id;
        }
    }
}

} // namespace
} // namespace sorvikrules_52_0
