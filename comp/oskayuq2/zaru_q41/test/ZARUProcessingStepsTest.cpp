// The form's whole processing chain, run in-process against the stand-in host.

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include <functional>
#include <regex>

#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"
#include "comp/oskayuq2/zaru_q41/ZARUProcessingSteps.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
using oska::zaru_q41::ZARUProcessingSteps;
namespace rt = sorvikrules_52_0;
using Texte = std::vector<std::string>;

namespace {

// A validator whose run is a script over the payload and the result receiver.
class ScriptedValidator : public rt::IYUValidator {
public:
    // Keeps a reference, so metadata changed by a test later is seen by the next chain built with
    // this validator.
    explicit ScriptedValidator(const FakeMeta& meta) : meta_(meta) {}
    void checkAll(rt::IDaten* daten, const rt::ApplikationsBedingungen&, rt::IErgebnis* ergebnis,
                  const rt::ValidierungsModus&, rt::ILogger*) const override
    {
        // Counted before the script runs, so a count of 0 proves that the chain stopped ahead of
        // the validation.
        ++calls;
        // Without a script the validation reports nothing and counts as passed.
        if (script)
            script(*daten, *ergebnis);
    }
    const rt::IMetaDatenartVZApp* getMeta() const override { return &meta_; }
    boost::any getProperty(const std::string&) const override { return {}; }

    std::function<void(rt::IDaten&, rt::IErgebnis&)> script;
    // Mutable because checkAll is const in the interface.
    mutable int calls = 0;

private:
    const FakeMeta& meta_;
};

// The index list has one entry for each path segment: two here, three for the business type below.
const YUQIdentifier BUNDESFINANZAMTSNUMMER("/Vorsatz/Bundesfinanzamtsnummer", {1, 1});
const YUQIdentifier ART_DES_BETRIEBS("/ZARU/Allg/E6000017", {1, 1, 1});
const YUQIdentifier ORDNUNGSBEGRIFF("/Vorsatz/Ordnungsbegriff", {1, 1});

struct Chain : ::testing::Test, oska::yuq2::testing::PipelineHost {
    Chain()
    {
        // The tax year has to be a std::string, because the chain extracts exactly that type.
        meta.values = {{"VZ", std::string("2021")},
                       {"VZbasiert", true},
                       {"Datenart", std::string("ZARU")},
                       {"AppVersion", std::string("2021")},
                       {"Version", std::string("1")},
                       {"BranchUrsprung", std::string()},
                       {"qXMLSchemaSpecificationVersion", std::string("2.0")},
                       {"W58DV", true}};
        for (const char* name : {"Bundesfinanzamtsnummer", "E6000017", "E6000021"})
            meta.feld(name);
        meta.feld("Bundesfinanzamtsnummer").values["PfadName"] = BUNDESFINANZAMTSNUMMER.getName();
        meta.feld("E6000017").values["PfadName"] = ART_DES_BETRIEBS.getName();
        // Needed only when the tax year lies before 2021, since the authentication step is what
        // asks for this field.
        meta.feld("E6000021").values["PfadName"] = std::string("/ZARU/Allg/E6000021");
    }
    // Adds a declaration that passes the whole chain and returns it by reference, so a test can
    // break one property before the run.
    YUQEErklDaten& erklaerung(const std::string& ticket)
    {
        YUQEErklDaten& erkl = addBlock(ticket);
        erkl.setEmpfaenger("2801");
        erkl.setEmpfaengerId("F");
        // With this value the order key is built; the test that continues despite an empty
        // recipient clears it.
        erkl.setOrdNrArt("O");
        erkl.setZeitraum("2021");
        erkl.addWert(ART_DES_BETRIEBS, "Müller GmbH");
        return erkl;
    }
    int32_t run()
    {
        // Built afresh for each run, so the current metadata applies.
        ZARUProcessingSteps chain(validator, "ZARU", DataProcessingInfo({}));
        return chain.process(request, context, sink);
    }
    // The pattern matches start and end lines alike, which makes the nesting of the lists visible.
    Texte listenZeilen() const { return env.logger.matching("Verarbeitung von "); }

    FakeMeta meta;
    ScriptedValidator validator{meta};
};

// The outer pair encloses the two inner lists. Tests pick lines by index, so a new named list
// shifts the positions they use.
const Texte LISTEN_EINES_BLOCKS = {
    "Beginne Verarbeitung von ZARU-Verarbeitung",
    "Beginne Verarbeitung von Spezielle Vorsatz-Checks fuer die ZARU_Q41",
    "Beende Verarbeitung von Spezielle Vorsatz-Checks fuer die ZARU_Q41",
    "Beginne Verarbeitung von Anreicherungen für die ZARU_Q41",
    "Beende Verarbeitung von Anreicherungen für die ZARU_Q41",
    "Beende Verarbeitung von ZARU-Verarbeitung",
};

} // namespace

