/*
 * Covers how a formal error becomes a message: the answer code returned to the caller, the
 * suppression of messages, and the filling of placeholders in the text. The receiver is either
 * given directly or taken from a FeldPruefKontext, which also brings the field, its value and the
 * data. Two placeholder styles occur, <fieldName> in formal messages and the dollar forms in the
 * other texts.
 */
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

class FormalFehlerMeldung : public ::testing::Test {
protected:
    RtExternalIdentifier feld{"E6000016", {1}, static_cast<uint32_t>(-2)};
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    // Built from feld, which must stay declared above it because members are initialised in order
    // of declaration.
    std::string anzeige = bildeAnzeigetext(feld);
};

TEST_F(FormalFehlerMeldung, ErgebnisUndUnterdrueckung)
{
    struct Fall {
        const char* key;
        bool unterdrueckt;
        int32_t antwort;
        std::size_t meldungen;
    };
    // The answer depends on the key alone: 2 for testIDNummer and 1 for mandatoryField, suppressed
    // or not. Suppression only keeps the message from the receiver.
    const Fall faelle[] = {
        {"testIDNummer", true, 2, 0},
        {"testIDNummer", false, 2, 1},
        {"mandatoryField", false, 1, 1},
        {"mandatoryField", true, 1, 0},
    };
    for (const auto& f : faelle) {
        // A fresh receiver for each case keeps the message counts independent of each other.
        ErgebnisFacade empfaenger;
        EXPECT_EQ(meldeFormalenFehlerAn(empfaenger, f.key, feld, "T", f.unterdrueckt), f.antwort) << f.key;
        ASSERT_EQ(empfaenger.getMeldungen().size(), f.meldungen) << f.key;
        if (f.meldungen == 1) {
            const auto m = empfaenger.getMeldungen()[0];
            EXPECT_EQ(m.regel, "formalePruefung");
            EXPECT_EQ(m.regelNummer, f.key);
            EXPECT_EQ(m.art, Meldung::FEHLER);
        }
    }
}

TEST_F(FormalFehlerMeldung, KontextErsetztFeldnamen)
{
    FeldPruefKontext kontext("12", &feld, &ergebnis, false, nullptr, nullptr, nullptr, &daten);
    EXPECT_EQ(meldeFormalenFehler("k", "Feld <fieldName> und <fieldName>", kontext), 1);
    ASSERT_EQ(ergebnis.getMeldungen().size(), 1u);
    EXPECT_EQ(ergebnis.getMeldungen()[0].text, "Feld " + anzeige + " und " + anzeige);
}

TEST_F(FormalFehlerMeldung, FeldPlatzhalter)
{
    FeldPruefKontext kontext("4$2", &feld, &ergebnis, false, nullptr, nullptr, nullptr, &daten);
    // The inserted value is not scanned again, even though it holds a "$".
    EXPECT_EQ(ersetzeFeldPlatzhalter("$Feld$ hat $Feld.Wert$", kontext), "$" + anzeige + "$ hat 4$2");
    EXPECT_EQ(ersetzeFeldPlatzhalter("kein Platzhalter", daten, feld, "x"), "kein Platzhalter");

    // The value is read when the text is filled, so a change made to the context beforehand is
    // picked up.
    kontext.setWert("neu");
    EXPECT_EQ(ersetzeFeldPlatzhalter("$Feld.Wert$", kontext), "neu");
}

} // namespace
} // namespace sorvikrules_52_0
