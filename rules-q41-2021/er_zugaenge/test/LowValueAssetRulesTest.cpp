// The low-value asset rules: the sign of the profit-effective amounts in rows and sum, the two
// sums given together and their balance.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// Passed to Lauf::von so that the expected lists hold these four rules alone. The payloads carry
// no partner name, so a run with other rules, such as ER_661010, would bring in findings that have
// nothing to do with low-value assets.
const std::set<std::string> kRegeln = {"ER_669090", "ER_669091", "ER_669092", "ER_669093"};

// Adds one ER instance per number, using the number itself as partner key. The default is the
// single instance 1.
Payload partner(const std::vector<int32_t>& instanzen = {1}) {
    Payload p;
    for (int32_t i : instanzen) p.add("Beteiligter_1", {i, 1}, std::to_string(i));
    return p;
}
// nullopt leaves a sum out of the payload, while "0,00" puts it in as a field with a formal error;
// the cases below depend on that difference. The first index is the ER instance, and the other
// four stay 1.
void summen(Payload& p, std::optional<std::string> zugaenge, std::optional<std::string> minderungen,
            int32_t instanz = 1) {
    if (zugaenge) p.add("E6607635", {instanz, 1, 1, 1, 1}, *zugaenge);
    if (minderungen) p.add("E6607637", {instanz, 1, 1, 1, 1}, *minderungen);
}

// Rule number, field and indices of each finding, in order.
std::vector<std::string> kurz(const std::vector<Finding>& funde) {
    std::vector<std::string> out;
    for (const Finding& f : funde) {
        // Keeps what follows the last slash of the field path. A path without a slash stays whole,
        // because rfind then gives npos and npos + 1 wraps to 0.
        std::string s = f.regelName() + " " + f.feld.substr(f.feld.rfind('/') + 1);
        for (int32_t i : f.indizes) s += " " + std::to_string(i);
        out.push_back(s);
    }
    return out;
}

TEST(ErGeringwertige, SumsMustGoTogetherBeNegativeAndBalance) {
    struct Fall {
        std::optional<std::string> zugaenge, minderungen;
        std::vector<std::string> erwartet;
    };
    // Both start with a blank so that a rule name plus suffix equals what kurz() builds, for
    // example "ER_669092 E6607635 1 1 1 1 1".
    const std::string z = " E6607635 1 1 1 1 1", m = " E6607637 1 1 1 1 1";
    // A lone sum breaks two rules, and both are reported on E6607635 even when that is the absent
    // one. 100,00 with -90,00 leaves 10,00, so the balance rule reports; -50,00 with 50,00
    // balances and only the sign is wrong; 100,01 with -100,00 shows that one cent is already too
    // much.
    const Fall faelle[] = {
        {"100,00", std::nullopt, {"ER_669092" + z, "ER_669093" + z}},
        {std::nullopt, "-100,00", {"ER_669092" + z, "ER_669093" + z}},
        // 0 is a formal error in both sums: the field is not available and takes part in no test.
        {"0,00", std::nullopt, {}},
        {"100,00", "0,00", {}},
        {"100,00", "-100,00", {}},
        {"100,00", "-90,00", {"ER_669093" + z}},
        {"100,00", "100,00", {"ER_669091" + m, "ER_669093" + z}},
        {"-50,00", "50,00", {"ER_669091" + m}},
        {"100,01", "-100,00", {"ER_669093" + z}},
        {std::nullopt, std::nullopt, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zugaenge.value_or("-") + " / " + f.minderungen.value_or("-"));
        Payload p = partner();
        summen(p, f.zugaenge, f.minderungen);
        EXPECT_EQ(kurz(Lauf{}.von(p, kRegeln)), f.erwartet);
    }
}

TEST(ErGeringwertige, EveryRowWithANonNegativeAmountIsReported) {
    Payload p = partner();
    // Rows 1 and 3 are positive and must be reported, while -0,01 in row 5 is just negative enough
    // to pass.
    const std::pair<int32_t, const char*> zeilen[] = {{1, "5,00"}, {2, "-3,00"}, {3, "7,00"}, {4, "0,00"} /* formal error */, {5, "-0,01"}};
    for (const auto& [nr, text] : zeilen) p.add("E6607636", {1, 1, 1, nr, 1}, text);
    p.add("E6607634", {1, 1, 1, 6, 1}, "3,00");  // a row without E6607636
    // The positive 8,00 in E6607637 would break the sign rule of the sum, ER_669091. Only
    // ER_669090 is run here, so this shows that the row rule does not look at the sum.
    summen(p, "-8,00", "8,00");
    const auto funde = Lauf{}.von(p, {"ER_669090"});
    EXPECT_EQ(kurz(funde), (std::vector<std::string>{"ER_669090 E6607636 1 1 1 1 1", "ER_669090 E6607636 1 1 1 3 1"}));
    // Stops the test before funde[0] is read from an empty vector; the EXPECT_EQ above would let
    // it run on.
    ASSERT_FALSE(funde.empty());
    EXPECT_EQ(funde[0].regel, "/ER/Mehrbetrag/Geringwertiges_WG/Einz/ER_669090");
    EXPECT_EQ(funde[0].text, "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG müssen Eintragungen zu "
                             "Einzelbeträgen der gewinnwirksamen Minderungen negativ sein.");
}

TEST(ErGeringwertige, MessagesAndPathsOfTheSumRules) {
    Payload p = partner();
    // One sum without the other yields ER_669092 first and ER_669093 second, which is why two
    // findings are required below although only the first is looked at.
    summen(p, "5,00", std::nullopt);
    auto funde = Lauf{}.von(p, kRegeln);
    ASSERT_EQ(funde.size(), 2u);
    EXPECT_EQ(funde[0].regel, "/ER/Mehrbetrag/Geringwertiges_WG/Sum/ER_669092");
    EXPECT_EQ(funde[0].text, "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG fehlt eine Eintragung "
                             "zu den gewinnneutralen Zugängen oder zu den gewinnwirksamen Minderungen.");

    Payload q = partner();
    // Two positive sums break the sign rule and leave a balance of 200,00, so the findings are
    // ER_669091 and then ER_669093.
    summen(q, "100,00", "100,00");
    funde = Lauf{}.von(q, kRegeln);
    ASSERT_EQ(funde.size(), 2u);
    EXPECT_EQ(funde[0].regel, "/ER/Mehrbetrag/Geringwertiges_WG/Sum/ER_669091");
    EXPECT_EQ(funde[0].text, "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG muss die Eintragung zur "
                             "Summe der gewinnwirksamen Minderungen negativ sein.");
    EXPECT_EQ(funde[1].regel, "/ER/Mehrbetrag/Geringwertiges_WG/Sum/ER_669093");
    EXPECT_EQ(funde[1].text, "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG muss der Saldo aus den "
                             "gewinnneutralen Zugängen und den gewinnwirksamen Minderungen Null ergeben.");
}

TEST(ErGeringwertige, PartnersAreIndependent) {
    Payload p = partner({1, 2});
    // Partner 1 balances to zero and partner 2 is left with 10,00. If sums were mixed across
    // partners, the finding could not carry index 2 alone.
    summen(p, "100,00", "-100,00");
    summen(p, "100,00", "-90,00", 2);
    EXPECT_EQ(kurz(Lauf{}.von(p, kRegeln)), (std::vector<std::string>{"ER_669093 E6607635 2 1 1 1 1"}));
}

}  // namespace
}  // namespace oska_q41_2021
