// The submission-header rules run end to end through the validator: each mandatory field missing
// once from a complete header, the code-dependent rules with exact comparisons, the period against
// the tax year, and the texts with their field placeholders expanded.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/luf_vorsatz/HeaderRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::payloadAus;
using test::Wert;

// Two indices address a field directly in the first header, as in "/Vorsatz/StNr". The
// placeholders of the messages end in the same pair, "@1@1".
Wert kopf(const std::string& name, const std::string& t) { return {name, {1, 1}, t}; }
// One level deeper than kopf, for Bescheid and SchluesselRueckuebermittlung; the placeholder of
// Bescheid accordingly ends in "@1@1@1".
Wert rueck(const std::string& name, const std::string& t) { return {name, {1, 1, 1}, t}; }

// A complete header: no header rule reports.
std::vector<Wert> vollstaendig() {
    // The values depend on each other: OrdNrArt "S" needs the StNr, Bescheid "2" permits no
    // retrieval key, and Zeitraum has to match the tax year. They must also pass the formal check,
    // because a rejected value counts as not available and would distort every case built on this
    // header.
    return {kopf("Unterfallart", "77"),  kopf("Vorgang", "01"),          kopf("StNr", "2801012345675"),
            kopf("Zeitraum", "2021"),    kopf("AbsName", "Holzwerk"),    kopf("AbsStr", "Hafenstraße 12"),
            kopf("AbsOrt", "Hamburg"),   kopf("Copyright", "(C) 2021"),  kopf("OrdNrArt", "S"),
            kopf("Bundesfinanzamtsnummer", "2801"), rueck("Bescheid", "2")};
}

// The complete header without the field `ohne`, with the values `dazu` set over it.
std::vector<Wert> kopfMit(const std::string& ohne, const std::vector<Wert>& dazu = {}) {
    // For example, kopfMit("StNr", {kopf("OrdNrArt", "O")}) drops StNr and the old OrdNrArt from
    // the eleven base values and appends the new one, leaving ten.
    std::vector<Wert> w;
    for (const Wert& v : vollstaendig()) {
        // With an empty `ohne` no name matches, so a call such as kopfMit("", ...) only replaces
        // or adds.
        bool ersetzt = v.feld == ohne;
        // The base value of an overridden field is left out, so that the payload does not hold the
        // field twice. The comparison is by name alone and ignores the indices.
        for (const Wert& d : dazu) ersetzt = ersetzt || d.feld == v.feld;
        if (!ersetzt) w.push_back(v);
    }
    w.insert(w.end(), dazu.begin(), dazu.end());
    return w;
}

// Ten mandatory rules come first, then the six that depend on the content of a header. The run in
// KopfFall returns other findings too, and this set filters them out.
const std::set<std::string> kRegeln{
    "Vorsatzdaten_AbsName_Pflichtfeld_oska",
    "Vorsatzdaten_AbsStr_Pflichtfeld_oska",
    "Vorsatzdaten_AbsOrt_Pflichtfeld_oska",
    "Vorsatzdaten_Unterfallart_Pflichtfeld",
    "Vorsatzdaten_Vorgang_Pflichtfeld",
    "Vorsatzdaten_Zeitraum_Pflichtfeld",
    "Vorsatzdaten_Copyright_Pflichtfeld",
    "Vorsatzdaten_OrdNrArt_Pflichtfeld",
    "Bundesfinanzamtsnummer_Pflicht",
    "Rueckuebermittlung_Bescheid_Pflichtfeld",
    "Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr",
    "Vorsatzdaten_OrdNrArt_Steuernummer",
    "Vorsatzdaten_ID_nicht_erlaubt",
    "Vorsatzdaten_IDEhefrau_nicht_erlaubt",
    "Vorsatzdaten_Zeitraum_VZ",
    "Rueckuebermittlung_Bescheid_nicht_gewuenscht",
};

// The flag comes last and has a default, so that only cases with a deliberately rejected value
// need to spell it out.
struct Fall {
    const char* titel;
    std::vector<Wert> werte;
    std::set<std::string> melden;  // the header rules that report
    bool formalerFehler = false;   // the value fails the formal check and is then not available
};

// Lets googletest name a failing case by its title.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

class KopfFall : public ::testing::TestWithParam<Fall> {};