TEST_F(Chain, ABlockThatPassesIsCheckedValidatedAndEnriched)
{
    YUQEErklDaten& erkl = erklaerung("T-1");
    // An entry present beforehand shows that the mapping information is appended and does not
    // replace it.
    erkl.addZusatzInfo("frei");
    std::string bfaBeimValidieren;
    // Captures the value while the validator runs; looking after the run could not tell whether it
    // was filled before or after the validation.
    validator.script = [&](rt::IDaten& daten, rt::IErgebnis&) {
        bfaBeimValidieren = daten.getWert(&BUNDESFINANZAMTSNUMMER);
    };

    EXPECT_EQ(run(), 0);
    EXPECT_EQ(validator.calls, 1);
    EXPECT_EQ(bfaBeimValidieren, "2801") << "the recipient is in the payload before the validation";

    EXPECT_EQ(erkl.getZusatzInfos(), (Texte{"frei", "#!ZARU_2021_1"})) << "the mapping information comes last";
    const std::string tele = erkl.getTeleNummer();
    // Three characters, with 0 and O left out of the allowed set.
    EXPECT_TRUE(std::regex_match(tele, std::regex("[1-9A-NP-Z]{3}"))) << tele;
    for (const std::string& verboten : definitionen.getVerboteneTeilstrings())
        EXPECT_EQ(tele.find(verboten), std::string::npos) << tele;
    ASSERT_EQ(sink.teleNummern.size(), 1u);
    EXPECT_EQ(sink.teleNummern[0].nutzdatenTicket, "T-1");

    ASSERT_EQ(sink.ordnungsbegriffe.size(), 1u);
    // The TeleNummer is generated, so the expected key is composed from it: "A7C" would give
    // "2801MLLR21A7C".
    EXPECT_EQ(sink.ordnungsbegriffe[0].value, "2801MLLR21" + tele);
    EXPECT_EQ(erkl.getWert(&ORDNUNGSBEGRIFF), "2801MLLR21" + tele);

    // Filled by the recipient step behind the loop, so these values also show that the chain ran
    // to its end.
    EXPECT_EQ(parameter().transferHeader.empfaenger, "BW");
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "L");
    EXPECT_EQ(listenZeilen(), LISTEN_EINES_BLOCKS) << "each list's start and end lines, in order";
    EXPECT_EQ(env.progress, (std::vector<oska::host::ProgressReport>{{30, 0, 1}, {30, 1, 1}}));
}

// The limit on the number of blocks is checked by the first step of the chain.
TEST_F(Chain, TwoBlocksStopBeforeAnyBlockStep)
{
    erklaerung("T-1");
    erklaerung("T-2");
    EXPECT_EQ(run(), 610301110);
    EXPECT_EQ(validator.calls, 0);
    // The outer list writes its end line even when a step fails, while the inner lists never
    // start.
    EXPECT_EQ(listenZeilen(), (Texte{LISTEN_EINES_BLOCKS.front(), LISTEN_EINES_BLOCKS.back()}));
    EXPECT_TRUE(env.progress.empty());
}

TEST_F(Chain, MarkerInAZusatzInfoStopsBeforeTheValidation)
{
    // The mapping information added later starts with these same two characters, as in
    // "#!ZARU_2021_1".
    erklaerung("T-1").addZusatzInfo("#!");
    EXPECT_EQ(run(), 610301006);
    EXPECT_EQ(validator.calls, 0);
    EXPECT_TRUE(sink.teleNummern.empty());
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "") << "no recipient on the transfer header";
}

// A single filled property is enough to stop the block before the validation.
TEST_F(Chain, KuvoDataStopsTheBlock)
{
    erklaerung("T-1").getKuvoDaten().setVerifikationsId("v");
    EXPECT_EQ(run(), 610301170);
    EXPECT_EQ(validator.calls, 0);
}

