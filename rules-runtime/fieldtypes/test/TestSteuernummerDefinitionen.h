/*
 * Keeps layouts, procedures and negative patterns in maps keyed by the state prefix, fills them
 * once in the constructor and answers the interface's questions by lookup. The returned pointers
 * and references lead into the object's own members, so the fixture must outlive whatever uses
 * them. Its one changing piece of state is the office number noted at each procedure lookup, which
 * tests read back.
 */
#pragma once

// A small stand-in for the host's tax-number definitions: a few states with
// their layouts, check-digit procedures and negative patterns, enough to reach
// every procedure and every refusal of the tax-number and file-reference checks.

#include "rules-runtime/core/interfaces/IDefdatenSteuernummer.h"
#include "rules-runtime/core/interfaces/IFormatierung.h"
#include "rules-runtime/core/interfaces/IPruefziffernverfahrenDefinition.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sorvikrules_52_0::test {

// The three counts leave out the single check digit. In the layouts used here district and
// distinguishing number together have seven digits; with the four-digit office, the 0 and the
// check digit that makes 13.
class TestFormatierung : public IFormatierung {
public:
    // The texts are given in reading order: before the office, after the office, after the
    // district, before the check digit. The fixture leaves the first and last empty, so "/" or a
    // blank appears in two places.
    TestFormatierung(uint32_t fa, uint32_t bezirk, uint32_t unterscheidung, std::string t1, std::string t2,
                     std::string t3, std::string t4)
        : fa_(fa), bezirk_(bezirk), unterscheidung_(unterscheidung), t1_(std::move(t1)), t2_(std::move(t2)),
          t3_(std::move(t3)), t4_(std::move(t4)) {}
    uint32_t getStellenBezirk() const override { return bezirk_; }
    uint32_t getStellenFinanzamt() const override { return fa_; }
    uint32_t getZahl3() const override { return 0; }
    uint32_t getStellenUnterscheidungsnummer() const override { return unterscheidung_; }
    const std::string& getTextVorFinanzamt() const override { return t1_; }
    const std::string& getTextNachFinanzamt() const override { return t2_; }
    const std::string& getTextNachBezirk() const override { return t3_; }
    const std::string& getTextVorPruefziffer() const override { return t4_; }

private:
    uint32_t fa_, bezirk_, unterscheidung_;
    std::string t1_, t2_, t3_, t4_;
};

class TestVerfahren : public IPruefziffernverfahrenDefinition {
public:
    // The addends default to an empty list, since only the 2er-Verfahren entry for state 28 needs
    // them.
    TestVerfahren(std::string name, std::vector<uint32_t> faktoren, std::vector<uint32_t> summanden = {})
        : name_(std::move(name)), faktoren_(std::move(faktoren)), summanden_(std::move(summanden)) {}
    const std::string& getBezeichnung() const override { return name_; }
    const std::vector<uint32_t>& getFaktoren() const override { return faktoren_; }
    const std::vector<uint32_t>& getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<uint32_t> faktoren_, summanden_;
};