// Takes the findings of the whole run, not just those of the header rules, because the formal
// check reports under a name outside kRegeln and has to be seen here as well.
TEST_P(KopfFall, MeldenGenauDieseRegeln) {
    Payload p = payloadAus(GetParam().werte);
    Lauf lauf;
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    std::set<std::string> gemeldet;
    int anzahl = 0;
    for (const Finding& f : lauf.alle(p)) {
        // Guards the cases themselves: a value rejected by accident is not available to the rules,
        // and an expected silence would then prove nothing.
        if (!GetParam().formalerFehler) {
            EXPECT_NE(f.regel, "formalePruefung") << "fixture value rejected: " << f.feld << " " << f.text;
        }
        // Comes after the formal check, since this filter would drop that finding unseen.
        if (kRegeln.count(f.regelName()) == 0) continue;
        gemeldet.insert(f.regelName());
        // Counts every finding while the set keeps each name once; a difference between the two
        // means that a rule reported twice.
        ++anzahl;
    }
    EXPECT_EQ(gemeldet, GetParam().melden);
    EXPECT_EQ(anzahl, static_cast<int>(gemeldet.size())) << "a rule reported more than once";
}

// Each removal has to bring up its own mandatory rule and no other, so the conditional rules must
// stay silent when the field they read is absent. An empty AbsName differs from a missing one: the
// formal check rejects it, and the mandatory rule does not report on top.
INSTANTIATE_TEST_SUITE_P(
    Pflichtfelder, KopfFall,
    ::testing::Values(Fall{"complete header", vollstaendig(), {}},
                      Fall{"without AbsName", kopfMit("AbsName"), {"Vorsatzdaten_AbsName_Pflichtfeld_oska"}},
                      Fall{"AbsName empty fails the formal check: not available", kopfMit("", {kopf("AbsName", "")}), {}, true},
                      Fall{"without AbsStr", kopfMit("AbsStr"), {"Vorsatzdaten_AbsStr_Pflichtfeld_oska"}},
                      Fall{"without AbsOrt", kopfMit("AbsOrt"), {"Vorsatzdaten_AbsOrt_Pflichtfeld_oska"}},
                      Fall{"without Unterfallart", kopfMit("Unterfallart"), {"Vorsatzdaten_Unterfallart_Pflichtfeld"}},
                      Fall{"without Vorgang", kopfMit("Vorgang"), {"Vorsatzdaten_Vorgang_Pflichtfeld"}},
                      Fall{"without Zeitraum: the period rule stays silent", kopfMit("Zeitraum"),
                           {"Vorsatzdaten_Zeitraum_Pflichtfeld"}},
                      Fall{"without Copyright", kopfMit("Copyright"), {"Vorsatzdaten_Copyright_Pflichtfeld"}},
                      Fall{"without OrdNrArt: neither code rule", kopfMit("OrdNrArt"),
                           {"Vorsatzdaten_OrdNrArt_Pflichtfeld"}},
                      Fall{"without Bundesfinanzamtsnummer", kopfMit("Bundesfinanzamtsnummer"),
                           {"Bundesfinanzamtsnummer_Pflicht"}},
                      Fall{"without Bescheid", kopfMit("Bescheid"), {"Rueckuebermittlung_Bescheid_Pflichtfeld"}}));

// StNr has no mandatory rule of its own; whether it is needed follows from OrdNrArt. "S" without
// it reports, "O" with it reports, "O" without it passes. Lower-case codes fail the formal check,
// so neither code rule fires even where the number is wrong for the upper-case letter. The
// retrieval key conflicts with Bescheid "2" but not with "1".
INSTANTIATE_TEST_SUITE_P(
    Bedingungen, KopfFall,
    ::testing::Values(
        Fall{"OrdNrArt S without tax number", kopfMit("StNr"), {"Vorsatzdaten_OrdNrArt_Steuernummer"}},
        Fall{"OrdNrArt O with a tax number", kopfMit("", {kopf("OrdNrArt", "O")}),
             {"Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr"}},
        Fall{"OrdNrArt O without tax number", kopfMit("StNr", {kopf("OrdNrArt", "O")}), {}},
        Fall{"OrdNrArt s: formally rejected, no code rule", kopfMit("StNr", {kopf("OrdNrArt", "s")}), {}, true},
        Fall{"OrdNrArt o with a tax number: formally rejected", kopfMit("", {kopf("OrdNrArt", "o")}), {}, true},
        Fall{"Bescheid 2 with the retrieval key", kopfMit("", {rueck("SchluesselRueckuebermittlung", "AB12CD34")}),
             {"Rueckuebermittlung_Bescheid_nicht_gewuenscht"}},
        Fall{"Bescheid 1 with the retrieval key",
             kopfMit("", {rueck("Bescheid", "1"), rueck("SchluesselRueckuebermittlung", "AB12CD34")}), {}},
        Fall{"ID given", kopfMit("", {kopf("ID", "86095742719")}), {"Vorsatzdaten_ID_nicht_erlaubt"}},
        Fall{"IDEhefrau given", kopfMit("", {kopf("IDEhefrau", "86095742719")}),
             {"Vorsatzdaten_IDEhefrau_nicht_erlaubt"}},
        Fall{"Zeitraum 2020", kopfMit("", {kopf("Zeitraum", "2020")}), {"Vorsatzdaten_Zeitraum_VZ"}}));

