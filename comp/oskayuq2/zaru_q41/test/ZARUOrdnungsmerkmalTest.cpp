// The form's order key for newly registered businesses.

#include <gtest/gtest.h>

#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"
#include "comp/oskayuq2/zaru_q41/ZARUOrdnungsmerkmal.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
using oska::zaru_q41::ZARUOrdnungsmerkmal;
using Texte = std::vector<std::string>;

namespace {

// Starts each test with a complete declaration, so a test only has to change the input it is
// about.
struct OrderKey : ::testing::Test, oska::yuq2::testing::PipelineHost {
    OrderKey()
    {
        // The path must equal the one used for addWert below, or the builder would look for the
        // business type under another identifier.
        meta.feld("E6000017").values["PfadName"] = std::string("/ZARU/Allg/E6000017");
        erkl.setEmpfaenger("2801");
        erkl.addWert(YUQIdentifier("/ZARU/Allg/E6000017", {1, 1, 1}), "Müller GmbH");
        erkl.setZeitraum("2021");
        erkl.setTeleNummer("A7C");
    }
    // Reads the declaration as it stands at the call, so tests can change it between two runs.
    std::string run() { return ZARUOrdnungsmerkmal(meta).bildeOrdnungsbegriff(parameter(), erkl, context); }
    FakeMeta meta;
    YUQEErklDaten erkl;
};

} // namespace

TEST_F(OrderKey, RecipientNameKeyYearAndTeleNummer)
{
    EXPECT_EQ(run(), "2801MLLR21A7C");
    // A complete declaration must not log anything.
    EXPECT_TRUE(env.logger.lines.empty());
    erkl.setZeitraum("2019");
    EXPECT_EQ(run(), "2801MLLR19A7C") << "the year's last two digits";
}

TEST_F(OrderKey, EveryMissingInputIsLoggedAndGivesNoKey)
{
    // Emptied in the reverse of the checking order: the expected lines follow the builder's
    // checks, not the order of these calls.
    erkl.setTeleNummer("");
    erkl.setEmpfaenger("");
    EXPECT_EQ(run(), "");
    EXPECT_EQ(zeilen(4), (Texte{"Ordnungsmerkmal: Kein Empfaenger angegeben",
                                "Ordnungsmerkmal: Telenummer wurde nicht generiert"}));

    // Drops the first run's lines, so the comparison below covers the second run alone.
    env.logger.lines.clear();
    erkl.setEmpfaenger("2801");
    erkl.setTeleNummer("A7C");
    // Not empty, but two characters instead of four, so it fails the length check.
    erkl.setZeitraum("21");
    erkl.addWert(YUQIdentifier("/ZARU/Allg/E6000017", {1, 1, 1}), "");
    EXPECT_EQ(run(), "");
    EXPECT_EQ(zeilen(4), (Texte{"Ordnungsmerkmal: Art des Betriebs nicht angegeben",
                                "Ordnungsmerkmal: Zeitraum ist nicht 4 Zeichen lang"}));
}
