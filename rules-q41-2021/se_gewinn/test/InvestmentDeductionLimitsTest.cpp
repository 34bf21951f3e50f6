// The limits of the investment deduction additions, checked once per statement against the
// kind-of-income entry and the fiscal year of the main form: error unless agriculture, hint for
// agriculture, nothing without an entry; the limit rounded up to whole cents.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/se_gewinn/PartnerProfitRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// Sends small declarations through the validator and checks which limit rule reports, where and
// with what text. A case is turned into a payload by payloadAus, Lauf runs it, and the findings
// are narrowed to the rules under test before they are compared. The parametrised suite varies a
// single row of one partner, while the plain test after it covers several partners and rows and
// the wording. The fixture at the end builds its own payload for the rule on the 2016 total.
struct Abschnitt {
    const char* name;
    const char* kosten;
    const char* hinzurechnung;
};
// `name` becomes part of the expected rule and field paths, so it has to match the section's name
// in the form exactly.
const Abschnitt k2020{"InvestAbzugsbetrag_P7g_VZm1", "E6307506", "E6307507"};
const Abschnitt k2019{"InvestAbzugsbetrag_P7g_VZm2", "E6307406", "E6307407"};
const Abschnitt k2018{"InvestAbzugsbetrag_P7g_VZm3", "E6307306", "E6307307"};
const Abschnitt k2017{"InvestAbzugsbetrag_P7g_VZm4", "E6309603", "E6309604"};
const Abschnitt k2016{"InvestAbzugsbetrag_P7g_VZm5", "E6309609", "E6309610"};

// Findings outside this set are ignored by the limit tests, so a new limit rule has to be added
// here to be noticed. There are two rules for a section, one for agriculture and one for the rest,
// and a third for 2019, whose limit depends on the fiscal year dates.
const std::set<std::string> kAlleGrenzen{"SE_630664", "SE_630712", "SE_630674", "SE_630688", "SE_630713", "SE_630684",
                                         "SE_630714", "SE_630706", "SE_630711", "SE_630716", "SE_630718"};

// Decides which fiscal year fields of the main form are filled: none, start and end, or the start
// alone.
enum class Daten { keine, beide, nurBeginn };

// `partner` goes into the first index and `zeile` into the fifth. An empty amount means that the
// field is left out of the payload, not that it is sent empty.
struct Zeile {
    int32_t partner;
    int32_t zeile;
    std::string kosten;
    std::string hinzurechnung;
};

// `partner` is the number of partners to create, numbered from 1, so it must reach the highest
// partner used in `zeilen`. Otherwise a row would belong to a partner without an entry.
Payload payloadAus(const Abschnitt& a, const std::string& einkunftsart, Daten daten, const std::vector<Zeile>& zeilen,
                   int32_t partner = 1) {
    Payload p;
    for (int32_t i = 1; i <= partner; ++i) p.add("Beteiligter_2", {i, 1}, std::to_string(i));
    if (!einkunftsart.empty()) p.add("E6000603", {1, 1, 1}, einkunftsart);
    // Tests for "not keine" because the start date is needed for both remaining values; the end
    // date follows only for `beide`.
    if (daten != Daten::keine) p.add("E6000302", {1, 1, 1}, "01.07.");
    if (daten == Daten::beide) p.add("E6000303", {1, 1, 1}, "30.06.2021");
    for (const Zeile& z : zeilen) {
        // Costs and addition get the same index vector, which is what makes them one row. Partner
        // 3 with row 4 gives {3, 1, 1, 1, 4, 1}.
        if (!z.kosten.empty()) p.add(a.kosten, {z.partner, 1, 1, 1, z.zeile, 1}, z.kosten);
        if (!z.hinzurechnung.empty()) p.add(a.hinzurechnung, {z.partner, 1, 1, 1, z.zeile, 1}, z.hinzurechnung);
    }
    return p;
}

// One row of input with the expected outcome. The kind of income is a code in which "1" stands for
// agriculture; an empty string leaves the entry out.
struct Fall {
    const char* titel;
    const Abschnitt* abschnitt;
    std::string einkunftsart;
    Daten daten;
    std::string kosten;
    std::string hinzurechnung;
    const char* regel;  // the one rule of the limits that reports, or nullptr for none
};

// Lets the test framework print a failing parameter by its title instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.titel; }

class SeAbzugsgrenze : public ::testing::TestWithParam<Fall> {};

