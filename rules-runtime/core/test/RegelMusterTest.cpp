// One rule written by hand in the shape of the rule module's rules, run end to end:
// formal check, rule controller, cursor walk, test chain, finding.

#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/interfaces/IValidatorIntern.h"
#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"
#include "rules-runtime/core/run/ValidationCommand.h"
#include "rules-runtime/core/test/AufzeichnenderLogger.h"
#include "rules-runtime/core/test/TestMetadaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

// Row rule of the item list /ZARU/BEin/Einz: a row with a name whose amount compares
// with 0 by the given operator code is reported.
void Zaru_600300(MainValidatorController& ctl, const std::vector<int32_t>& gruppe, int32_t vergleich)
{
    const uint32_t art = 0;
    // Has to precede the findings: the tests read this path and kind back from each reported
    // Meldung.
    ctl.setAktuelleRegel("/ZARU/BEin/Einz/Zaru_600300", art, false);

    const std::vector<int32_t> untergrenzen{-2, 1, 1, 1, 1};
    // The row count is capped at 99, the maximum declared for the list. With rows up to 4, the
    // upper limits become {-2, 1, 1, 4, 1}.
    std::vector<int32_t> obergrenzen{-2, 1, 1, std::min(ctl.getAnzahl(2), 99), 1};
    IterationRange bereich(untergrenzen, std::move(obergrenzen), ctl.getDatenKontext().getVorhandeneIndizes(), -1);
    // Narrows the range to the group instance the caller passed in. If nothing remains, the rule
    // ends without a finding.
    if (!bereich.einschraenken(gruppe)) {
        return;
    }

    // The -1 at the row position takes the row from the cursor's current state; the other
    // positions are fixed at 1. Both operands therefore read the same row.
    const OperandSpec bezeichnung =
        OperandSpecBuilder().setName("E6002").setFlag(true).setStart(-2).addIndex(1).addIndex(1).addIndex(-1).addIndex(1).build();
    const OperandSpec betrag =
        OperandSpecBuilder().setName("E6001").setFlag(true).setStart(-2).addIndex(1).addIndex(1).addIndex(-1).addIndex(1).build();
    const std::vector<OperandSpec> liste1{bezeichnung};

    // The try block encloses the whole walk, so an exception in one row also ends the evaluation
    // of all later rows.
    try {
        IterationCursor cursor = bereich.begin();
        while (cursor.hasNext()) {
            const IterationState zustand = cursor.next();
            // The name is tested first, so the amount of a row without a name is never compared.
            // The second test relies on this: row 1 cannot throw there.
            if (ctl.istVorhanden(zustand, liste1) == NICHT_ERFUELLT) {
                continue;
            }
            // Only NICHT_ERFUELLT skips the row. An uncertain result passes and leads to a
            // finding.
            if (ctl.vergleicheZahlen(vergleich, ctl.getZahl(zustand, betrag), YUQRationalNumber("0")) == NICHT_ERFUELLT) {
                continue;
            }
            // Placeholders are expanded per row: $#2$ becomes the index at position 2, counted
            // from 0, which is the row number. The operand form gives the field's display text,
            // still framed by dollar signs, and the .Wert form gives the value as entered.
            ctl.fuegeMeldungEin("E6001", zustand, "600300",
                                "Der Betrag in Zeile $#2$ ist negativ: '$E6001@-2@1@1@e@1$' ($E6001@-2@1@1@e@1.Wert$).");
        }
    } catch (const std::runtime_error& fehler) {
        // The cursor's state is out of scope here, so the finding is attached to the first state
        // of the range and not to the row that failed.
        ctl.fuegeAuswertungsfehlerEin("E6001", bereich.ersterZustand(), "600300", fehler);
    }
}

// The rule set: the group runner calls the rule for every present instance of ZARU.
class Regelmenge : public IValidatorIntern {
public:
    // Code 2 is "less than", which makes the rule report negative amounts. A test overwrites it to
    // provoke an evaluation error.
    int32_t vergleich = 2;
    void checkGroupKeys(MainValidatorController&) override {}
    void checkRules(MainValidatorController& ctl, const ValidierungsModus&) override
    {
        // Leaves before any instance is tried when the data holds nothing for ZARU.
        if (ctl.istGruppeVorhanden("ZARU", 0, 0) == NICHT_ERFUELLT) {
            return;
        }
        // ZARU is declared with a maximum of 1, so at most one instance is visited.
        const int32_t instanzen = std::min(ctl.getAnzahl(0), 1);
        for (int32_t i = 1; i <= instanzen; ++i) {
            if (ctl.istGruppeVorhanden("ZARU", i, 0) != NICHT_ERFUELLT) {
                Zaru_600300(ctl, {i}, vergleich);
            }
        }
    }
};

