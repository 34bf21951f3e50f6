#pragma once
// Compares the findings of a run with the expected ones field by field, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"

namespace oska_q41_2021::test {

inline void expectFunde(const std::vector<Finding>& ist, const std::vector<Finding>& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE("finding " + std::to_string(i));
        EXPECT_EQ(ist[i].kind, soll[i].kind);
        EXPECT_EQ(ist[i].regel, soll[i].regel);
        EXPECT_EQ(ist[i].regelNummer, soll[i].regelNummer);
        EXPECT_EQ(ist[i].feld, soll[i].feld);
        EXPECT_EQ(ist[i].indizes, soll[i].indizes);
        EXPECT_EQ(ist[i].text, soll[i].text);
    }
}

}  // namespace oska_q41_2021::test
