// The rule interpreter inside a real validation run: descriptions written for the test are run
// through the test hook with the run's own controller, so ranges, operands and tests meet real data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleEngine.h"
#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-runtime/core/api/MainValidatorController.h"

namespace oska_q41_2021::engine {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::RecordingHook;

// Runs `regel` once, with `indizes`, at the place of the first document-level rule of the run.
std::vector<Finding> fuehreAusIn(Payload& payload, const RegelBeschreibung& regel, IndexVector indizes = {0}) {
    // The action captures local variables by reference, so the hook has to be set up before the
    // run starts and must live until Lauf has returned.
    RecordingHook hook;
    bool gelaufen = false;
    hook.action = [&](std::string_view name, sorvikrules_52_0::MainValidatorController& c, const IndexVector&) {
        // A run calls the hook for many rules. The name picks one place, and the flag keeps the
        // test rule from running again, which would double its findings.
        if (gelaufen || name != "Zaru_600044") return;
        gelaufen = true;
        // The caller's index vector is used, not the one the hook receives, so a test can choose
        // the group instance. The tax year comes from the run's own metadata view.
        fuehreAus(regel, c, indizes, c.getMetaDaten());
    };
    std::vector<Finding> out;
    // The run also reports the findings of the rule set's own rules on this payload. A match on
    // number or path keeps just those of the test rule, whose number is the digits after the last
    // '_', 999001 for "Test_999001".
    for (Finding& f : Lauf{}.alle(payload))
        if (f.regelNummer == regel.nummer || f.regel == regel.pfad) out.push_back(std::move(f));
    // Without this check a hook that did not fire would return an empty list, which the tests that
    // expect no finding would accept. EXPECT is needed because ASSERT cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(gelaufen);
    return out;
}

// Puts each amount in its own row, counted from 1: {"5,00", "7,00"} fills rows 1 and 2. The row is
// the fourth index.
Payload zeilenbetraege(const std::vector<std::string>& betraege) {
    Payload p;
    for (std::size_t r = 0; r < betraege.size(); ++r)
        p.add("E6000103", {1, 1, 1, static_cast<int32_t>(r + 1), 1}, betraege[r]);
    return p;
}

// The row layer is taken from the state, so the same operand reads row 1 in the first state and
// row 2 in the next.
const OperandRef kBetragZeile = feld("E6000103", {1, 1, 1, kAusZustand, 1});
// Both bounds start with -2, so bound position 4 is the row and appears as index 3 of a finding.
// The upper row bound is the smaller of getAnzahl(3) and 99; the other positions are fixed.
const Bereich kZeilen = gruppenBereich({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, anzahl(3, 99), 1});

// Fires on rows whose amount is not 7; a row with 7 makes the second alternative use the operator
// code 7, which no comparison accepts.
RegelBeschreibung zeilenRegelMitFehlerBei7(bool hinweis) {
    RegelBau b = regel("Test_999001", "/ZARU/BEin/Kleinunternehmer/Einz/Test_999001");
    if (hinweis) b.hinweis();
    // With 5,00 the first alternative holds and the rule reports; with 7,00 it fails and the
    // comparison with code 7 raises the error. Rows without an amount stop at the presence test.
    // The return converts the builder, which moves the description out of b.
    return b.bereich(kZeilen)
        .wenn(und({istVorhanden({kBetragZeile}),
                   oder({vergleiche(kUngleich, zahl(kBetragZeile), konst("7")),
                         vergleiche(7, zahl(kBetragZeile), konst("0"))})}))
        .meldung("E6000102", "Zeile gemeldet");
}

// The number in angle brackets is the operator code, so a condition that is meant to fail with
// this text has to use code 7.
const std::string kAuswertungsfehler =
    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Fehlerhafte Codeerzeugung: Unbekannter "
    "Vergleichsoperator <7>";

// Row 1 reports normally, row 2 raises the error and row 3 would report again if the walk went on.
// The error takes the kind of the rule, so both kinds are run.
TEST(RuleEngine, EvaluationErrorEndsTheWalkAndIsReportedAtTheFirstState) {
    for (bool hinweis : {false, true}) {
        SCOPED_TRACE(hinweis ? "hint rule" : "error rule");
        Payload p = zeilenbetraege({"5,00", "7,00", "5,00"});
        const std::vector<Finding> ist = fuehreAusIn(p, zeilenRegelMitFehlerBei7(hinweis));
        // A third finding would mean that row 3 was still visited after the error in row 2.
        ASSERT_EQ(ist.size(), 2u);
        const std::string art = hinweis ? "Hinweis" : "Fehler";
        EXPECT_EQ(ist[0].kind, art);
        EXPECT_EQ(ist[0].text, "Zeile gemeldet");
        EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{1, 1, 1, 1, 1}));
        EXPECT_EQ(ist[1].kind, art);
        EXPECT_EQ(ist[1].regelNummer, "999001");
        // The field path is the rule path with its last element replaced by the field given to
        // meldung.
        EXPECT_EQ(ist[1].feld, "/ZARU/BEin/Kleinunternehmer/Einz/E6000102");
        EXPECT_EQ(ist[1].indizes, (std::vector<int32_t>{1, 1, 1, 1, 1}));  // row 1, not the failing row 2
        EXPECT_EQ(ist[1].text, kAuswertungsfehler);
    }
}