// Checks two things at once: the expected rule reports, and no other rule of the limit set reports
// beside it.
TEST_P(SeAbzugsgrenze, HoechstensEineGrenzregelMeldet) {
    const Fall& fall = GetParam();
    Payload p = payloadAus(*fall.abschnitt, fall.einkunftsart, fall.daten, {{1, 1, fall.kosten, fall.hinzurechnung}});
    Lauf lauf;
    // Has to be set before the run. The agriculture cases in this suite expect findings of the
    // kind "Hinweis" as well as errors from the others.
    lauf.regelart = sorvikrules_52_0::ValidierungsModus::ALLE;
    std::vector<Finding> f;
    for (Finding& x : lauf.alle(p)) {
        // Guards the cases that expect silence: without it, a value refused by the formal check
        // could keep the limit rule from running, and the case would pass for the wrong reason.
        EXPECT_NE(x.regel, "formalePruefung") << "fixture value rejected: " << x.feld << " " << x.text;
        if (kAlleGrenzen.count(x.regelName()) != 0) f.push_back(x);
    }
    if (fall.regel == nullptr) {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty vector.
        EXPECT_TRUE(f.empty()) << f.front().regelName();
        return;
    }
    // ASSERT and not EXPECT, because the lines below read f[0].
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].regelName(), fall.regel);
    // The finding is expected on the costs field, although it is the addition that exceeds the
    // limit.
    const std::string pfad = std::string("/SE/Sonderberechnung/Ermittlung_Gewinn/") + fall.abschnitt->name + "/Einz/";
    EXPECT_EQ(f[0].regel, pfad + fall.regel);
    EXPECT_EQ(f[0].feld, pfad + fall.abschnitt->kosten);
    EXPECT_EQ(f[0].kind, fall.einkunftsart == "1" ? "Hinweis" : "Fehler");
}

// Pairs of cases sit on both sides of a limit: 40 percent of 1000,00 is 400,00, so 400,00 passes
// and 400,01 is reported. For costs of 0,03 the limit is 0,012, rounded up to 0,02, so 0,02 passes
// and 0,03 does not. For 2019 both dates raise the limit to 50 percent, a lone start date silences
// the rules, and agriculture is checked only with both dates.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, SeAbzugsgrenze,
    ::testing::Values(
        Fall{"2018 at 40 percent", &k2018, "2", Daten::keine, "1000,00", "400,00", nullptr},
        Fall{"2018 above 40 percent", &k2018, "2", Daten::keine, "1000,00", "400,01", "SE_630664"},
        Fall{"2018 above, agriculture: hint", &k2018, "1", Daten::keine, "1000,00", "400,01", "SE_630712"},
        Fall{"no kind-of-income entry", &k2018, "", Daten::beide, "1000,00", "999,00", nullptr},
        Fall{"limit 0.012 rounds up to 0.02", &k2018, "2", Daten::keine, "0,03", "0,02", nullptr},
        Fall{"0.03 above the rounded limit", &k2018, "2", Daten::keine, "0,03", "0,03", "SE_630664"},
        Fall{"costs without addition", &k2018, "2", Daten::keine, "1000,00", "", nullptr},
        Fall{"addition without costs", &k2018, "2", Daten::keine, "", "400,00", nullptr},
        Fall{"2020 allows 50 percent", &k2020, "2", Daten::keine, "1000,00", "500,00", nullptr},
        Fall{"2020 above 50 percent", &k2020, "3", Daten::keine, "1000,00", "500,01", "SE_630684"},
        Fall{"2020 agriculture", &k2020, "1", Daten::keine, "1000,00", "500,01", "SE_630714"},
        Fall{"2017 above 40 percent", &k2017, "2", Daten::keine, "100,00", "40,01", "SE_630706"},
        Fall{"2017 agriculture", &k2017, "1", Daten::keine, "100,00", "40,01", "SE_630711"},
        Fall{"2016 above 40 percent", &k2016, "2", Daten::keine, "100,00", "40,01", "SE_630716"},
        Fall{"2016 agriculture", &k2016, "1", Daten::keine, "100,00", "40,01", "SE_630718"},
        Fall{"2019 without dates at 40 percent", &k2019, "2", Daten::keine, "1000,00", "400,01", "SE_630674"},
        Fall{"2019 with dates allows 50 percent", &k2019, "2", Daten::beide, "1000,00", "500,00", nullptr},
        Fall{"2019 with dates above 50 percent", &k2019, "2", Daten::beide, "1000,00", "500,01", "SE_630688"},
        Fall{"2019 with dates, agriculture", &k2019, "1", Daten::beide, "1000,00", "500,01", "SE_630713"},
        Fall{"2019 agriculture without dates", &k2019, "1", Daten::keine, "1000,00", "900,00", nullptr},
        Fall{"2019 with one date only", &k2019, "2", Daten::nurBeginn, "1000,00", "900,00", nullptr}));

