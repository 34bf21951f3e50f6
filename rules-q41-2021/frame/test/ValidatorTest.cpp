// The form validator's set-up, exports and property lookup, and the once-only set-up helper.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "rules-q41-2021/frame/RetryingOnce.h"
#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"

namespace oska_q41_2021 {
namespace {

// Checks that a validator sets itself up on the first getMeta() and not before: until then
// getRegelmenge() returns null, while getProperty() already works. The metadata is one object
// shared by the validators, whereas each validator has its own rule set. The RetryingOnce tests
// cover the helper alone, with a failing set-up and with several threads.
TEST(Validator, PropertyNeedsNoSetUp) {
    const YUValidator_oska_q41_2021 validator;
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("VZ")), "2021");
    EXPECT_EQ(validator.getRegelmenge(), nullptr);
    EXPECT_THROW(validator.getProperty("MetaFeld"), std::runtime_error);
}

TEST(Validator, GetMetaSetsUpOnceAndHandsOutTheSingleton) {
    const YUValidator_oska_q41_2021 validator;
    const auto* meta = validator.getMeta();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta, getMetaInstance());
    const R_oska_q41_2021* regeln = validator.getRegelmenge();
    ASSERT_NE(regeln, nullptr);
    EXPECT_EQ(validator.getMeta(), meta);
    EXPECT_EQ(validator.getRegelmenge(), regeln);  // not set up a second time
}

// The getMeta() calls have to come before the rule sets are compared: without set-up both would be
// null and therefore equal.
TEST(Validator, ExportedValidatorsShareTheMetadataNotTheRuleSet) {
    const YUValidator_oska_q41_2021* a = ErzeugeYUValidator_oska_q41_2021();
    const YUValidator_oska_q41_2021* b = ErzeugeYUValidator_oska_q41_2021();
    ASSERT_NE(a, b);
    EXPECT_EQ(a->getMeta(), b->getMeta());
    EXPECT_NE(a->getRegelmenge(), b->getRegelmenge());
    ReleaseYUValidator_oska_q41_2021(a);
    ReleaseYUValidator_oska_q41_2021(b);
    EXPECT_NE(getMetaInstance()->getName(), "");  // the singleton outlives released validators
}

// The static object is destroyed at program exit, so the release must leave it alone; reading a
// property afterwards shows that it is still usable.
TEST(Validator, ReleaseIgnoresNullAndValidatorsNotMadeByTheExport) {
    ReleaseYUValidator_oska_q41_2021(nullptr);
    static const YUValidator_oska_q41_2021 processWide;
    ReleaseYUValidator_oska_q41_2021(&processWide);  // would be a double delete at exit otherwise
    EXPECT_EQ(boost::any_cast<std::string>(processWide.getProperty("Datenart")), "Q41");
}

TEST(Validator, ConcurrentFirstCallsSetUpOnce) {
    const YUValidator_oska_q41_2021 validator;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes only its own element and no lock is
    // needed. The values are read after the join.
    std::vector<const void*> metas(8);
    std::vector<const void*> rules(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            metas[i] = validator.getMeta();
            rules[i] = validator.getRegelmenge();
        });
    for (auto& t : threads) t.join();
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(metas[i], metas[0]);
        EXPECT_EQ(rules[i], rules[0]);
    }
}

// The first call throws and leaves the helper not done, the second succeeds, the third is skipped:
// 2 runs in total.
TEST(RetryingOnce, AFailedSetUpRunsAgainAndASucceededOneNever) {
    RetryingOnce once;
    int runs = 0;
    EXPECT_THROW(once.call([&] {
        ++runs;
        throw std::runtime_error("nicht bereit");
    }),
                 std::runtime_error);
    EXPECT_FALSE(once.isDone());
    once.call([&] { ++runs; });
    EXPECT_TRUE(once.isDone());
    once.call([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

// Shows that a caller returns only after the set-up has finished, even if another thread runs it.
TEST(RetryingOnce, ConcurrentCallersWaitForTheOneRunning) {
    RetryingOnce once;
    std::atomic<int> runs{0};
    std::atomic<int> seenDone{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            once.call([&] {
                // Keeps the set-up running long enough for the other threads to arrive in the
                // meantime.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++runs;
            });
            // Adds 1 for a caller that finds the helper done on return, so 8 means that none came
            // back early.
            seenDone += once.isDone();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenDone, 8);
}

}  // namespace
}  // namespace oska_q41_2021
