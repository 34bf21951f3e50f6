// The closing rules of the per-partner supplementary statement: the two grand totals against their
// class totals, the effect on profit, the taxable profit and the correction pairs, per partner.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// Checks the closing arithmetic of the statement by running this whole set of rules on small
// payloads and comparing rule names, fields, indices and text. A helper picks the index depth for
// each field, and another writes the same values for every requested partner. Because the case
// table runs the full set each time, a case must also satisfy the rules it is not about, or their
// findings appear too.
const std::set<std::string> kNummern = {"ER_669500", "ER_669603", "ER_669604", "ER_669550", "ER_669606", "ER_669607",
    "ER_669555",
                                        "ER_669608", "ER_669609", "ER_669600", "ER_669601", "ER_669605", "ER_669610",
                                            "ER_669611"};

struct Wert {
    const char* feld;
    const char* text;
};

// Where each field lives below the partner instance.
std::vector<int32_t> indizes(const std::string& feld, int32_t partner) {
    // These two must be tested before the prefix below, which they also match. Their container is
    // one level deeper, so they need a fourth index; E6600830, for example, takes three.
    if (feld == "E6600810" || feld == "E6600820") return {partner, 1, 1, 1};
    if (feld.rfind("E66008", 0) == 0) return {partner, 1, 1};
    return {partner, 1, 1, 1, 1};  // a class total
}

// Partner keys go in first, then the full value list once per partner, so two partners hold
// identical amounts and differ only in their first index.
Payload payload(const std::vector<Wert>& werte, const std::vector<int32_t>& partner = {1}) {
    Payload p;
    for (int32_t i : partner) p.add("Beteiligter_1", {i, 1}, std::to_string(i));
    for (int32_t i : partner)
        for (const Wert& w : werte) p.add(w.feld, indizes(w.feld, i), w.text);
    return p;
}

struct Fall {
    const char* name;
    std::vector<Wert> werte;
    // Compared as a sequence, so order counts and an empty list means that no rule may fire.
    std::vector<std::string> nummern;  // findings of partner 1, in rule order
};

