/*
 * Asks fields of the small form for results that depend on an input value or on presentation
 * settings: validity, lengths of the presented form, and conversion in both directions. The
 * settings travel as a DarstellungsInformation in the parameter list for lengths, and as a pointer
 * that may be null for convert. Where a special format is needed, a test builds its own record and
 * a field outside the model's look-up.
 */
#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/support/FormalUngueltigException.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/model/MetaSchluessel.h"
#include "rules-runtime/core/values/ValidType.h"
#include "rules-runtime/core/interfaces/IDefdatenSteuernummer.h"
#include "rules-runtime/meta/test/MiniFormular.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace sorvikrules_52_0::testformular {
namespace {



// The model is rebuilt for each test by the member initialiser.
class MetaFeldPruefungTest : public ::testing::Test {
protected:
    // Dereferences the result at once, so the name must be defined in the model.
    const IMetaFeld& feld(const std::string& name) const {
        return *boost::any_cast<const IMetaFeld*>(meta->getWertParams(KEY_MetaFeld, {boost::any(name)}));
    }
    // Wraps the settings in the one parameter type the length keys accept. The stored separator is
    // the comma.
    boost::any laenge(const IMetaFeld& f, const char* key, const DarstellungsParameter& p) const {
        return f.getWertParams(key, {boost::any(DarstellungsInformation(',', p, 2021))});
    }

    std::unique_ptr<MetaDatenartVZApp> meta = baue();
};

// An invalid value is reported by an exception that names value and path, not by false, so callers
// cannot rely on the returned bool alone.
TEST_F(MetaFeldPruefungTest, ValidityRequest) {
    const IMetaFeld& betrag = feld("E6000103");
    EXPECT_TRUE(boost::any_cast<bool>(betrag.getWertParams("Validierung", {boost::any(std::string("12,50"))})));
    EXPECT_EQ(fehlerVon([&] { betrag.getWertParams("Validierung", {boost::any(std::string("12,5"))}); }),
              "Der Wert '12,5' ist fuer das Feld '/ZARU/BEin/Kleinunternehmer/Einz/E6000103' nicht gueltig.");
    EXPECT_EQ(fehlerVon([&] { betrag.getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    // A parameter of the wrong type is not translated into a message here; the failed cast reaches
    // the caller.
    EXPECT_THROW(betrag.getWertParams("Validierung", {boost::any(12)}), boost::bad_any_cast);

    static constexpr VordefiniertFormatRecord STNR = {13, 13, "Steuernummer"};
    static constexpr MetaFeldRecord rec = testformular::feld(0, "StNr", "/ZARU/StNr", 6, &STNR);
    const MetaFeld steuernummer(meta.get(), rec, {});
    // For this predefined format the any holds a ValidType and not a bool, and "abc" gives
    // ERFUELLT. A cast to bool would throw.
    EXPECT_EQ(boost::any_cast<ValidType>(steuernummer.getWertParams("Validierung", {boost::any(std::string("abc"))})),
              ERFUELLT);
}

// The lengths of a yes/no field follow the configured texts: "J" has one character and "Nein"
// four, so the range is 1 to 4.
TEST_F(MetaFeldPruefungTest, PresentationLengths) {
    const DarstellungsParameter jn = parameter({{"WertWahr", "J"}, {"WertFalsch", "Nein"}});
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6000019"), "MaxLaenge", jn)), 4);
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6000019"), "MinLaenge", jn)), 1);
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6000019"), "MaxLaenge", parameter({{"WertWahr", "ja"}}))), 2);
    // Characters are counted, not bytes: the text has three bytes but a length of 2. Without
    // settings the length is 1.
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6700401"), "MaxLaenge", parameter({{"WertWahr", "\xC3\xA4x"}}))), 2);
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6700401"), "MaxLaenge", DarstellungsParameter())), 1);
    const DarstellungsParameter tmj =
        parameter({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6000302"), "MaxLaenge", tmj)), 6);
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6000302"), "MinLaenge", tmj)), 5);
    // Other field types ignore the presentation.
    EXPECT_EQ(boost::any_cast<int32_t>(laenge(feld("E6000103"), "MaxLaenge", tmj)), 16);
    EXPECT_EQ(boost::any_cast<int32_t>(feld("E6000103").getWertParams("MaxLaenge", {})), 16);
    // The same valid parameter is passed twice, so only the number of parameters can cause the
    // error.
    const boost::any zwei(DarstellungsInformation(',', DarstellungsParameter(), 2021));
    EXPECT_EQ(fehlerVon([&] { feld("E6000019").getWertParams("MaxLaenge", {zwei, zwei}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    EXPECT_EQ(fehlerVon([&] { feld("E6000019").getWertParams("MaxLaenge", {boost::any(1)}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

// The flag true converts stored to presented form, false the other way. Without settings the value
// keeps its form but is still checked, as "abc" shows.
TEST_F(MetaFeldPruefungTest, ConversionBetweenStoredAndPresentedForms) {
    const DarstellungsParameter punkt = parameter({{"DezimalTrenner", "."}});
    EXPECT_EQ(feld("E6000103").convert("12,50", &punkt, true, nullptr), "12.50");
    EXPECT_EQ(feld("E6000103").convert("12.50", &punkt, false, nullptr), "12,50");
    EXPECT_EQ(feld("E6000103").convert("12,50", nullptr, true, nullptr), "12,50");
    // Under point settings a comma is invalid input, so the value is refused before any
    // conversion.
    const std::string fehler = fehlerVon([&] { feld("E6000103").convert("12,5", &punkt, false, nullptr); });
    // Finding the prefix at position 0 means the message starts with it; the cause from the format
    // check follows and is searched separately.
    EXPECT_EQ(fehler.rfind("Der Wert '12,5' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", 0), 0u);
    EXPECT_NE(fehler.find("Leerzeichen oder Kommata sind nicht zulässig."), std::string::npos);
    EXPECT_THROW(feld("E6000103").convert("abc", nullptr, true, nullptr), FormalUngueltigException);
    // This setting turns codes into their texts and back: "834" becomes "Sonstige", and "OHG"
    // becomes "210".
    const DarstellungsParameter enumeration = parameter({{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(feld("E6000602").convert("834", &enumeration, true, nullptr), "Sonstige");
    EXPECT_EQ(feld("E6000602").convert("OHG", &enumeration, false, nullptr), "210");

    static constexpr StringFormatRecord GEHEIM = {-1, 3, 1, 3, "", "", false, true};
    static constexpr MetaFeldRecord rec = testformular::feld(0, "G", "/ZARU/G", 1, &GEHEIM);
    const MetaFeld geheim(meta.get(), rec, {});
    // The text comes back unchanged and without an exception, line break included, so for this
    // record convert does not reject it as it does "abc" for the money field.
    EXPECT_EQ(geheim.convert("zu lang und\nfalsch", nullptr, false, nullptr), "zu lang und\nfalsch");
}

} // namespace
} // namespace sorvikrules_52_0::testformular
