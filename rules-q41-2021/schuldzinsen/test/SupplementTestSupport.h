#pragma once
// Payloads of the interest-supplement tests written as field values, and the case table that runs
// each case through the validator and counts the findings of one rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"

namespace oska_q41_2021::schuldzinsen::test {

using oska_q41_2021::test::Finding;
using oska_q41_2021::test::Lauf;
using oska_q41_2021::test::Payload;
using oska_q41_2021::test::payloadAus;
using oska_q41_2021::test::Wert;

// A single field: index 1 at every element of its path.
inline Wert w(const std::string& id, const std::string& text) { return oska_q41_2021::test::amPfad(id, text); }

// A field of a row list: the row at the element "Einz".
inline Wert zeile(const std::string& id, int32_t nummer, const std::string& text) {
    return oska_q41_2021::test::amPfad(id, text, nummer);
}

// "1,001" has three decimal places and fails the formal check of every amount field: the field is
// then not available to the rules.
inline const char* const kUngueltig = "1,001";

struct Fall {
    const char* titel;
    std::string regel;  // rule number
    std::vector<Wert> werte;
    bool meldet;
    bool formalerFehler = false;  // the payload breaks a formal check on purpose
};

inline std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.regel << ": " << f.titel; }

// Each case: whether its rule reports exactly once (or not at all) in an error run.
class SzRegelFall : public ::testing::TestWithParam<Fall> {};

inline void expectFund(const Finding& ist, const std::string& regelpfad, const std::string& feld,
                       const std::vector<int32_t>& indizes, const std::string& text) {
    EXPECT_EQ(ist.kind, "Fehler");
    EXPECT_EQ(ist.regel, regelpfad);
    EXPECT_EQ(ist.regelNummer, regelpfad.substr(regelpfad.size() - 6));
    EXPECT_EQ(ist.feld, feld);
    EXPECT_EQ(ist.indizes, indizes);
    EXPECT_EQ(ist.text, text);
}

}  // namespace oska_q41_2021::schuldzinsen::test