TEST(ErAbschluss, EachResultAgainstItsParts) {
    // Follow-up values are chosen to isolate one error. In the one-cent case the classes give
    // 15,00 against 15,01, while effect and taxable profit repeat 15,01 so that only ER_669500
    // fires. In the negative case 2,00 - 5,00 = -3,00, so a declared 3,00 breaks ER_669555 only.
    // For the taxable profit, 4,00 + 5,00 = 9,00 agrees although 100,00 and 200,00 are also
    // present.
    const Fall faelle[] = {
        {"increase classes, no grand total", {{"E6607017", "10,00"}, {"E6607637", "5,00"}}, {"ER_669603"}},
        {"increase grand total alone", {{"E6600810", "10,00"}}, {"ER_669604", "ER_669608"}},
        {"increase grand total one cent off",
         {{"E6600810", "15,01"}, {"E6607017", "10,00"}, {"E6607737", "5,00"}, {"E6600830", "15,01"}, {"E6600889", "15,01"}},
         {"ER_669500"}},
        {"signed class totals add up",
         {{"E6600810", "5,00"}, {"E6607017", "10,00"}, {"E6607737", "-5,00"}, {"E6600830", "5,00"}, {"E6600889", "5,00"}},
         {}},
        {"decrease classes, no grand total", {{"E6607745", "3,00"}}, {"ER_669606"}},
        {"decrease grand total alone", {{"E6600820", "3,00"}}, {"ER_669607", "ER_669608"}},
        {"decrease grand total off",
         {{"E6600820", "4,00"}, {"E6607025", "1,00"}, {"E6607521", "2,00"}, {"E6600830", "-4,00"}, {"E6600889", "-4,00"}},
         {"ER_669550"}},
        {"effect equals increases minus an empty decrease",
         {{"E6600810", "7,00"}, {"E6607017", "7,00"}, {"E6600830", "7,00"}, {"E6600889", "7,00"}},
         {}},
        {"negative effect with its sign",
         {{"E6600810", "2,00"}, {"E6607017", "2,00"}, {"E6600820", "5,00"}, {"E6607025", "5,00"},
          {"E6600830", "3,00"}, {"E6600889", "3,00"}},
         {"ER_669555"}},
        {"effect without grand totals", {{"E6600830", "1,00"}}, {"ER_669609", "ER_669610"}},
        {"taxable profit from corrections alone; total amounts ignored",
         {{"E6600889", "9,00"}, {"E6600864", "4,00"}, {"E6600862", "5,00"}, {"E6600863", "100,00"},
          {"E6600861", "200,00"}},
         {}},
        {"taxable profit off",
         {{"E6600889", "8,00"}, {"E6600864", "4,00"}, {"E6600862", "5,00"}, {"E6600863", "1,00"},
          {"E6600861", "1,00"}},
         {"ER_669605"}},
        {"taxable profit alone", {{"E6600889", "8,00"}}, {"ER_669611"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Payload p = payload(f.werte);
        std::vector<std::string> ist;
        for (const Finding& x : Lauf{}.von(p, kNummern)) ist.push_back(x.regelName());
        EXPECT_EQ(ist, f.nummern);
    }
}

// Either half given alone must fire the rule, and the finding stays on the total amount even when
// that is the half supplied.
TEST(ErAbschluss, CorrectionPairsReportTheirTotalAmount) {
    struct Paar {
        const char* gesamt;
        const char* korrektur;
        const char* nummer;
    };
    for (const Paar& pr : {Paar{"E6600861", "E6600862", "ER_669600"}, Paar{"E6600863", "E6600864", "ER_669601"}}) {
        SCOPED_TRACE(pr.nummer);
        for (const char* gegeben : {pr.gesamt, pr.korrektur}) {
            Payload p = payload({{gegeben, "1,00"}});
            const std::vector<Finding> ist = Lauf{}.von(p, {pr.nummer});
            ASSERT_EQ(ist.size(), 1u);
            EXPECT_EQ(ist[0].feld, std::string("/ER/Stpfl_GuV/") + pr.gesamt);
            EXPECT_EQ(ist[0].regel, std::string("/ER/Stpfl_GuV/") + pr.nummer);
            EXPECT_EQ(ist[0].indizes, (std::vector<int32_t>{1, 1, 1}));
        }
        // With both halves present the rule is silent; it tests presence, not whether the amounts
        // relate.
        Payload beide = payload({{pr.gesamt, "1,00"}, {pr.korrektur, "1,00"}});
        EXPECT_TRUE(Lauf{}.von(beide, {pr.nummer}).empty());
    }
}

// The message does not name the partner, so the first index, i + 1, is what tells the two findings
// apart. The remaining indices address the grand total, which is reported although only a class
// total was entered.
TEST(ErAbschluss, FindingsNameTheFieldOfEachPartner) {
    Payload p = payload({{"E6607025", "3,00"}}, {1, 2});
    const std::vector<Finding> ist = Lauf{}.von(p, {"ER_669606"});
    ASSERT_EQ(ist.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ist[i].feld, "/ER/Minderbetraege/GesamtSum/E6600820");
        EXPECT_EQ(ist[i].regel, "/ER/Minderbetraege/GesamtSum/ER_669606");
        EXPECT_EQ(ist[i].indizes, (std::vector<int32_t>{i + 1, 1, 1, 1}));
        EXPECT_EQ(ist[i].text,
                  "Es wurden gewinnwirksame Erhöhungen und Minderungen der Minderbeträge in den Zeilen 21 bis 33 "
                  "eingegeben, die Gesamtsumme in Zeile 34 jedoch nicht.");
    }
}

}  // namespace
}  // namespace oska_q41_2021