// The period's first four characters against the tax year. A period that the formal check
// rejects (too short, a letter, a leading blank) is not available, and the rule stays silent.
struct Zeitraum {
    const char* wert;
    bool meldet;
    // In the table below this excludes meldet: "202101" begins with 2021 and "202" does not, yet
    // both are rejected formally and the period rule reports neither.
    bool formalAbgelehnt;
};

TEST(KopfZeitraum, FirstFourCharactersAgainstTheTaxYear) {
    for (const Zeitraum& z : {Zeitraum{"2021", false, false}, Zeitraum{"2020", true, false},
                              Zeitraum{"202101", false, true}, Zeitraum{"202", false, true},
                              Zeitraum{"20x1", false, true}, Zeitraum{" 2021", false, true}}) {
        SCOPED_TRACE(z.wert);
        // Holds the period and nothing else, so mandatory rules report as well. That does no harm,
        // since the checks look only for a formal error and for the one named rule.
        Payload p = payloadAus({kopf("Zeitraum", z.wert)});
        EXPECT_EQ(test::hatFormalenFehler(Lauf{}.alle(p)), z.formalAbgelehnt);
        // The second run gets a payload of its own, so its result cannot depend on what the first
        // run did with p.
        Payload q = payloadAus({kopf("Zeitraum", z.wert)});
        // The unsigned literals match the type of size() and avoid a signed comparison.
        EXPECT_EQ(Lauf{}.von(q, {"Vorsatzdaten_Zeitraum_VZ"}).size(), z.meldet ? 1u : 0u);
    }
}

TEST(KopfMeldung, NamesTheFieldOfHeaderOneAndExpandsItsPlaceholders) {
    // Removing StNr while OrdNrArt remains "S" breaks exactly the rule asked for in the next line.
    Payload p = payloadAus(kopfMit("StNr"));
    const std::vector<Finding> f = Lauf{}.von(p, {"Vorsatzdaten_OrdNrArt_Steuernummer"});
    // An ASSERT, because f[0] must exist for the checks that follow.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].regel, "/Vorsatz/Vorsatzdaten_OrdNrArt_Steuernummer");
    // The finding points to the missing StNr, the field to be filled in, and not to OrdNrArt,
    // whose value triggers the rule.
    EXPECT_EQ(f[0].feld, "/Vorsatz/StNr");
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1}));
    // Each placeholder becomes the display text of its field between two "$".
    EXPECT_EQ(f[0].text.find("$OrdNrArt@"), std::string::npos);
    // The unexpanded template contains this phrase and both field names too. It is the check
    // before this one, that "$OrdNrArt@" is gone, which shows that the expansion took place.
    EXPECT_NE(f[0].text.find("Es wurde im Feld $"), std::string::npos);
    EXPECT_NE(f[0].text.find("OrdNrArt"), std::string::npos);
    EXPECT_NE(f[0].text.find("StNr"), std::string::npos);
}

// Uses a payload without any value to tell the two lists apart. The rule for Bescheid reports as
// well, although its field lies one container below the header.
TEST(KopfListen, TheSectionRulesNeedAHeaderTheMandatoryRulesRunAlways) {
    // Without any header: the ten mandatory rules of the document list report, the six of the
    // header's list do not run.
    Payload ohne = payloadAus({});
    std::set<std::string> gemeldet;
    for (const Finding& f : Lauf{}.von(ohne, kRegeln)) gemeldet.insert(f.regelName());
    EXPECT_EQ(gemeldet, (std::set<std::string>{"Vorsatzdaten_AbsName_Pflichtfeld_oska",
        "Vorsatzdaten_AbsStr_Pflichtfeld_oska", "Vorsatzdaten_AbsOrt_Pflichtfeld_oska",
        "Vorsatzdaten_Unterfallart_Pflichtfeld", "Vorsatzdaten_Vorgang_Pflichtfeld",
        "Vorsatzdaten_Zeitraum_Pflichtfeld", "Vorsatzdaten_Copyright_Pflichtfeld",
                                               "Vorsatzdaten_OrdNrArt_Pflichtfeld", "Bundesfinanzamtsnummer_Pflicht",
                                                   "Rueckuebermittlung_Bescheid_Pflichtfeld"}));
    // Hint runs reach none of them.
    Lauf hinweise;
    hinweise.regelart = sorvikrules_52_0::ValidierungsModus::HINWEISE;
    // The same empty payload has just produced ten findings, so the silence here is due to the
    // mode.
    EXPECT_TRUE(hinweise.von(ohne, kRegeln).empty());
}