// Partner 1 exceeds the limit in row 2 and partner 3 in row 4, where 4,01 stands against 4,00. Row
// 1 of partner 3 lies exactly on the limit and partner 2 has no rows, so two findings remain, in
// partner order.
TEST(SeAbzugsgrenzeLauf, OneRunCoversEveryPartnerAndRow) {
    Payload p = payloadAus(k2018, "2", Daten::keine,
                           {{1, 2, "100,00", "41,00"}, {3, 1, "100,00", "40,00"}, {3, 4, "10,00", "4,01"}}, 3);
    const std::vector<Finding> f = Lauf{}.von(p, kAlleGrenzen);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{1, 1, 1, 1, 2, 1}));
    EXPECT_EQ(f[1].indizes, (std::vector<int32_t>{3, 1, 1, 1, 4, 1}));
    EXPECT_EQ(f[0].text,
              "Der Wert der Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG aus 2018 darf "
              "maximal 40 Prozent der tatsächlichen Anschaffungs-/Herstellungskosten im Wirtschaftsjahr betragen.");

    // 6,00 is above 50 percent of 10,00, and both dates are given, so this brings up the 2019 text
    // for a deviating fiscal year.
    Payload q = payloadAus(k2019, "2", Daten::beide, {{1, 1, "10,00", "6,00"}});
    const std::vector<Finding> g = Lauf{}.von(q, kAlleGrenzen);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].text,
              "Der Wert der Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 Satz 1 EStG aus 2019 darf "
              "bei einem abweichendem Wirtschaftsjahr maximal 50 Prozent der tatsächlichen "
              "Anschaffungs-/Herstellungskosten im Wirtschaftsjahr betragen.");
}

}  // namespace
}  // namespace oska_q41_2021

namespace oska_q41_2021 {
namespace {

// The 2016 total of a partner against the kind of income and the fiscal year of the main form.
struct Fall2016 {
    const char* titel;
    std::string einkunftsart;
    // Day and month without a year, whereas `ende` carries the year. An empty string leaves the
    // date out.
    std::string beginn;
    std::string ende;
    // Whether partner 2 gets a 2016 total. The row of partner 1 is present in either case.
    bool summe;
    int funde;
};

std::ostream& operator<<(std::ostream& os, const Fall2016& f) { return os << f.titel; }

class SeJahr2016 : public ::testing::TestWithParam<Fall2016> {};

// The total belongs to partner 2 and the single row to partner 1. A finding with index 2 in front
// therefore shows that the rule follows the total, and the case without a total shows that a row
// alone does not trigger it.
TEST_P(SeJahr2016, MeldetWieErwartet) {
    const Fall2016& fall = GetParam();
    Payload p;
    p.add("Beteiligter_2", {1, 1}, "1");
    p.add("Beteiligter_2", {2, 1}, "2");
    if (!fall.einkunftsart.empty()) p.add("E6000603", {1, 1, 1}, fall.einkunftsart);
    if (!fall.beginn.empty()) p.add("E6000302", {1, 1, 1}, fall.beginn);
    if (!fall.ende.empty()) p.add("E6000303", {1, 1, 1}, fall.ende);
    if (fall.summe) p.add("E6309607", {2, 1, 1, 1, 1, 1}, "10,00");
    p.add("E6309610", {1, 1, 1, 1, 1, 1}, "10,00");  // rows of partner 1 without a total
    const std::vector<Finding> f = Lauf{}.von(p, {"SE_630719"});
    // Stops the test on a wrong count, so f[0] below exists whenever one finding is expected. The
    // cast avoids comparing signed with unsigned.
    ASSERT_EQ(static_cast<int>(f.size()), fall.funde);
    if (fall.funde == 1) {
        const std::string sum = "/SE/Sonderberechnung/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm5/Sum/";
        EXPECT_EQ(f[0].feld, sum + "E6309607");
        EXPECT_EQ(f[0].regel, sum + "SE_630719");
        EXPECT_EQ(f[0].indizes, (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));
        EXPECT_EQ(f[0].text,
                  "In Zeile 81a wurden Angaben zu Hinzurechnungsbeträgen aus 2016 gemacht. Diese Angaben sind nur bei "
                  "land- und forstwirtschaftlichen Betrieben zulässig, bei denen das Wirtschaftsjahr nicht dem "
                  "Kalenderjahr entspricht.");
    }
}

// Kind "2" is reported even without dates. Agriculture is reported only for 01.01. to 31.12.2021;
// a deviating year, a missing date or an end in 2020 keeps the rule silent, as does a missing kind
// of income.
INSTANTIATE_TEST_SUITE_P(
    Jahr2016, SeJahr2016,
    ::testing::Values(Fall2016{"trade or business", "2", "", "", true, 1},
                      Fall2016{"agriculture, calendar year of the tax year", "1", "01.01.", "31.12.2021", true, 1},
                      Fall2016{"agriculture, deviating fiscal year", "1", "01.07.", "30.06.2021", true, 0},
                      Fall2016{"agriculture, one date only", "1", "01.01.", "", true, 0},
                      Fall2016{"agriculture, no dates", "1", "", "", true, 0},
                      Fall2016{"agriculture, calendar year before the tax year", "1", "01.01.", "31.12.2020", true, 0},
                      Fall2016{"no total", "2", "", "", false, 0}, Fall2016{"no entry", "", "", "", true, 0}));

}  // namespace
}  // namespace oska_q41_2021
