// The value-set tests for rule bodies, against the values of a real run's data context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules-q41-2021/frame/ValueSetTests.h"
#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-q41-2021/frame/test/FrameTestSupport.h"
#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"

namespace oska_q41_2021 {
namespace {

using sorvikrules_52_0::ERFUELLT;
using sorvikrules_52_0::NICHT_ERFUELLT;
using sorvikrules_52_0::ValidType;

// Builds the spec in the shape the run below needs: start -2 and three indices of 1, matching the
// state {-2, 1, 1, 1}. The second name is set when one is passed; otherwise the builder keeps its
// own default.
sorvikrules_52_0::OperandSpec generalDataField(const std::string& name, const std::string& zweitname = "") {
    sorvikrules_52_0::OperandSpecBuilder b;
    b.setName(name).setFlag(true).setStart(-2).addIndex(1).addIndex(1).addIndex(1);
    if (!zweitname.empty()) b.setZweitname(zweitname);
    return b.build();
}

TEST(ValueSetTests, MakeStringSetHoldsUnflaggedTexts) {
    const auto menge = makeStringSet("KOE", "PG");
    ASSERT_EQ(menge.size(), 2u);
    for (const auto& element : menge) {
        EXPECT_FALSE(element.istLeer());
        EXPECT_FALSE(element.istNichtVerfuegbar());
    }
    // The same text given twice collapses into one element, so the size counts distinct texts, not
    // arguments.
    EXPECT_EQ(makeStringSet("1", "1").size(), 1u);
}

// The tests need a live controller, so they run inside the hook during checkAll, and their
// outcomes go into a vector that outlives it. E6000019 is not in the payload and serves as the
// empty field: in and not-in both yield NICHT_ERFUELLT for it, so one is not the negation of the
// other.
TEST(ValueSetTests, AgainstTheValuesOfARun) {
    test::Payload payload;
    payload.add("E6000604", {1, 1, 1}, "1")
        .add("E6000603", {1, 1, 1}, "3")
        .add("E6000602", {1, 1, 1}, "230")
        .add("E6000016", {1, 1, 1}, "koe");
    struct Result {
        const char* label;
        ValidType got;
        ValidType expected;
    };
    std::vector<Result> results;
    test::RecordingHook hook;
    hook.action = [&](std::string_view name, sorvikrules_52_0::MainValidatorController& c, const IndexVector&) {
        if (name != "Zaru_600044") return;
        // E6000602 holds "230", yet through the second name Rechtsformgruppe it compares as "PG".
        const sorvikrules_52_0::IterationState state({-2, 1, 1, 1}, "");
        results = {
            {"'1' in {1}", isValueInSet(c, state, generalDataField("E6000604"), "1"), ERFUELLT},
            {"'1' not in {1}", isValueNotInSet(c, state, generalDataField("E6000604"), "1"), NICHT_ERFUELLT},
            {"'3' not in {1,2}", isValueNotInSet(c, state, generalDataField("E6000603"), "1", "2"), ERFUELLT},
            {"'3' in {1}", isValueInSet(c, state, generalDataField("E6000603"), "1"), NICHT_ERFUELLT},
            {"empty in {1}", isValueInSet(c, state, generalDataField("E6000019"), "1"), NICHT_ERFUELLT},
            {"empty not in {1}", isValueNotInSet(c, state, generalDataField("E6000019"), "1"), NICHT_ERFUELLT},
            {"PG in {KOE,PG}", isValueInSet(c, state, generalDataField("E6000602", "Rechtsformgruppe"), "KOE", "PG"),
             ERFUELLT},
            {"PG in {PG,KOE}", isValueInSet(c, state, generalDataField("E6000602", "Rechtsformgruppe"), "PG", "KOE"),
             ERFUELLT},
            {"PG in {KOE}", isValueInSet(c, state, generalDataField("E6000602", "Rechtsformgruppe"), "KOE"),
             NICHT_ERFUELLT},
            {"koe in {KOE}", isValueInSet(c, state, generalDataField("E6000016"), "KOE"), NICHT_ERFUELLT},
        };
    };
    test::RecordingErgebnis ergebnis;
    test::RecordingLogger logger;
    YUValidator_oska_q41_2021().checkAll(&payload.daten, {}, &ergebnis, test::runSettings(0), &logger);
    // Without this check, a run in which the hook does not reach Zaru_600044 would compare nothing
    // and still pass. The hook assigns the vector instead of appending, so repeated calls leave
    // the count at ten.
    ASSERT_EQ(results.size(), 10u);
    for (const Result& r : results) EXPECT_EQ(r.got, r.expected) << r.label;
}

}  // namespace
}  // namespace oska_q41_2021