class RegelMuster : public ::testing::Test {
protected:
    // A container lists one maximum per level of its path: one ZARU, one BEin, 99 rows. A field
    // adds a last entry for itself, so its identifiers carry four indices.
    RegelMuster()
    {
        meta.container["/ZARU"] = {1};
        meta.container["/ZARU/BEin"] = {1, 1};
        meta.container["/ZARU/BEin/Einz"] = {1, 1, 99};
        meta.feld("E6001", {"/ZARU/BEin/Einz/E6001", {1, 1, 99, 1}});
        meta.feld("E6002", {"/ZARU/BEin/Einz/E6002", {1, 1, 99, 1}});
    }

    // A null argument leaves the field out of the data altogether instead of adding an empty text.
    void zeile(int32_t nr, const char* name, const char* betrag)
    {
        if (name != nullptr) {
            daten.addWert(RtExternalIdentifier("/ZARU/BEin/Einz/E6002", {1, 1, nr, 1}, OHNE_USB), name);
        }
        if (betrag != nullptr) {
            daten.addWert(RtExternalIdentifier("/ZARU/BEin/Einz/E6001", {1, 1, nr, 1}, OHNE_USB), betrag);
        }
    }

    // The command lives only for this call; the findings outlast it because they are collected in
    // the fixture's ergebnis.
    void lauf()
    {
        ValidationCommand kommando(&regelmenge, ValidierungsModus(), &meta, &logger);
        kommando.execute(&daten, {}, &ergebnis);
    }

    // Builds the expected display text with the library's own function, so the tests do not pin
    // down its format.
    static std::string anzeige(int32_t zeile)
    {
        return bildeAnzeigetext(RtExternalIdentifier("/ZARU/BEin/Einz/E6001", {1, 1, zeile, 1}, OHNE_USB));
    }

    test::TestMetadaten meta;
    Regelmenge regelmenge;
    test::AufzeichnenderLogger logger;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
};

// Row 1 has a positive amount and row 3 has no name, which leaves rows 2 and 4. The decimal comma
// in "-1,5" is understood by the comparison and kept in the text.
TEST_F(RegelMuster, FeuertJeZeileMitErweitertemText)
{
    zeile(1, "Miete", "100");
    zeile(2, "Strom", "-5");
    zeile(3, nullptr, "-7");  // no name: the chain stops at its first test
    zeile(4, "Gas", "-1,5");
    lauf();

    const auto meldungen = ergebnis.getMeldungen();
    ASSERT_EQ(meldungen.size(), 2u);
    const std::pair<int32_t, const char*> erwartet[] = {{2, "-5"}, {4, "-1,5"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto [nr, wert] = erwartet[i];
        EXPECT_EQ(meldungen[i].regel, "/ZARU/BEin/Einz/Zaru_600300");
        EXPECT_EQ(meldungen[i].regelNummer, "600300");
        EXPECT_EQ(meldungen[i].art, Meldung::FEHLER);
        EXPECT_EQ(meldungen[i].identifier.getName(), "/ZARU/BEin/Einz/E6001");
        EXPECT_EQ(meldungen[i].identifier.getIndizes(), (std::vector<int32_t>{1, 1, nr, 1}));
        EXPECT_EQ(meldungen[i].text, "Der Betrag in Zeile " + std::to_string(nr) + " ist negativ: '$" + anzeige(nr) +
                                         "$' (" + wert + ").");
    }
}

// Row 2 is the first to reach the comparison and throws; row 3 would qualify too but is not
// reached, hence exactly one finding.
TEST_F(RegelMuster, LaufzeitfehlerWirdEinBefundAmErstenZustand)
{
    regelmenge.vergleich = 7;  // no such operator: the comparison throws
    zeile(1, nullptr, "1");
    zeile(2, "Strom", "-5");
    zeile(3, "Gas", "-1");
    lauf();

    const auto meldungen = ergebnis.getMeldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Fehlerhafte Codeerzeugung: "
                                 "Unbekannter Vergleichsoperator <7>");
    // Raised at row 2, reported at the range's first state (row 1).
    EXPECT_EQ(meldungen[0].identifier.getIndizes(), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(meldungen[0].regel, "/ZARU/BEin/Einz/Zaru_600300");
}

// The data is not empty but belongs to another container, so it is the check for ZARU that keeps
// the rule from running.
TEST_F(RegelMuster, OhneAbschnittLaeuftDieRegelNicht)
{
    meta.feld("E9", {"/X/E9", {1}});
    meta.container["/X"] = {1};
    daten.addWert(RtExternalIdentifier("/X/E9", {1}, OHNE_USB), "x");
    lauf();
    EXPECT_TRUE(ergebnis.getMeldungen().empty());
}

} // namespace
} // namespace sorvikrules_52_0