// The same ID in the first header reports in the case "ID given"; here only the instance differs.
TEST(KopfListen, ASecondHeaderInstanceIsNeverLookedAt) {
    std::vector<Wert> w = vollstaendig();
    // Index 2 on the first level puts the value into a second header, beside the complete first
    // one.
    w.push_back({"ID", {2, 1}, "86095742719"});
    Payload p = payloadAus(w);
    EXPECT_TRUE(Lauf{}.von(p, {"Vorsatzdaten_ID_nicht_erlaubt"}).empty());
}

// The texts as the form words them.
const std::map<std::string, std::string> kMeldungen = {
    {"Vorsatzdaten_AbsName_Pflichtfeld_oska",
     "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_AbsStr_Pflichtfeld_oska",
     "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_AbsOrt_Pflichtfeld_oska",
     "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Unterfallart_Pflichtfeld",
     "Die Unterfallart muss im Feld $Unterfallart@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Vorgang_Pflichtfeld",
     "Der Vorgang muss im Feld $Vorgang@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Zeitraum_Pflichtfeld",
     "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_Copyright_Pflichtfeld",
     "Das Copyright muss im Feld $Copyright@-2@1@1$ angegeben werden."},
    {"Vorsatzdaten_OrdNrArt_Pflichtfeld",
     "Die Art der Ordnungsnummer muss im Feld $OrdNrArt@-2@1@1$ angegeben werden."},
    {"Bundesfinanzamtsnummer_Pflicht",
     "Die Bundesfinanzamtsnummer muss im Feld $Bundesfinanzamtsnummer@-2@1@1$ angegeben "
     "werden."},
    {"Rueckuebermittlung_Bescheid_Pflichtfeld",
     "Im Feld $Bescheid@-2@1@1@1$ ist anzugeben, ob die Bereitstellung der Bescheiddaten zur "
     "elektronischen Abholung gewünscht wird."},
    {"Vorsatzdaten_Zeitraum_VZ",
     "Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr entsprechen."},
    {"Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr",
     "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine "
     "sogenannte Neuaufnahme vorgenommen werden soll, da keine Steuernummer vorhanden ist. Im "
     "Feld $StNr@-2@1@1$ wurde jedoch eine Steuernummer erklärt."},
    {"Vorsatzdaten_OrdNrArt_Steuernummer",
     "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer "
     "vorhandenen Steuernummer abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu "
     "erklären."},
    {"Vorsatzdaten_ID_nicht_erlaubt",
     "Die Angabe einer Identifikationsnummer der steuerpflichtigen Person / Ehemann / Person A "
     "im Feld $ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt "
     "Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung "
     "für beschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2011 erlaubt."},
    {"Vorsatzdaten_IDEhefrau_nicht_erlaubt",
     "Die Angabe einer Identifikationsnummer der Ehefrau / Person B im Feld $IDEhefrau@-2@1@1$ "
     "ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt Steuerpflichtige ab "
     "dem Veranlagungszeitraum 2007 erlaubt."},
    {"Rueckuebermittlung_Bescheid_nicht_gewuenscht",
     "Es wurde im Feld $Bescheid@-2@1@1@1$ angegeben, dass die Bereitstellung des Bescheids "
     "zur elektronischen Abholung nicht gewünscht wird. Daher dürfen auch keine Angaben zum "
     "Schlüssel für die Bescheidabholung und zur Adresse für die Benachrichtigung über zur "
     "Abholung bereitstehende Bescheide gemacht werden."},
};

TEST(KopfMeldung, EveryRuleCarriesItsText) {
    // With equal sizes and every name found below, the table holds exactly the rules of
    // kMeldungen, so a rule added without its text fails here.
    ASSERT_EQ(headerRules().alle().size(), kMeldungen.size());
    for (const auto& [name, text] : kMeldungen) {
        SCOPED_TRACE(name);
        const engine::RegelBeschreibung& r = headerRules().regel(name);
        // Compares the stored template with its placeholders still in place; they are expanded
        // only in the text of a finding.
        EXPECT_EQ(r.meldung, text);
        // rfind with position 0 can match only at the start, so this tests for a prefix. The next
        // check covers the other end, where the path has to close with the rule's name.
        EXPECT_EQ(r.pfad.rfind("/Vorsatz/", 0), 0u);
        EXPECT_EQ(r.pfad.substr(r.pfad.size() - name.size()), name);
    }
}

}  // namespace
}  // namespace oska_q41_2021
