// Runs of the form validator with every rule body still empty: the call sequence per rule kind
// (through the test hook and through the trace timing lines), the section iteration and the
// handling of exceptions that leave a body.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/frame/RuleEvaluation.h"
#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-q41-2021/frame/test/FrameTestSupport.h"
#include "rules-runtime/core/interfaces/IApplikationsBed.h"
#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/api/MainValidatorController.h"

namespace oska_q41_2021 {
namespace {

using test::Payload;
using test::RecordingErgebnis;
using test::RecordingHook;
using test::RecordingLogger;
using test::RuleCall;

// Drives checkAll() with recorded input and compares the rule calls it makes against expected
// segments, a segment being a run of consecutive calls with the same index. expectedSegments()
// builds the list for a rule kind, and expectSegments() checks a recorded sequence against it by
// length, first and last name and index. The calls come from a RecordingHook or, through
// callsFromTiming(), from the trace log. The failure tests set the hook's action, which acts in
// place of a rule body and can throw or call the controller.
struct Segment {
    int32_t index;
    std::size_t count;
    const char* first;
    const char* last;
};

// Expected at the start of every run, even without any section and for a rule kind that is then
// refused.
const Segment kPartnerKeys{0, 9, "vk_vkBeteiligter_req_2", "vk_vkBeteiligter_solo_1"};

// The segments for a payload with partners 1 and 3: per-partner sections appear once with index 1
// and once with index 3. With hints the first segment grows from 305 to 312 calls, by the same 7
// that rule kind 1 runs on its own for that section.
std::vector<Segment> sectionSegments(bool withHints) {
    return {{1, withHints ? 312u : 305u, "Zaru_600022", withHints ? "Zaru_600714" : "Zaru_600903"},
            {1, 290, "Zaru_607700", "Zaru_608082"},
            {1, 52, "Zaru_606659", "Zaru_606475"},
            {1, 259, "SE_630301", "SE_630990"},
            {3, 259, "SE_630301", "SE_630990"},
            {1, 290, "AVSE_657700", "AVSE_658082"},
            {3, 290, "AVSE_657700", "AVSE_658082"},
            {1, 205, "ER_669001", "ER_669611"},
            {3, 205, "ER_669001", "ER_669611"},
            {1, 34, "Regel_670050", "Regel_670116"},
            {1, 6, "Vorsatzdaten_Zeitraum_VZ", "Rueckuebermittlung_Bescheid_nicht_gewuenscht"}};
}

// Kinds 0 and 3 run the document list and all sections, kind 1 only two short lists of 7. Kind 2
// adds nothing, so its run consists of the 9 partner key checks. For kind 0 the total is 9 + 129 +
// 2195 = 2333 calls.
std::vector<Segment> expectedSegments(int32_t regelart) {
    std::vector<Segment> s{kPartnerKeys};
    if (regelart == 0 || regelart == 3) {
        // Kind 3 has the 129 document calls of kind 0 plus the 7 of kind 1, hence 136, and ends on
        // the same rule as kind 1.
        s.push_back(regelart == 0 ? Segment{0, 129, "Zaru_600044", "Rueckuebermittlung_Bescheid_Pflichtfeld"}
                                  : Segment{0, 136, "Zaru_600044", "SE_630714"});
        for (const Segment& sec : sectionSegments(regelart == 3)) s.push_back(sec);
    } else if (regelart == 1) {
        s.push_back({0, 7, "Zaru_600576", "SE_630714"});
        s.push_back({1, 7, "Zaru_600250", "Zaru_600714"});
    }
    return s;
}

// Checks only the ends of a segment by name, so two rules swapped in its middle go unnoticed. Each
// count must be at least 1, because the last call is read at pos + count - 1.
void expectSegments(const std::vector<RuleCall>& calls, const std::vector<Segment>& segments) {
    std::size_t pos = 0, total = 0;
    for (const Segment& s : segments) total += s.count;
    // Has to come before the loop: once the totals agree, every calls[pos] below stays in range. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(calls.size(), total);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& s = segments[k];
        SCOPED_TRACE("segment " + std::to_string(k) + " starting " + s.first);
        EXPECT_EQ(calls[pos].name, s.first);
        EXPECT_EQ(calls[pos + s.count - 1].name, s.last);
        for (std::size_t i = pos; i < pos + s.count; ++i) ASSERT_EQ(calls[i].index, s.index) << calls[i].name;
        pos += s.count;
    }
}

// The rule calls as the trace timing lines show them: "<key>[(<index>)]: <n> microsec".
std::vector<RuleCall> callsFromTiming(const RecordingLogger& logger) {
    // Group 1 is the rule name without the "mvk_" prefix, group 2 the optional index.
    // "mvk_SE_630301(3): 12 microsec" gives SE_630301 and 3.
    static const std::regex line(R"(^mvk_([A-Za-z0-9_]+?)(?:\((-?\d+)\))?: \d+ microsec$)");
    std::vector<RuleCall> calls;
    for (const std::string& text : logger.linesAt("trace")) {
        std::smatch m;
        // A line without an index stands for index 1. Trace lines of another form are skipped.
        if (std::regex_match(text, m, line)) calls.push_back({m[1], m[2].matched ? std::stoi(m[2]) : 1});
    }
    return calls;
}

// Holds one validator and one result recorder per test; payload, logger and hook belong to the
// single run.
class RuleRunTest : public ::testing::Test {
protected:
    // Passes no application conditions; a test that needs some calls checkAll() itself.
    void run(int32_t regelart, Payload& payload, RecordingLogger& logger) {
        validator.checkAll(&payload.daten, {}, &ergebnis, test::runSettings(regelart), &logger);
    }

