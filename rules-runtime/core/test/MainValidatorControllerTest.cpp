/*
 * These tests drive the controller that rule code calls: it expands placeholders in finding texts,
 * stores findings with the kind of the current rule, records formal errors and asks application
 * conditions. The fixture defines three fields and starts the controller, after which a test sets
 * values, the current rule and log levels and then looks at the result and the log. Findings and
 * log lines pile up within one test, so the order of calls matters. Two stubs supply convertible
 * key metadata and a condition with switchable behaviour.
 */
#include "RegelApiUmgebung.h"

#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/support/FormalUngueltigException.h"
#include "rules-runtime/core/interfaces/IApplikationsBed.h"
#include "rules-runtime/core/model/ValidatorException.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/lexical_cast.hpp>

#include <stdexcept>

namespace sorvikrules_52_0::regelapi_test {
namespace {

// The fields are declared before starte() is called. A test that changes the run mode afterwards
// has to call starte() again.
class Controller : public RegelApiUmgebung {
protected:
    void SetUp() override
    {
        feld("E1", "/G/E1");
        feld("E2", "/G/E2");
        feld("K", "/G/K");
        starte();
    }
    // Display text of a field of group instance 1 as findings and placeholders show it.
    std::string anzeige(const std::string& pfad, std::vector<int32_t> indizes)
    {
        return bildeAnzeigetext(RtExternalIdentifier(pfad, std::move(indizes), OHNE_USB));
    }
    // The start -2 stands for no sub-area, followed by the indices 4 and 2. The placeholder table
    // below relies on these numbers.
    const IterationState s = zustand({-2, 4, 2});
};

TEST_F(Controller, PlatzhalterTabelle)
{
    wert("E1", {1, 1}, "12,50");
    wert("E2", {4, 7}, "x");
    struct Fall {
        const char* meldung;
        std::string erwartet;
    };
    // Index placeholders count after the start, so #0 is 4 and #1 is 2. The results for #3 fit a
    // base of 2, the last index: 2-5 is held at 0 and 2+5 gives 7. A field placeholder without a
    // suffix keeps its dollar signs around the display text, $$ gives one dollar sign, and an
    // opening $ without a partner is still expanded.
    const Fall faelle[] = {
        {"", ""},
        {"ohne Platzhalter", "ohne Platzhalter"},
        {"Kosten in $$", "Kosten in $"},
        {"Feld '$E1@-2@1@1$' fehlt.", "Feld '$" + anzeige("/G/E1", {1, 1}) + "$' fehlt."},
        {"Nr. $#0$/$#1$", "Nr. 4/2"},
        {"$#3-5$ $#3+5$", "0 7"},
        {"$  #Usb  $", "0"},
        {"Wert $E1@-2@1@1.Wert$", "Wert 12,50"},
        {"Zeile $#E2@-2@e@7$", "Zeile 7"},
        {"ungerade $#0", "ungerade 4"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ctl().ersetzePlatzhalter(s, f.meldung), f.erwartet) << f.meldung;
    }
    // The same placeholder depends on the first index after the start: 2 names the second person,
    // 1 the first.
    EXPECT_EQ(ctl().ersetzePlatzhalter(zustand({-2, 2}), "$#LfdNr.AnlageNBez$"), "Ehefrau/Person B");
    EXPECT_EQ(ctl().ersetzePlatzhalter(zustand({-2, 1}), "$#LfdNr.AnlageNBez$"),
              "steuerpflichtige Person/Ehemann/Person A");
}

TEST_F(Controller, FehlerhafterPlatzhalterVerlaesstDenAufruf)
{
    // The x is neither a number nor a known index token, and the cast error reaches the caller
    // unchanged.
    EXPECT_THROW(ctl().ersetzePlatzhalter(s, "$E1@-2@x@1$"), boost::bad_lexical_cast);
    // An offset beyond 32 bits.
    EXPECT_THROW(ctl().fuegeMeldungEin("E1", s, "1", "$#1+99999999999$"), boost::bad_lexical_cast);
    // A finding may reach the result only once its text is complete, so a throwing placeholder
    // leaves no entry behind.
    EXPECT_TRUE(ergebnis.getMeldungen().empty());
}

TEST_F(Controller, MeldungNachArt)
{
    struct Fall {
        uint32_t art;
        uint32_t erwartet;
        const char* debugZeile;
    };
    const Fall faelle[] = {
        {0, Meldung::FEHLER, "Fuege Fehler ein"},
        {1, Meldung::HINWEIS, "Fuege Hinweis ein"},
        {5, Meldung::INFO, "Fuege Info ein"},
    };
    // Debug output has to be on before the loop. The three expected lines differ, so a line left
    // by an earlier row cannot satisfy a later one.
    logger.debugAn = true;
    for (const auto& f : faelle) {
        // The second argument decides the kind of the finding: 0 gives an error, 1 a hint and 5 an
        // info. It applies to the findings added after this call.
        ctl().setAktuelleRegel("/ZARU/Allg/Zaru_600010", f.art, false);
        ctl().fuegeMeldungEin("E1", zustand({-2, 1, 1}), "600010", "Angabe in $E1@-2@1@1$ fehlt");
        // Findings of earlier rows stay in the result, so the newest one is read from the end.
        const Meldung m = ergebnis.getMeldungen().back();
        EXPECT_EQ(m.art, f.erwartet);
        EXPECT_EQ(m.regel, "/ZARU/Allg/Zaru_600010");
        EXPECT_EQ(m.regelNummer, "600010");
        EXPECT_EQ(m.text, "Angabe in $" + anzeige("/G/E1", {1, 1}) + "$ fehlt");
        EXPECT_EQ(m.identifier.getName(), "/G/E1");
        EXPECT_EQ(m.identifier.getIndizes(), (std::vector<int32_t>{1, 1}));
        EXPECT_EQ(m.identifier.getUsb(), OHNE_USB);
        EXPECT_TRUE(logger.enthaelt(f.debugZeile)) << f.debugZeile;
    }
}

TEST_F(Controller, AuswertungsfehlerWirdNichtErneutExpandiert)
{
    ctl().setAktuelleRegel("/R", 1, false);
    // The "$" in the text would be a malformed placeholder if it were expanded.
    ctl().fuegeAuswertungsfehlerEin("E1", zustand({-2, 1, 1}), "7", std::runtime_error("kaputt: $E1@x$"));
    ASSERT_EQ(ergebnis.getMeldungen().size(), 1u);
    const Meldung m = ergebnis.getMeldungen()[0];
    EXPECT_EQ(m.text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt: $E1@x$");
    // The kind comes from the current rule here too: it was set with 1, so even an evaluation
    // error is a hint.
    EXPECT_EQ(m.art, Meldung::HINWEIS);

    // A field the metadata does not know still gets its finding.
    ctl().fuegeAuswertungsfehlerEin("Unbekannt", zustand({-2, 1}), "7", std::runtime_error("x"));
    ASSERT_EQ(ergebnis.getMeldungen().size(), 2u);
    // No path can be looked up, so the given name itself ends up in the identifier, where a known
    // field shows its path.
    EXPECT_EQ(ergebnis.getMeldungen()[1].identifier.getName(), "Unbekannt");
}

TEST_F(Controller, FormalerFehlerDerGruppenschluessel)
{
    // The field is filled first, so its later status is due to the formal error and not to a
    // missing value.
    wert("E1", {1, 1}, "7");
    ctl().fuegeFormalenFehlerEin("E1", zustand({-2, 1, 1}), "mandatoryField", 85);
    ASSERT_EQ(ergebnis.getMeldungen().size(), 1u);
    const Meldung m = ergebnis.getMeldungen()[0];
    EXPECT_EQ(m.regel, "formalePruefung");
    EXPECT_EQ(m.regelNummer, "mandatoryField");
    EXPECT_EQ(m.text, "Pflichtfeld " + anzeige("/G/E1", {1, 1}) + " fehlt");
    // The field counts as erroneous from now on.
    EXPECT_EQ(ctl().getWertstatus(RtInternalIdentifier("E1", {1, 1}, OHNE_USB), false), Wertstatus::NICHT_VERFUEGBAR);

    ctl().fuegeFormalenFehlerEin("E2", zustand({-2, 1, 1}), "uniqueIndex", 86);
    ASSERT_EQ(ergebnis.getMeldungen().size(), 2u);
    EXPECT_EQ(ergebnis.getMeldungen()[1].regelNummer, "uniqueIndex");
    // The standard text of code 86, with the field named by its display text.
    const std::string standard = getDefaultFehlertext(86);
    // Without this marker the replacement below would change nothing, and the comparison would no
    // longer show that the field is named.
    ASSERT_NE(standard.find("<fieldName>"), std::string::npos);
    EXPECT_EQ(ergebnis.getMeldungen()[1].text,
              boost::algorithm::replace_all_copy(standard, "<fieldName>", anzeige("/G/E2", {1, 1})));
}

// A run for hints suppresses the finding but not its effect: the field is still marked as
// unavailable.
TEST_F(Controller, FormalerFehlerOhneMeldungInHinweislaeufen)
{
    // SetUp has already started a controller, so the mode is changed first and starte() is called
    // again.
    modus.setRegelart(ValidierungsModus::HINWEISE);
    starte();
    ctl().fuegeFormalenFehlerEin("E1", zustand({-2, 1, 1}), "solitaryIndex", 87);
    EXPECT_TRUE(ergebnis.getMeldungen().empty());
    EXPECT_EQ(ctl().getWertstatus(RtInternalIdentifier("E1", {1, 1}, OHNE_USB), false), Wertstatus::NICHT_VERFUEGBAR);
}

// Field metadata with its maximum indices; converting "schlecht" fails.
class SchluesselFeld : public IMetaFeld {
public:
    SchluesselFeld() { werte["MaxIndices"] = std::vector<int32_t>{9, 1}; }
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    // A key other than MaxIndices makes at() throw std::out_of_range, so a new lookup needs its
    // entry in the constructor.
    const boost::any& getWert(const std::string& s) const override { return werte.at(s); }
    const std::string& getSbKzText(const std::vector<int32_t>&, const std::string&) const override { return name; }
    boost::any getWertParams(const std::string&, const MetaParameterListe&) const override { return {}; }
    const SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>&, const std::string&) const override
    {
        return eintrag;
    }
    std::string convert(const std::string& wert, const DarstellungsParameter*, bool inDarstellung,
                        const IDefdatenSteuernummer*) const override
    {
        if (wert == "schlecht") {
            throw FormalUngueltigException("passt nicht");
        }
        // The prefix makes display conversion visible: "77" becomes "d:77" only when inDarstellung
        // is set.
        return inDarstellung ? "d:" + wert : wert;
    }

private:
    std::set<std::string> schluessel;
    std::string name = "K";
    std::map<std::string, boost::any> werte;
    SbKzEintrag eintrag;
};

TEST_F(Controller, IndexPlatzhalterMitSchluessel)
{
    // Replaces the entry for K in the metadata after the start; the controller picks up the stub
    // on its next lookup.
    meta.metaFelder["K"] = std::make_shared<SchluesselFeld>();
    // No key at the state: the key field of the state's instance (its own repetition 1).
    EXPECT_EQ(ctl().ersetzePlatzhalter(zustand({-2, 3, 5}), "[$index(K).Wert$]"), "[]");
    // Stored at {3, 1} although the state ends in 5, since the key field does not share the last
    // index of the state.
    wert("K", {3, 1}, "77");
    EXPECT_EQ(ctl().ersetzePlatzhalter(zustand({-2, 3, 5}), "[$index(K).Wert$]"), "[d:77]");
    // The state's key wins.
    EXPECT_EQ(ctl().ersetzePlatzhalter(IterationState({-2, -6, 1}, "12"), "$index(K).Wert$"), "d:12");
    // A key that fails conversion gives an empty text; the exception does not leave the call.
    EXPECT_EQ(ctl().ersetzePlatzhalter(IterationState({-2, -6, 1}, "schlecht"), "[$index(K).Wert$]"), "[]");
}

// A condition whose answer a test can change between calls. It remembers the name it was last
// asked for, which needs a mutable member because pruefe is const.
class Bedingung : public IApplikationsBed {
public:
    enum Verhalten { WAHR, FALSCH, WIRFT, WIRFT_UNBEKANNT } verhalten = WAHR;
    mutable std::string gefragtFuer;
    bool pruefe(const IDaten*, const IIdentifier& identifier, std::set<const IIdentifier*>&,
                const std::set<const IIdentifier*>&, ILogger*) const override
    {
        gefragtFuer = identifier.getName();
        switch (verhalten) {
        case WIRFT:
            throw std::runtime_error("boom");
        case WIRFT_UNBEKANNT:
            // An int is not a std::exception, so this reaches only a catch-all handler in the
            // controller.
            throw 42;
        default:
            return verhalten == WAHR;
        }
    }
};

TEST_F(Controller, Applikationsbedingung)
{
    Bedingung bedingung;
    // The condition is registered by pointer: later changes to verhalten take effect at once, and
    // the object must outlive the calls.
    kontext().setApplikationsbedingungen({{"B", &bedingung}});
    ctl().setAktuelleRegel("/R", 0, false);
    const RtInternalIdentifier feld("E1", {1, 1}, OHNE_USB);

    // Starts with a value that neither outcome produces, so the check below proves that the call
    // wrote it.
    ValidType antwort = UNSICHER_ERFUELLT;
    // The result is returned as a reference to the caller's own variable, so generated expressions
    // can use it directly.
    EXPECT_EQ(&ctl().pruefeApplikationsbedingung(antwort, "B", feld), &antwort);
    EXPECT_EQ(antwort, ERFUELLT);
    EXPECT_EQ(bedingung.gefragtFuer, "/G/E1");  // the external identifier
    bedingung.verhalten = Bedingung::FALSCH;
    EXPECT_EQ(ctl().pruefeApplikationsbedingung(antwort, "B", feld), NICHT_ERFUELLT);

    struct Fall {
        const char* name;
        Bedingung::Verhalten verhalten;
        std::string meldung;
    };
    // A missing condition, a standard exception and an unknown one all end in a
    // ValidatorException, told apart by the text.
    const Fall faelle[] = {
        {"C", Bedingung::WAHR, "Applikationsbedingung 'C' für Regel '/R' fehlt"},
        {"B", Bedingung::WIRFT, "Applikationsbedingung 'B' in Regel '/R' wirft Exception: 'boom'."},
        {"B", Bedingung::WIRFT_UNBEKANNT, "Applikationsbedingung 'B' in Regel '/R' wirft unbekannte Exception"},
    };
    logger.errorAn = true;
    for (const auto& f : faelle) {
        bedingung.verhalten = f.verhalten;
        try {
            ctl().pruefeApplikationsbedingung(antwort, f.name, feld);
            // ADD_FAILURE records the failure and goes on, so the remaining rows still run.
            ADD_FAILURE() << f.meldung;
        } catch (const ValidatorException& e) {
            EXPECT_EQ(e.what(), f.meldung);
            EXPECT_EQ(e.getText1(), "Anwendung");
            EXPECT_EQ(e.getText2(), "1");
            EXPECT_EQ(e.getText3(), "Test");
        }
    }
    // Only the failing conditions are logged, the missing one is not.
    EXPECT_TRUE(logger.enthaelt(faelle[1].meldung));
    EXPECT_FALSE(logger.enthaelt(faelle[0].meldung));
}

TEST_F(Controller, RegelNichtAusgewertetNurMitTrace)
{
    ctl().setAktuelleRegel("/R", 0, false);
    ctl().regelNichtAusgewertet("Grund");
    // The log must be completely empty, so setting the rule may not write a line either.
    EXPECT_TRUE(logger.zeilen.empty());
    logger.traceAn = true;
    ctl().regelNichtAusgewertet("Grund");
    EXPECT_TRUE(logger.enthaelt("Regel </R> wird nicht ausgewertet. Grund"));
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test
