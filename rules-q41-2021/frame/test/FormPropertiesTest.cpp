/*
 * Checks the property lookup from outside: each supported key with its value and exact type, then
 * a few near misses that must be refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rules-q41-2021/frame/meta/FormProperties.h"

namespace oska_q41_2021 {
namespace {

// boost::any_cast to a value throws when the stored type differs, so each cast tests the type as
// well as the content.
TEST(FormProperties, AnswersTheNineKeysWithTheirTypes) {
    const std::pair<const char*, const char*> texts[] = {
        {"Datenart", "Q41"}, {"AppVersion", "2021"}, {"Version", "17.0"},
        {"Anwendung", "oska"}, {"BranchUrsprung", ""}, {"VZ", "2021"}};
    for (const auto& [key, value] : texts) {
        const boost::any answer = getProperty(key);
        // An empty text is still a stored value: "BranchUrsprung" must give a filled any that
        // holds "".
        ASSERT_FALSE(answer.empty()) << key;
        EXPECT_EQ(boost::any_cast<std::string>(answer), value) << key;
    }
    EXPECT_EQ(boost::any_cast<char>(getProperty("Dezimaltrenner")), ',');
    EXPECT_TRUE(boost::any_cast<bool>(getProperty("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(getProperty("W58DV")));
}

TEST(FormProperties, OtherKeysAreRefused) {
    // Near misses on purpose: wrong case, empty, an unrelated name, a trailing blank and an extra
    // character.
    for (const char* key : {"datenart", "", "MetaFeld", "VZ ", "Dezimaltrenner2"}) {
        try {
            getProperty(key);
            // ADD_FAILURE does not throw, so the loop goes on to the remaining keys.
            ADD_FAILURE() << "no exception for '" << key << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
        }
    }
}

}  // namespace
}  // namespace oska_q41_2021