    YUValidator_oska_q41_2021 validator;
    RecordingErgebnis ergebnis;
};

// All four kinds run on the same validator, so a run must leave nothing behind that changes the
// next one's sequence. Hook and logger are new in each pass, as their records would otherwise add
// up.
TEST_F(RuleRunTest, GoldenCallSequencePerRuleKind) {
    for (int32_t regelart : {0, 1, 2, 3}) {
        SCOPED_TRACE("rule kind " + std::to_string(regelart));
        Payload payload = test::allSectionsWithPartners1And3();
        RecordingLogger logger(true);
        // Not handed to run(): the hook only has to exist before the run starts.
        RecordingHook hook;
        run(regelart, payload, logger);
        expectSegments(hook.calls, expectedSegments(regelart));
        expectSegments(callsFromTiming(logger), expectedSegments(regelart));
    }
}

// callsFromTiming() relies on this format when it reads a missing index as 1.
TEST_F(RuleRunTest, TimingLinesShowTheIndexExceptForOne) {
    Payload payload = test::allSectionsWithPartners1And3();
    RecordingLogger logger(true);
    run(0, payload, logger);
    const auto trace = logger.linesAt("trace");
    auto has = [&](const std::string& prefix) {
        for (const auto& t : trace)
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("mvk_vk_vkBeteiligter_req_2(0): "));
    EXPECT_TRUE(has("mvk_Zaru_600044(0): "));
    EXPECT_TRUE(has("mvk_Zaru_600022: "));
    EXPECT_TRUE(has("mvk_SE_630301(3): "));
    EXPECT_FALSE(has("mvk_Zaru_600022(1)"));
}

// An empty payload still yields 9 + 129 calls, all with index 0.
TEST_F(RuleRunTest, WithoutAnySectionOnlyPartnerKeysAndDocumentListRun) {
    Payload empty;
    RecordingLogger logger;
    RecordingHook hook;
    run(0, empty, logger);
    expectSegments(hook.calls, {kPartnerKeys, {0, 129, "Zaru_600044", "Rueckuebermittlung_Bescheid_Pflichtfeld"}});
}

// The main form occurs as instances 1 and 2, the partner as 2 and 100000. Only instance 1 and
// partner 2 get their section rules; each of the other two must leave a formal finding.
TEST_F(RuleRunTest, InstancesAboveTheCapAreSkippedAndReportedFormally) {
    Payload payload;
    payload.add("E6000016", {1, 1, 1}, "erste").add("E6000016", {2, 1, 1}, "zweite");
    payload.add("Beteiligter_2", {2, 1}, "2").add("Beteiligter_2", {100000, 1}, "100000");
    RecordingLogger logger;
    RecordingHook hook;
    run(0, payload, logger);
    std::vector<RuleCall> sectionCalls;
    // Drops the partner key checks and the document list, which run with index 0.
    for (const RuleCall& c : hook.calls)
        if (c.index > 0) sectionCalls.push_back(c);
    // ZARU once with {1}, SE once with {2}; the second main form and partner 100000 are not visited.
    expectSegments(sectionCalls, {{1, 305, "Zaru_600022", "Zaru_600903"}, {2, 259, "SE_630301", "SE_630990"}});

    bool secondMainForm = false, partner100000 = false;
    for (const test::Finding& f : ergebnis.findings) {
        if (f.regel != "formalePruefung" || f.regelNummer != "zuGrosseLfdNummer") continue;
        // The flags are collected with |= because the order of the findings does not matter. The
        // first index tells which instance was reported.
        secondMainForm |= f.feld == "E6000016" && f.indizes.front() == 2;
        partner100000 |= f.feld == "Beteiligter_2" && f.indizes.front() == 100000;
    }
    EXPECT_TRUE(secondMainForm);
    EXPECT_TRUE(partner100000);
}

// Instance 2 does not move up into the place of the missing instance 1: no call with an index
// above 0 is expected.
TEST_F(RuleRunTest, AMainFormWithoutInstanceOneRunsNoMainFormRule) {
    Payload payload;
    payload.add("E6000016", {2, 1, 1}, "nur die zweite");
    RecordingLogger logger;
    RecordingHook hook;
    run(0, payload, logger);
    expectSegments(hook.calls, {kPartnerKeys, {0, 129, "Zaru_600044", "Rueckuebermittlung_Bescheid_Pflichtfeld"}});
}

// walkGuarded() turns the runtime_error into a finding, so nothing reaches checkAll(): the error
// log stays empty and the call sequence is complete.
TEST_F(RuleRunTest, RuntimeErrorInABodyBecomesOneFindingAndTheRunGoesOn) {
    Payload payload = test::allSectionsWithPartners1And3();
    RecordingLogger logger;
    RecordingHook hook;
    hook.action = [](std::string_view name, sorvikrules_52_0::MainValidatorController& controller,
                     const IndexVector&) {
        if (name != "Zaru_600044") return;
        // The path set here is the one the finding must carry as its rule.
        controller.setAktuelleRegel("/ZARU/Allg/Zaru_600044", 0, false);
        // Start and end are the same, and one finding is expected for this range.
        const sorvikrules_52_0::IterationRange bereich({-2, 1, 1, 1}, {-2, 1, 1, 1});
        walkGuarded(controller, bereich, "E6000016", "600044", [] { throw std::runtime_error("Wert unlesbar"); });
    };
    run(0, payload, logger);
    int evaluationErrors = 0;
    for (const test::Finding& f : ergebnis.findings) {
        if (f.regelNummer != "600044") continue;
        ++evaluationErrors;
        EXPECT_EQ(f.kind, "Fehler");
        EXPECT_EQ(f.regel, "/ZARU/Allg/Zaru_600044");
        EXPECT_EQ(f.text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Wert unlesbar");
    }
    EXPECT_EQ(evaluationErrors, 1);
    expectSegments(hook.calls, expectedSegments(0));  // every later rule still ran
    EXPECT_TRUE(logger.linesAt("error").empty());
}

// The exception is thrown outside walkGuarded(), so it passes through to checkAll(), which logs it
// and throws it on with its type kept.
TEST_F(RuleRunTest, OtherExceptionFromABodyEndsTheRunAndIsLoggedAndRethrown) {
    Payload payload = test::allSectionsWithPartners1And3();
    RecordingLogger logger(true);
    RecordingHook hook;
    hook.action = [](std::string_view name, sorvikrules_52_0::MainValidatorController&, const IndexVector&) {
        if (name == "Zaru_600013") throw std::invalid_argument("kaputt");
    };
    EXPECT_THROW(run(0, payload, logger), std::invalid_argument);
    ASSERT_FALSE(hook.calls.empty());
    EXPECT_EQ(hook.calls.back().name, "Zaru_600013");  // nothing after it
    // 9 partner key checks, 129 document rules and the first 5 of the main form; the hook has
    // already recorded the fifth when it throws.
    EXPECT_EQ(hook.calls.size(), 9u + 129u + 5u);
    const auto timing = callsFromTiming(logger);
    ASSERT_FALSE(timing.empty());
    EXPECT_EQ(timing.back().name, "Zaru_600026");  // the failing rule has no timing end
    EXPECT_EQ(logger.linesAt("error"),
              std::vector<std::string>{"Unerwarteter Fehler in Validator_oska_q41_2021::checkAll(): kaputt"});
}

// The payload can stay empty, since the partner key checks call the hook without any section and
// the very first call throws.
TEST_F(RuleRunTest, FailureWithErrorLoggingOffIsStillRethrown) {
    Payload payload;
    RecordingLogger logger(false, false);
    RecordingHook hook;
    hook.action = [](std::string_view, sorvikrules_52_0::MainValidatorController&, const IndexVector&) { throw 42; };
    EXPECT_THROW(run(0, payload, logger), int);
    EXPECT_TRUE(logger.linesAt("error").empty());
}

// An int carries no what(), so the log line has a fixed text without a reason.
TEST_F(RuleRunTest, UnknownExceptionIsLoggedAsSuch) {
    Payload payload;
    RecordingLogger logger;
    RecordingHook hook;
    hook.action = [](std::string_view, sorvikrules_52_0::MainValidatorController&, const IndexVector&) { throw 42; };
    EXPECT_THROW(run(0, payload, logger), int);
    EXPECT_EQ(logger.linesAt("error"),
              std::vector<std::string>{"Unbekannte exception in Validator_oska_q41_2021::checkAll()."});
}

// Answers every question with true and notes the name of the identifier asked about.
class RecordingCondition : public sorvikrules_52_0::IApplikationsBed {
public:
    bool pruefe(const sorvikrules_52_0::IDaten*, const sorvikrules_52_0::IIdentifier& identifier,
                std::set<const sorvikrules_52_0::IIdentifier*>&, const std::set<const sorvikrules_52_0::IIdentifier*>&,
                sorvikrules_52_0::ILogger*) const override {
        asked.push_back(identifier.getName());
        return true;
    }
    // Mutable because pruefe() is const in the interface and still has to record.
    mutable std::vector<std::string> asked;
};

TEST_F(RuleRunTest, TheConditionsReachTheRulesUnchanged) {
    RecordingCondition condition;
    const sorvikrules_52_0::ApplikationsBedingungen bedingungen{{"Bedingung_Test", &condition}};
    Payload payload;
    RecordingLogger logger;
    RecordingHook hook;
    // Starts as not fulfilled, so the last check can only pass if the controller has written the
    // condition's answer into it.
    sorvikrules_52_0::ValidType antwort = sorvikrules_52_0::NICHT_ERFUELLT;
    hook.action = [&](std::string_view name, sorvikrules_52_0::MainValidatorController& controller, const IndexVector&) {
        if (name == "Zaru_600044")
            controller.pruefeApplikationsbedingung(
                antwort, "Bedingung_Test",
                sorvikrules_52_0::RtInternalIdentifier("E6000016", {1, 1, 1}, sorvikrules_52_0::KEIN_USB_U));
    };
    validator.checkAll(&payload.daten, bedingungen, &ergebnis, test::runSettings(0), &logger);
    EXPECT_EQ(condition.asked.size(), 1u);
    EXPECT_NE(antwort, sorvikrules_52_0::NICHT_ERFUELLT);
}

// The payload has all sections, so the 9 recorded calls show that the refusal comes before any
// document or section rule. The second kind is the smallest int32_t, which checks that the sign
// reaches the message.
TEST_F(RuleRunTest, UnsupportedRuleKindThrowsAfterThePartnerKeyChecks) {
    const std::pair<int32_t, const char*> cases[] = {
        {4, "Regelart 4 wird nicht unterstuetzt."},
        {static_cast<int32_t>(0x80000000u), "Regelart -2147483648 wird nicht unterstuetzt."}};
    for (const auto& [regelart, text] : cases) {
        Payload payload = test::allSectionsWithPartners1And3();
        RecordingLogger logger;
        RecordingHook hook;
        // Caught by hand instead of with EXPECT_THROW, because the message text is compared as
        // well.
        try {
            run(regelart, payload, logger);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
        expectSegments(hook.calls, {kPartnerKeys});
        EXPECT_EQ(logger.linesAt("error"),
                  std::vector<std::string>{std::string("Unerwarteter Fehler in Validator_oska_q41_2021::checkAll(): ") +
                                           text});
    }
}

}  // namespace
}  // namespace oska_q41_2021
