// The return-transmission checks of a declaration header.

#include <gtest/gtest.h>

#include "comp/oskayuq2/steps/CheckRueckuebermittlung.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

using namespace oska::yuq2;
using oska::yuq2::testing::PipelineHost;
namespace iface = oska::plugin2::iface;
using Texte = std::vector<std::string>;

namespace {

// Expected text for a refused key. The tests compare the logged lines with it in full, so a
// changed wording fails them.
const std::string KEIN_SCHLUESSEL =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

// Deriving from PipelineHost as well lets the tests use env, context, sink and zeilen() directly.
// GoogleTest builds a new fixture for each test, so permissions and withdrawn interfaces do not
// carry over from one test to the next.
struct KeyCheck : ::testing::Test, PipelineHost {
    KeyCheck()
    {
        erkl.setNutzdatenTicket("T");
        // With "1" the key is looked at; a test that sets "2" sees even a malformed key pass.
        erkl.setBescheid("1");
        // The sender's own id, which the permission test later has to add next to the id given as
        // key.
        parameter().versanddaten.herstellerId = "74931";
    }
    // Only the key and the check object are new on each call. Log lines, permissions and checked
    // keys pile up in the host, so a test clears the lines before it compares the whole list
    // again.
    int32_t run(const std::string& schluessel)
    {
        erkl.setSchluesselRueckuebermittlung(schluessel);
        return CheckSchluesselRueckuebermittlungE().process(parameter(), erkl, context, sink);
    }
    YUQEErklDaten erkl;
};

} // namespace

TEST(Rueckuebermittlung, KindOfReturnMustFitTheNoticeWish)
{
    struct Case {
        std::string bescheid, art, hersteller;
        int32_t expected;
    };
    // "1" needs a kind of return, "2" and an empty wish do not, and "Ja" is no accepted wish. "PK"
    // passes for producer "200" but not for "201"; "200x" shows that a matching numeric prefix is
    // not enough.
    const Case cases[] = {
        {"1", "INTERNET", "1", 0},   {"1", "", "1", 610001002},     {"Ja", "INTERNET", "1", 610001002},
        {"2", "", "1", 0},           {"", "", "1", 0},              {"2", "PK", "200", 0},
        {"2", "PK", "201", 610001002}, {"1", "PK", "200", 0},       {"2", "INTERNET", "200", 610001002},
        {"2", "PK", "200x", 610001002},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps the errors and lines of one case out of the counts of the
        // next.
        PipelineHost h;
        YUQEErklDaten& erkl = h.addBlock("T");
        erkl.setBescheid(c.bescheid);
        erkl.setArtRueckuebermittlung(c.art);
        h.parameter().versanddaten.herstellerId = c.hersteller;
        EXPECT_EQ(CheckRueckuebermittlungE().process(h.parameter(), erkl, h.context, h.sink), c.expected)
            << c.bescheid << " " << c.art << " " << c.hersteller;
        EXPECT_EQ(h.inhaltsfehler(), c.expected ? std::vector<int32_t>{10150} : std::vector<int32_t>{});
        EXPECT_EQ(h.zeilen(4).size(), c.expected ? 1u : 0u);
    }
}

TEST_F(KeyCheck, NoNoticeOrNoKeyAsksTheHostNothing)
{
    // With both interfaces withdrawn, a request for either would leave a log line, as the later
    // tests show. The empty log at the end therefore proves that none was made.
    for (int32_t id : {iface::FACTORY_HERSTELLER, iface::FACTORY_PUBLIC_KEY})
        env.offer(id, false);
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(run(" \r\n"), 0);
    erkl.setBescheid("2");
    EXPECT_EQ(run("abc"), 0);
    EXPECT_EQ(run("QUJDREVG"), 0);
    EXPECT_TRUE(env.logger.lines.empty());
}

TEST_F(KeyCheck, ShortKeyIsAProducerThatNeedsPermissionFourLikeTheSender)
{
    EXPECT_EQ(run("12345"), 610001048);
    EXPECT_EQ(zeilen(4), Texte{KEIN_SCHLUESSEL});

    // Permission for the id in the key is not enough, since 74931, the sender, is still missing
    // from the set.
    env.permissions[4] = {"12345"};
    EXPECT_EQ(run(" 12345 "), 610001048) << "the sending producer lacks the permission";
    env.permissions[4].insert("74931");
    EXPECT_EQ(run("12345"), 0);
    env.permissions[3] = {"999"};
    EXPECT_EQ(run("999"), 610001048) << "another permission does not count";

    env.logger.lines.clear();
    // Without the interface the permission cannot be looked up, so the key 12345 that passed just
    // before is refused again.
    env.offer(iface::FACTORY_HERSTELLER, false);
    EXPECT_EQ(run("12345"), 610001048);
    EXPECT_EQ(zeilen(2), Texte{"Das Interface 'IHersteller' wird vom vorliegenden OSKa-Kern nicht angeboten"});
    EXPECT_EQ(zeilen(4), Texte{KEIN_SCHLUESSEL});
}

TEST_F(KeyCheck, LongKeyIsABase64PublicKeyForTheHostsChecker)
{
    // The line break is dropped before decoding: QUJD gives ABC and REVG gives DEF.
    EXPECT_EQ(run("QUJD\r\nREVG"), 0);
    EXPECT_EQ(env.checkedKeys, Texte{"ABCDEF"});

    env.publicKeyResult = 610001234;
    EXPECT_EQ(run("QUJDREVG"), 610001234) << "the checker's code is passed on";
    EXPECT_EQ(zeilen(4), Texte{KEIN_SCHLUESSEL});

    const std::string base64 = "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen "
                               "Base64-Kodierung vor: ";
    env.logger.lines.clear();
    EXPECT_EQ(run("QUJDREV"), 610001048);
    EXPECT_EQ(zeilen(4), Texte{base64 + "Invalid source, size is not a multiple of 4"});
    // A character outside the alphabet must not decode as some other one.
    EXPECT_EQ(run("QUJD!EVG"), 610001048);
    // The line of the seven-character key is still in the list, so only the last one belongs to
    // this run.
    EXPECT_EQ(zeilen(4).back(), base64 + "Invalid source, character outside the Base64 alphabet");
    // The two entries come from the well-formed runs, the one with the line break and the one the
    // checker refused.
    EXPECT_EQ(env.checkedKeys.size(), 2u) << "a malformed key never reaches the checker";

    env.logger.lines.clear();
    // A missing key checker lets the key pass with a line at level 3, whereas a missing
    // IHersteller refuses it.
    env.offer(iface::FACTORY_PUBLIC_KEY, false);
    EXPECT_EQ(run("QUJDREVG"), 0);
    EXPECT_EQ(zeilen(3), Texte{"Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des "
                               "OSKa-Kerns nicht geprueft werden"});
}