TEST(RuleEngine, AFirstPresenceTestWithoutValuesSkipsTheRuleOnlyWhereNothingElseWouldBeEvaluated) {
    // The row name has no value anywhere; the comparison with code 7 fails as soon as it is evaluated.
    const OperandRef nameZeile = feld("E6000102", {1, 1, 1, kAusZustand, 1});
    // Fails on evaluation whatever the amount is, so an error finding shows that the interpreter
    // got as far as this test.
    const auto scheitert = [] { return vergleiche(7, zahl(kBetragZeile), konst("0")); };
    struct Fall {
        const char* name;
        Bedingung bedingung;
        bool auswertungsfehler;
    };
    // The name is empty in both rows. istVorhanden needs one operand with a value, so the name
    // together with the amount passes and the comparison fails; sindAlleVorhanden needs them all,
    // so the missing name ends the chain first. With the presence test in second place the
    // comparison is evaluated before it, and the error must not be lost.
    const Fall faelle[] = {
        {"presence first", und({istVorhanden({nameZeile}), scheitert()}), false},
        {"presence first, nested", und({und({sindAlleVorhanden({nameZeile, kBetragZeile})}), scheitert()}), false},
        {"presence second", und({scheitert(), istVorhanden({nameZeile})}), true},
        {"one operand has values", und({istVorhanden({nameZeile, kBetragZeile}), scheitert()}), true},
        {"all present, the first has values", und({sindAlleVorhanden({kBetragZeile, nameZeile}), scheitert()}),
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Payload p = zeilenbetraege({"5,00", "7,00"});
        const RegelBeschreibung r = regel("Test_999002", "/ZARU/BEin/Kleinunternehmer/Einz/Test_999002")
                                        .bereich(kZeilen)
                                        .wenn(f.bedingung)
                                        .meldung("E6000102", "Zeile gemeldet");
        const std::vector<Finding> ist = fuehreAusIn(p, r);
        if (f.auswertungsfehler) {
            // One finding for two rows, because the error in row 1 ends the walk.
            ASSERT_EQ(ist.size(), 1u);
            EXPECT_EQ(ist[0].text, kAuswertungsfehler);
        } else {
            EXPECT_TRUE(ist.empty());
        }
    }
}

// The range fixes the group instance to 1. The runner's index 1 lies inside it and row 1 reports;
// index 2 leaves no state to visit, so the result is empty although the row exists.
TEST(RuleEngine, GroupRangeOutsideTheRunnersInstanceDoesNothing) {
    Payload p = zeilenbetraege({"5,00"});
    EXPECT_EQ(fuehreAusIn(p, zeilenRegelMitFehlerBei7(false), {1}).size(), 1u);
    EXPECT_TRUE(fuehreAusIn(p, zeilenRegelMitFehlerBei7(false), {2}).empty());
}

TEST(RuleEngine, RowRangeVisitsRowOneAndThePresentRowsUpTo99) {
    // Rows 1 and 3 of the list, row 2 present in another list of the same depth, row 120 beyond.
    Payload p;
    // Row 2 holds a different field, E6000403. It is visited all the same, because the range
    // follows the present index paths and not the field that the rule names.
    p.add("E6000103", {1, 1, 1, 1, 1}, "1,00")
        .add("E6000403", {1, 1, 1, 2, 1}, "1,00")
        .add("E6000103", {1, 1, 1, 3, 1}, "1,00");
    // An empty chain holds, so each visited state leaves one finding and the findings list the
    // walk itself.
    const RegelBeschreibung jedeZeile = regel("Test_999002", "/ZARU/BEin/Kleinunternehmer/Einz/Test_999002")
                                            .bereich(kZeilen)
                                            .wenn(und({}))
                                            .meldung("E6000102", "besucht");
    std::vector<int32_t> zeilen;
    for (const Finding& f : fuehreAusIn(p, jedeZeile)) zeilen.push_back(f.indizes[3]);
    EXPECT_EQ(zeilen, (std::vector<int32_t>{1, 2, 3}));

    // Row 1 is visited even when the form holds no row at all, so a row rule has to test presence
    // itself.
    Payload leer;
    zeilen.clear();
    for (const Finding& f : fuehreAusIn(leer, jedeZeile)) zeilen.push_back(f.indizes[3]);
    EXPECT_EQ(zeilen, (std::vector<int32_t>{1}));
}

TEST(RuleEngine, AlternativesStopAtTheFirstHoldingOneAndChainsAtTheFirstFailingTest) {
    // An alternative that would throw is never reached when an earlier one holds, and a chain
    // whose first test fails never reaches a throwing test.
    const OperandRef betrag = feld("E6000103", {1, 1, 1, 1, 1});
    // Building the comparison does not evaluate it. The error can arise only inside the run, which
    // lets several chains share this one condition.
    const Bedingung wirft = vergleiche(7, zahl(betrag), konst("0"));
    struct Kette {
        const char* titel;
        Bedingung bedingung;
        // The number of findings, which is 0 or 1 here since the document range has a single
        // state; fehler tells whether that one is the evaluation error.
        std::size_t funde;
        bool fehler;
    };
    // The amount is 5,00. In the last case it is neither empty nor equal to 6, so both
    // alternatives fail and nothing is reported.
    const std::vector<Kette> ketten{
        {"holding alternative first", oder({sindAlleVorhanden({betrag}), wirft}), 1, false},
        {"failing test first", und({sindAlleLeer({betrag}), wirft}), 0, false},
        {"throwing test reached", und({sindAlleVorhanden({betrag}), wirft}), 1, true},
        {"no alternative holds", oder({sindAlleLeer({betrag}), vergleiche(kGleich, zahl(betrag), konst("6"))}), 0,
         false},
    };
    for (const Kette& k : ketten) {
        SCOPED_TRACE(k.titel);
        Payload p = zeilenbetraege({"5,00"});
        const std::vector<Finding> ist = fuehreAusIn(p, regel("Test_999003", "/ZARU/Allg/Test_999003")
                                                            .dokument({-2, 1, 1, 1})
                                                            .wenn(k.bedingung)
                                                            .meldung("E6000017", "gemeldet"));
        // This has to be an ASSERT, since ist[0] is read below.
        ASSERT_EQ(ist.size(), k.funde);
        if (k.funde == 1) {
            EXPECT_EQ(ist[0].text, k.fehler ? kAuswertungsfehler : std::string("gemeldet"));
        }
    }
}

TEST(RuleEngine, ArithmeticIsExactAndUsesTheTaxYear) {
    struct Formel {
        const char* titel;
        // Both sides are expressions that get their values during the run, so they may use the
        // amount, the tax year and the check date.
        Zahl links;
        int32_t code;
        Zahl rechts;
        bool haelt;
    };
    const OperandRef betrag = feld("E6000103", {1, 1, 1, 1, 1});  // 10,00
    // 10 / 3 * 3 gives 10 only if the quotient is not rounded: 3.33 * 3 would be 9.99. The
    // division by zero is compared with kUngleich because any number but 1 would hold there; no
    // finding means there is no value to compare.
    const std::vector<Formel> formeln{
        {"0.1 + 0.2 = 0.3", konst("0.1") + konst("0.2"), kGleich, konst("0.3"), true},
        {"10 / 3 * 3 = 10", zahl(betrag) / konst("3") * konst("3"), kGleich, konst("10"), true},
        {"10 / 0 compares with nothing", zahl(betrag) / konst("0"), kUngleich, konst("1"), false},
        {"rounding up 10 / 3 to cents", rundeAuf(zahl(betrag) / konst("3"), 2), kGleich, konst("3.34"), true},
        {"rounding down 10 / 3 to cents", rundeAb(zahl(betrag) / konst("3"), 2), kGleich, konst("3.33"), true},
        {"commercial rounding of 0.125", rundeKaufmaennisch(konst("0.125"), 2), kGleich, konst("0.13"), true},
        {"commercial rounding of 20 / 3", rundeKaufmaennisch(zahl(betrag) * konst("2") / konst("3"), 2), kGleich,
         konst("6.67"), true},
        {"smallest of three", minWert(std::vector<Zahl>{konst("4"), zahl(betrag), konst("-1")}), kGleich,
         konst("-1"), true},
        {"tax year", veranlagungsjahr() - konst("2020"), kGleich, konst("1"), true},
        {"year of the check date", jahr(pruefdatum()), kGleich, konst("2022"), true},
        {"day of a date text", tag(datumAusText("31.12.", "dd.MM.")), kGleich, konst("31"), true},
    };
    for (const Formel& f : formeln) {
        SCOPED_TRACE(f.titel);
        Payload p = zeilenbetraege({"10,00"});
        const std::vector<Finding> ist = fuehreAusIn(p, regel("Test_999004", "/ZARU/Allg/Test_999004")
                                                            .dokument({-2, 1, 1, 1})
                                                            .wenn(vergleiche(f.code, f.links, f.rechts))
                                                            .meldung("E6000017", "haelt"));
        // An evaluation error would count as a finding too, so an expected 0 also shows that the
        // formula raised none. Where one finding is expected, the text below tells a true
        // comparison from an error.
        ASSERT_EQ(ist.size(), f.haelt ? 1u : 0u);
        if (f.haelt) {
            EXPECT_EQ(ist[0].text, "haelt");
        }
    }
}

// Checks what postenRegeln derives from an item record: names, paths and ranges. Nothing is run,
// so the descriptions are read directly.
TEST(RuleEngine, FamiliesOfTheExpenseItemsFollowTheItemRecord) {
    // An expense item below one group container (depth 4) with its three rules.
    const Posten posten{"/ZARU/BAus/Raumkosten_u_sonst/DHHF",
                        {1, 1, 1, 1},
                        {1, 1, 1, 1},
                        "E6003703",
                        "E6003704",
                        "E6003705",
                        {600999, 601000, 601001},
                        "Zeile",
                        "ohne Summe",
                        "Summe"};
    const auto regeln = postenRegeln(posten);
    // The result is not in the order of the record's numbers: the first number, 600999, belongs to
    // the row rule, which comes last and lies below "/Einz".
    EXPECT_EQ(regeln[0].name, "Zaru_601000");
    EXPECT_EQ(regeln[1].pfad, "/ZARU/BAus/Raumkosten_u_sonst/DHHF/Zaru_601001");
    EXPECT_EQ(regeln[2].pfad, "/ZARU/BAus/Raumkosten_u_sonst/DHHF/Einz/Zaru_600999");
    // Seven positions: the start layer, four for the container path, the row and the field
    // repetition. The row is therefore position 5, and its upper bound counts at level 4, the
    // depth of the container.
    EXPECT_EQ(regeln[2].bereich.unten.size(), 7u);
    EXPECT_EQ(regeln[2].bereich.oben[5].anzahlEbene, 4);
    EXPECT_EQ(regeln[0].bereich.form, Bereichsform::Dokument);

    // The first container position has a counted upper bound instead of a fixed one, so the rules
    // get the group form. A start layer is put in front, which moves that bound from position 0 to
    // position 1.
    const Posten proPartner{"/SE/Sonderberechnung/Geschenke", {-1, 1, 1}, {anzahl(0, 99999), 1, 1},
                            "T", "D", "A", {630396, 630397, 630398}, "", "", ""};
    const auto partnerRegeln = postenRegeln(proPartner, "SE_");
    EXPECT_EQ(partnerRegeln[0].bereich.form, Bereichsform::Gruppe);
    EXPECT_EQ(partnerRegeln[0].bereich.oben[1].kappe, 99999);
    EXPECT_EQ(partnerRegeln[2].name, "SE_630396");
}

TEST(RuleEngine, FormalErrorFindingUsesTheKeyAndMarksTheField) {
    Payload p;
    p.add("E6000017", {1, 1, 1}, "Tischlerei");
    RecordingHook hook;
    // The run is made directly here, not through fuehreAusIn, because the test needs the result
    // object to look up the error keys recorded for a field.
    hook.action = [](std::string_view name, sorvikrules_52_0::MainValidatorController& c, const IndexVector&) {
        if (name != "Zaru_600044") return;
        fuehreAus(regel("Test_999005", "/ZARU/Allg/Test_999005")
                      .dokument({-2, 1, 1, 1})
                      .wenn(sindAlleVorhanden({feld("E6000017", {1, 1, 1})}))
                      .formalerFehler("E6000017", sorvikrules_52_0::FormalerFehler{1, "testSchluessel"}),
                  c, {0}, c.getMetaDaten());
    };
    test::RecordingErgebnis ergebnis;
    test::RecordingLogger logger;
    static const YUValidator_oska_q41_2021 validator;
    validator.checkAll(&p.daten, {}, &ergebnis, test::runSettings(0), &logger);
    // The key is found under the rule path's container plus the field name. Comparing the whole
    // list also rules out a second key on that field.
    EXPECT_EQ(ergebnis.formalErrorKeys("/ZARU/Allg/E6000017"), std::vector<std::string>{"testSchluessel"});
}

TEST(RuleEngine, ContainerTestTakesItsInstanceFromTheState) {
    // SE instances 2 and 3 are present, 1 and 4 are not; the document range visits all four.
    Payload p;
    p.add("E6300001", {2, 1, 1}, "B").add("E6300001", {3, 1, 1}, "C");
    const OperandRef se = container("/SE", {kAusZustand});
    Bereich instanzen1bis4 = dokumentBereich({-2, 1, 1, 1});
    // dokumentBereich uses one vector for both bounds, so the upper one is replaced afterwards.
    // The instance at position 1 now runs from 1 to 4, which gives four states.
    instanzen1bis4.oben = {-2, 4, 1, 1};
    // Dimension 1 is the position after the start layer, the same one that the range varies; it
    // appears as index 0 of a finding.
    const RegelBeschreibung vorhanden = regel("Test_999003", "/SE/Bet/Test_999003")
                                            .bereich(instanzen1bis4)
                                            .wenn(containerVorhandenAusZustand("SE", 1, kKeinSubbereich, se))
                                            .meldung("E6300001", "besucht");
    std::vector<int32_t> instanzen;
    for (const Finding& f : fuehreAusIn(p, vorhanden)) instanzen.push_back(f.indizes[0]);
    EXPECT_EQ(instanzen, (std::vector<int32_t>{2, 3}));

    // A dimension the state does not have is an evaluation error at the first state.
    RegelBeschreibung ausserhalb = vorhanden;
    // The state has four positions, so dimension 9 lies outside it. The rest of the description
    // stays as in the rule above.
    ausserhalb.bedingung = containerVorhandenAusZustand("SE", 9, kKeinSubbereich, se);
    const std::vector<Finding> fehler = fuehreAusIn(p, ausserhalb);
    ASSERT_EQ(fehler.size(), 1u);
    // Instance 1 is not present in the payload, yet the error is reported there: the dimension
    // fails before presence matters, and the walk ends at the first of the four states.
    EXPECT_EQ(fehler[0].indizes, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(fehler[0].text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Container instance dimension outside the state");
}

}  // namespace
}  // namespace oska_q41_2021::engine