// States of the fixture (two-digit prefix of the 13-digit form):
//   91 Bavaria  "11er-Verfahren",               layout FFF/BBB/UUUUP
//   28 Baden-W. "2er-Verfahren" with addends,   layout FF/BBB/UUUUP, negative pattern on district 999
//   11 Berlin   "modifiziertes 11er-Verfahren", layout FF/BBB/UUUUP
//   51 NRW      "11er-Verfahren-NRW",           layout FFF/BBBB/UUUP
//   21 Schleswig-H. "11er-Verfahren",           layout FF BBB UUUUP (blanks)
//   13 a state whose procedure has 11 factors; 14 one with an unknown procedure name;
//   15 one whose negative pattern does not compile. Other prefixes have no layout.
class TestSteuernummerDefinitionen : public IDefdatenSteuernummer {
public:
    TestSteuernummerDefinitionen() {
        // One factor for each of the twelve digits before the check digit. 918101234567 gives
        // 5+32+3+0+2+14+18+20+20+18+14 = 146; 146 mod 11 = 3 and 11 - 3 = 8, the last digit of
        // 9181012345678.
        const std::vector<uint32_t> f11 = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
        formatierungen_.emplace(91, TestFormatierung(3, 3, 4, "", "/", "/", ""));
        formatierungen_.emplace(28, TestFormatierung(2, 3, 4, "", "/", "/", ""));
        formatierungen_.emplace(11, TestFormatierung(2, 3, 4, "", "/", "/", ""));
        formatierungen_.emplace(51, TestFormatierung(3, 4, 3, "", "/", "/", ""));
        formatierungen_.emplace(21, TestFormatierung(2, 3, 4, "", " ", " ", ""));
        // These states get an ordinary layout so that a number passes the layout stage and reaches
        // the faulty procedure or pattern.
        for (uint32_t p : {13u, 14u, 15u}) {
            formatierungen_.emplace(p, TestFormatierung(2, 3, 4, "", "/", "/", ""));
        }
        verfahren_.emplace(91, TestVerfahren("11er-Verfahren", f11));
        verfahren_.emplace(21, TestVerfahren("11er-Verfahren", f11));
        // For 2893081508154 the addends turn the twelve digits into 2 8 9 3 0 7 9 2 6 3 5 8,
        // keeping last digits only. Multiplied by 1 and 2 in turn, with digit sums taken, they add
        // up to 66, and 10 - 6 = 4 is the check digit.
        verfahren_.emplace(28, TestVerfahren("2er-Verfahren", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2},
                                             {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3}));
        verfahren_.emplace(11, TestVerfahren("modifiziertes 11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}));
        verfahren_.emplace(51, TestVerfahren("11er-Verfahren-NRW", {3, 2, 1, 0, 7, 6, 5, 8, 4, 3, 2, 1}));
        // The list is one factor short on purpose; completing it would break the test that expects
        // an exception.
        verfahren_.emplace(13, TestVerfahren("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3}));
        verfahren_.emplace(14, TestVerfahren("12er-Verfahren", f11));
        verfahren_.emplace(15, TestVerfahren("11er-Verfahren", f11));
        // The pattern spans all 13 digits: prefix, two office digits, the fixed 0, district 999
        // and five more.
        negativmuster_[28] = {{"28[0-9]{2}0999[0-9]{5}", "Bezirk 999"}};
        negativmuster_[15] = {{"15([0-9]{11}", "kaputt"}};
    }

    // Returns null for a prefix without a layout, which the verifier has to handle.
    const IFormatierung* getFormatierung(uint32_t landPrefix) const override {
        const auto it = formatierungen_.find(landPrefix);
        return it == formatierungen_.end() ? nullptr : &it->second;
    }
    // Integer division makes 9900 to 9999 unknown, along with 9199. Any other number counts as
    // known, whether or not its state has a layout.
    bool istFinanzamtsnummerBekannt(int32_t finanzamtsnummer) const override {
        return finanzamtsnummer != 9199 && finanzamtsnummer / 100 != 99;
    }
    const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(uint32_t landPrefix, uint32_t finanzamt,
                                                                     int32_t) const override {
        // Noted before the lookup, so it is set even when no procedure is found.
        letzteFinanzamtsnummer = finanzamt;
        const auto it = verfahren_.find(landPrefix);
        return it == verfahren_.end() ? nullptr : &it->second;
    }
    std::string getBundesland(int32_t) const override { return ""; }
    // Unlike the other two lookups this one does not return null: a state without patterns gets
    // the empty member list.
    const NegativmusterListe* getNegativmuster(uint32_t landPrefix) const override {
        const auto it = negativmuster_.find(landPrefix);
        return it == negativmuster_.end() ? &keineMuster_ : &it->second;
    }
    // The comparison is exact, so "by" is refused where "BY" is known.
    bool istBundeslandGueltig(const std::string& kuerzel) const override { return laender_.count(kuerzel) != 0; }
    bool istFinanzamtGueltig(int32_t finanzamtsnummer, int32_t) const override {
        return finanzamtsnummer == 9116;
    }

    // The tax office number handed to the last procedure lookup.
    mutable uint32_t letzteFinanzamtsnummer = 0;

private:
    std::map<uint32_t, TestFormatierung> formatierungen_;
    std::map<uint32_t, TestVerfahren> verfahren_;
    std::map<uint32_t, NegativmusterListe> negativmuster_;
    // Has to be a member, since its address is handed out and must stay valid after the call.
    NegativmusterListe keineMuster_;
    std::set<std::string> laender_ = {"BY", "BW", "BE", "NW", "SH", "BB", "HE", "NI"};
};

} // namespace sorvikrules_52_0::test
