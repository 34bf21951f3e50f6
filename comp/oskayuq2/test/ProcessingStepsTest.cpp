/*
 * Checks how single processing steps are put together and how their status codes travel upwards. A
 * list runs its steps in order, merges their codes and stops at a failure, the loop runs a block
 * step over the request's payload list, and the adapter lets a declaration step run as a block
 * step. The fixed steps below return a known code and count their runs in a variable of the test,
 * which shows whether a step was reached. StepFixture installs a host environment, so log lines
 * and progress reports can be read back.
 */
#include <gtest/gtest.h>

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInRequest.h"

using namespace oska::yuq2;

TEST(StatusCodes, CombineBySeverityKeepingTheFirstFailure)
{
    struct Case {
        int32_t current, next, expected;
    };
    // The order of severity is 0, then 610001003, then 610001002, then any other code. A more
    // severe code replaces a milder one, whichever comes first. Between two failures the earlier
    // one stays: 610001032 followed by 610001017 remains 610001032.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 610001003, 610001003}, Case{610001003, 610001002, 610001002},
                          Case{610001002, 610001003, 610001002}, Case{610001002, 0, 610001002},
                          Case{610001003, 0, 610001003}, Case{610001032, 610001002, 610001032},
                          Case{610001002, 610001017, 610001017}, Case{610001032, 610001017, 610001032},
                          Case{0, 610001017, 610001017}}) {
        EXPECT_EQ(combineProcessingResult(c.current, c.next), c.expected) << c.current << " + " << c.next;
    }
    EXPECT_TRUE(isProcessingOk(0));
    EXPECT_TRUE(isProcessingOk(610001002));
    EXPECT_TRUE(isProcessingOk(610001003));
    EXPECT_FALSE(isProcessingOk(610001017));
}

namespace {

// A block step that answers a fixed code and counts its runs.
class FixedStep : public INutzdatenProcessingStep {
public:
    FixedStep(int32_t code, int& runs) : code_(code), runs_(runs) {}
    int32_t process(oska::plugin2::iface::IProcessingParameters&, YUQDaten&, const ProcessingContext&,
                    oska::plugin2::iface::IResultSink&) override
    {
        ++runs_;
        return code_;
    }

private:
    int32_t code_;
    // A reference, so several steps can share one counter; the variable must outlive the steps.
    int& runs_;
};

// The counterpart for declaration blocks. Its process takes a YUQErklDaten, so it cannot be added
// to a block list without the adapter.
class FixedErklStep : public IErklProcessingStep {
public:
    explicit FixedErklStep(int& runs) : runs_(runs) {}
    int32_t process(oska::plugin2::iface::IProcessingParameters&, YUQErklDaten&, const ProcessingContext&,
                    oska::plugin2::iface::IResultSink&) override
    {
        ++runs_;
        return 0;
    }

private:
    int& runs_;
};

struct StepFixture : ::testing::Test {
    oska::host::StandInEnvironment env;
    oska::host::StandInRequest request;
    oska::host::RecordingResultSink sink;
    // Null pointers suffice because the fixed steps do not look at the context; a step that does
    // needs a PipelineHost.
    ProcessingContext context{nullptr, nullptr};
    // A plain block and not a declaration, which the adapter test relies on.
    YUQDaten block;

    StepFixture() { env.install(); }
};

} // namespace

TEST_F(StepFixture, CompositeStopsAtTheFirstFailureOnly)
{
    int runs = 0;
    NutzdatenProcessingSteps errorsGoOn("Liste");
    errorsGoOn.add(std::make_unique<FixedStep>(610001002, runs));
    errorsGoOn.add(std::make_unique<FixedStep>(0, runs));
    // The second step returns 0, yet the error of the first must survive in the merged result.
    EXPECT_EQ(errorsGoOn.process(request.parameters, block, context, sink), 610001002);
    EXPECT_EQ(runs, 2);

    runs = 0;
    NutzdatenProcessingSteps failureStops("Liste");
    failureStops.add(std::make_unique<FixedStep>(610001032, runs));
    failureStops.add(std::make_unique<FixedStep>(0, runs));
    EXPECT_EQ(failureStops.process(request.parameters, block, context, sink), 610001032);
    EXPECT_EQ(runs, 1);
    // Counts the steps that were added, found by their type name, not those that ran: two,
    // although only one was reached.
    EXPECT_EQ(failureStops.countSteps("(anonymous namespace)::FixedStep"), 2u);
}

TEST_F(StepFixture, OnlyNamedListsLogTheirBeginAndEnd)
{
    NutzdatenProcessingSteps unnamed;
    EXPECT_EQ(unnamed.process(request.parameters, block, context, sink), 0);
    EXPECT_TRUE(env.logger.lines.empty());

    ProcessingSteps named("X");
    EXPECT_EQ(named.process(request, context, sink), 0);
    ASSERT_EQ(env.logger.lines.size(), 2u);
    EXPECT_EQ(env.logger.lines[0].text, "Beginne Verarbeitung von X");
    EXPECT_EQ(env.logger.lines[1].text, "Beende Verarbeitung von X");
    EXPECT_EQ(env.logger.lines[1].level, 1u);
}

TEST_F(StepFixture, AdapterRunsDeclarationStepsOnDeclarationsOnly)
{
    int runs = 0;
    ErklProcessingStepAdapter adapter(std::make_unique<FixedErklStep>(runs));
    // The block is no declaration, so the adapter answers itself and the wrapped step is not
    // called.
    EXPECT_EQ(adapter.process(request.parameters, block, context, sink), 610001017);
    EXPECT_EQ(runs, 0);
    YUQEErklDaten erkl;
    EXPECT_EQ(adapter.process(request.parameters, erkl, context, sink), 0);
    EXPECT_EQ(runs, 1);
}

TEST_F(StepFixture, LoopReportsProgressPerBlock)
{
    int runs = 0;
    LoopNutzdaten noList(std::make_unique<FixedStep>(0, runs));
    // The request has no payload list yet, which is a failure and not an empty loop.
    EXPECT_EQ(noList.process(request, context, sink), 610001017);

    auto liste = YUQNutzdatenListe::create();
    liste->add(new YUQDaten);
    liste->add(new YUQDaten);
    request.setNutzdaten(liste.release());
    LoopNutzdaten loop(std::make_unique<FixedStep>(610001032, runs));
    EXPECT_EQ(loop.process(request, context, sink), 610001032);
    EXPECT_EQ(runs, 1);
    // The first block fails and the second is never started, yet the last report says 2 of 2, so a
    // host's progress display is always completed.
    EXPECT_EQ(env.progress, (std::vector<oska::host::ProgressReport>{{30, 0, 2}, {30, 2, 2}}))
        << "the final report comes also after an early stop";
}