// Separates content errors, which are collected while the chain goes on, from failures, which end
// it.
TEST_F(Chain, EmptyRecipientIsAContentErrorAndTheBlockIsStillValidated)
{
    YUQEErklDaten& erkl = erklaerung("T-1");
    erkl.setEmpfaenger("");
    // Without this the empty recipient would also break the order key and end the run with
    // 610001032, as in the failure test.
    erkl.setOrdNrArt("");
    // Adds a hint beside the content error, so the final code has to choose between the two.
    validator.script = [](rt::IDaten&, rt::IErgebnis& e) { e.addHinweis("R", "1", ART_DES_BETRIEBS, "Hinweis"); };

    EXPECT_EQ(run(), 610001002) << "content errors outweigh hints";
    EXPECT_EQ(inhaltsfehler(), std::vector<int32_t>{10422});
    EXPECT_EQ(validator.calls, 1);
    EXPECT_EQ(sink.teleNummern.size(), 1u);
    EXPECT_EQ(erkl.getZusatzInfos().back(), "#!ZARU_2021_1");
    // The recipient step still runs, because a content error does not end the loop.
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "L");
    EXPECT_EQ(listenZeilen(), LISTEN_EINES_BLOCKS);
}

TEST_F(Chain, AFailureEndsItsListAndEveryListAboveIt)
{
    // A new registration without recipient: the order key cannot be built.
    erklaerung("T-1").setEmpfaenger("");
    EXPECT_EQ(run(), 610001032);
    // The validator has already run: the failure comes from the enrichments that follow it.
    EXPECT_EQ(validator.calls, 1);
    EXPECT_TRUE(sink.ordnungsbegriffe.empty());
    EXPECT_EQ(parameter().transferHeader.empfaengerId, "") << "the recipient step after the loop did not run";

    // A producer without permission in the header checks: nothing after them runs.
    oska::yuq2::testing::PipelineHost h;
    // Uses a host of its own, so log lines and results of the first half cannot mix with these.
    YUQEErklDaten& erkl = h.addBlock("T-2");
    erkl.setEmpfaenger("2801");
    erkl.setEmpfaengerId("F");
    // This value alone triggers the stop; the recipient data is otherwise the same as in the
    // passing declaration.
    erkl.setSchluesselRueckuebermittlung("12345");
    // A second validator starts its count at 0, while the fixture's one already stands at 1.
    ScriptedValidator v(meta);
    ZARUProcessingSteps chain(v, "ZARU", DataProcessingInfo({}));
    EXPECT_EQ(chain.process(h.request, h.context, h.sink), 610001048);
    EXPECT_EQ(v.calls, 0);
    // The recipient is copied into the payload after the header checks, so the field must still be
    // absent.
    EXPECT_FALSE(erkl.hatWert(BUNDESFINANZAMTSNUMMER));
    // Indices 3 and 4 are missing because the enrichments never began; the failed list and the
    // outer one still log their ends.
    EXPECT_EQ(h.env.logger.matching("Verarbeitung von "),
              (Texte{LISTEN_EINES_BLOCKS[0], LISTEN_EINES_BLOCKS[1], LISTEN_EINES_BLOCKS[2], LISTEN_EINES_BLOCKS[5]}));
}

TEST_F(Chain, TheAuthenticationCheckJoinsOnlyBeforeTheTaxYear2021)
{
    const DataProcessingInfo info({});
    // The chains are only built and counted, not run. The count goes by the qualified type name.
    EXPECT_EQ(ZARUProcessingSteps(validator, "ZARU", info).countSteps("oska::yuq2::CheckAuthentification"), 0u);
    // Serves as a control: this step sits in the same inner list, so finding it shows that the 0
    // above is not a failure to look inside.
    EXPECT_EQ(ZARUProcessingSteps(validator, "ZARU", info).countSteps("oska::yuq2::CheckKuvoDaten"), 1u);
    // Reaches the next chain through the validator's reference to the metadata.
    meta.values["VZ"] = std::string("2020");
    EXPECT_EQ(ZARUProcessingSteps(validator, "ZARU", info).countSteps("oska::yuq2::CheckAuthentification"), 1u);
}

TEST_F(Chain, BuildingFailsOnMetadataItCannotUse)
{
    const DataProcessingInfo info({});
    meta.values["VZ"] = std::string("20x1");
    EXPECT_THROW(ZARUProcessingSteps(validator, "ZARU", info), boost::bad_lexical_cast);
    // A valid year of the wrong type: the int fails the extraction as std::string, before any text
    // is parsed.
    meta.values["VZ"] = 2021;
    EXPECT_THROW(ZARUProcessingSteps(validator, "ZARU", info), boost::bad_any_cast);
    // Restores the year, so the next exception can only come from the erased entry.
    meta.values["VZ"] = std::string("2021");
    meta.values.erase("qXMLSchemaSpecificationVersion");
    EXPECT_THROW(ZARUProcessingSteps(validator, "ZARU", info), std::runtime_error);
}
