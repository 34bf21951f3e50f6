#include <gtest/gtest.h>

#include <memory>

#include "comp/oskayuq2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "comp/oskayuq2/validation/YuqErgebnisAdapter.h"
#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInRequest.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
using Ids = std::vector<int32_t>;

namespace {

// Group SE has three index fields, one for each case: Beteiligter has a value in the block, Art
// only a default, and Ohne neither. The nested group Einz adds Zeile. The block's values sit in SE
// occurrence 3 and Einz occurrence 2, so a finding must carry these indexes to pick them up.
struct AdapterFixture : ::testing::Test {
    FakeMeta meta;
    oska::host::StandInParameters params;
    oska::host::RecordingResultSink sink;
    YUQEErklDaten block;

    AdapterFixture()
    {
        // Selects the field form of a finding: true gives the full path with indexes, false the
        // bare field name.
        meta.values["W58DV"] = true;
        auto& se = meta.container("/SE");
        auto& bet = meta.feld("/SE/Beteiligter");
        auto& art = meta.feld("/SE/Art");
        art.values["SValue"] = std::string("1");
        auto& ohne = meta.feld("/SE/Ohne");
        meta.setIndexFelder(se, {&bet, &art, &ohne});
        auto& einz = meta.container("/SE/Einz", &se);
        auto& zeile = meta.feld("/SE/Einz/Zeile");
        meta.setIndexFelder(einz, {&zeile});
        meta.feld("/SE/Einz/Betrag").values["VordruckZeilennummer"] = std::string("12");
        // A line number of 0 stands beside the real 12 above, so that both outcomes can be tested.
        meta.feld("/SE/Einz/Null").values["VordruckZeilennummer"] = std::string("0");
        block.setNutzdatenTicket("T1");
        block.addWert(YUQIdentifier("/SE/Beteiligter", Ids{3, 1}), "7");
        block.addWert(YUQIdentifier("/SE/Einz/Zeile", Ids{3, 2, 1}), "z2");
    }
};

} // namespace

TEST_F(AdapterFixture, ErrorRecordCarriesAllValues)
{
    YuqErgebnisAdapter adapter(params, block, meta, sink);
    // Stored under the same identifier as the finding below, which is how the adapter can find it
    // for this field.
    block.addPrivateKennnummer(YUQIdentifier("/SE/Einz/Betrag", Ids{3, 2, 4}, 5), "pk");
    adapter.addFehler("/SE/Regel", "600100", YUQIdentifier("/SE/Einz/Betrag", Ids{3, 2, 4}, 5), "Text");
    ASSERT_EQ(sink.findings.size(), 1u);
    const auto& f = sink.findings[0];
    EXPECT_EQ(f.kind, oska::host::Finding::Kind::Fehler);
    EXPECT_EQ(f.nutzdatenTicket, "T1");
    // The indexes pair up with the path segments: 3, 2, 4 become SE[3], Einz[2] and Betrag[4]. The
    // first and the last are also reported on their own.
    EXPECT_EQ(f.feld, "/SE[3]/Einz[2]/Betrag[4]");
    EXPECT_EQ(f.letzterIndex, "4");
    EXPECT_EQ(f.ersterIndex, "3");
    EXPECT_EQ(f.vordruckZeilennummer, "12");
    EXPECT_EQ(f.indexFelder, (oska::plugin2::iface::IndexFieldList{{"Beteiligter", "7"}, {"Art", "1"}, {"Zeile", "z2"}}))
        << "values of the finding's group occurrences, a default where empty, nothing without either";
    EXPECT_EQ(f.usb, "5");
    EXPECT_EQ(f.privateKennnummer, "pk");
    EXPECT_EQ(f.regelPfad, "/SE/Regel");
    EXPECT_EQ(f.regelNummer, "600100");
    EXPECT_EQ(f.text, "Text");
    EXPECT_EQ(adapter.getAnzahlFehler(), 1u);
}

TEST_F(AdapterFixture, WithTheEmptyContextCheckContainerPathsCountAsFilled)
{
    // An index field that names a container: filled only for the empty-context check.
    auto& se = meta.container("/SE");
    // Replaces the three index fields of the fixture, so Beteiligter and Art no longer appear in
    // either expected list.
    meta.setIndexFelder(se, {&meta.feld("/SE/Einz")});
    for (const bool leereKontexte : {false, true}) {
        oska::host::RecordingResultSink s;
        YuqErgebnisAdapter adapter(params, block, meta, s, leereKontexte);
        adapter.addFehler("/SE/R", "600100", YUQIdentifier("/SE/Einz/Betrag", Ids{3, 2, 4}), "T");
        ASSERT_EQ(s.findings.size(), 1u);
        // The container has no value of its own, so "x" stands in for it when empty contexts are
        // checked; otherwise the entry is left out. Zeile is a filled field and appears both
        // times.
        const auto expected = leereKontexte ? oska::plugin2::iface::IndexFieldList{{"Einz", "x"}, {"Zeile", "z2"}}
                                            : oska::plugin2::iface::IndexFieldList{{"Zeile", "z2"}};
        EXPECT_EQ(s.findings[0].indexFelder, expected) << leereKontexte;
    }
}

TEST_F(AdapterFixture, FieldFormAndOptionalValues)
{
    meta.values["W58DV"] = false;
    YuqErgebnisAdapter adapter(params, block, meta, sink);
    // The negative first index is on purpose: it must be reported as "0", not as "-5".
    adapter.addHinweis("/SE/R", "600200", YUQIdentifier("/SE/Einz/Null", Ids{-5, 1, 1}), "H");
    ASSERT_EQ(sink.findings.size(), 1u);
    const auto& f = sink.findings[0];
    EXPECT_EQ(f.kind, oska::host::Finding::Kind::Hinweis);
    EXPECT_EQ(f.feld, "Null");
    EXPECT_EQ(f.ersterIndex, "0");
    EXPECT_FALSE(f.vordruckZeilennummer.has_value()) << "line number 0 is not set";
    // The identifier was built without the third argument, so the value stays unset instead of
    // becoming a number.
    EXPECT_FALSE(f.usb.has_value());
    EXPECT_EQ(adapter.getAnzahlHinweise(), 1u);
    EXPECT_EQ(adapter.getAnzahlFehler(), 0u);
}

TEST_F(AdapterFixture, TestIdNumberErrorsAreDroppedOnlyForTestCases)
{
    for (bool testfall : {true, false}) {
        params.testfall = testfall;
        // A fresh sink and adapter for each round keep the counts of the first from leaking into
        // the second.
        oska::host::RecordingResultSink s;
        YuqErgebnisAdapter adapter(params, block, meta, s);
        adapter.addFehler("formalePruefung", "testIDNummer", YUQIdentifier("/SE/Art", Ids{1, 1}), "x");
        adapter.addHinweis("formalePruefung", "testIDNummer", YUQIdentifier("/SE/Art", Ids{1, 1}), "x");
        adapter.addInfo("r", "n", YUQIdentifier("/SE/Art", Ids{1, 1}), "x");
        EXPECT_EQ(adapter.getAnzahlFehler(), testfall ? 0u : 1u);
        // The two rounds differ by exactly one finding, the error; a dropped error is also missing
        // from the adapter's own count.
        EXPECT_EQ(s.findings.size(), testfall ? 1u : 2u);
    }
}

TEST(YuqLoggerAdapter, PrefixesLinesAndMapsLevels)
{
    oska::host::StandInEnvironment env;
    env.install();
    YuqLoggerAdapter logger(nullptr);
    EXPECT_FALSE(logger.isTraceEnabled());
    logger.debug("d");
    logger.trace("t");
    logger.warn("w");
    logger.fatal("f");
    // Four calls give four lines although trace is reported as disabled: the adapter does not
    // filter, and callers are expected to ask isTraceEnabled first if they want to save the work.
    ASSERT_EQ(env.logger.lines.size(), 4u);
    EXPECT_EQ(env.logger.lines[0].text, "YUQ  d");
    EXPECT_EQ(env.logger.lines[0].level, 1u);
    EXPECT_EQ(env.logger.lines[1].level, 0u);
    EXPECT_EQ(env.logger.lines[2].level, 3u);
    EXPECT_EQ(env.logger.lines[3].level, 4u);

    // Changed after the first logger was made, which must keep its answer; only the second one
    // sees the new value, and the one setting turns on both trace and debug.
    env.settings[SETTING_LOGGER_DEBUG] = "true";
    EXPECT_FALSE(logger.isTraceEnabled()) << "the switch is read once, when the run's adapter is made";
    YuqLoggerAdapter tracing(nullptr);
    EXPECT_TRUE(tracing.isTraceEnabled());
    EXPECT_TRUE(tracing.isDebugEnabled());
}

TEST(DefdatenSteuernummerImpl, RefillsItsObjectsOnEveryCall)
{
    auto host = oska::host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                  "/host/data/steuernummer-definitionen.json");
    DefdatenSteuernummerImpl defs(host);
    const auto* first = defs.getFormatierung(28);
    // Has to be checked before the next call, which overwrites the object behind this pointer.
    // Code that needs two formats at once must copy the values out.
    EXPECT_EQ(first->getStellenFinanzamt(), 2u);
    const auto* second = defs.getFormatierung(91);
    EXPECT_EQ(first, second) << "one object, refilled";
    EXPECT_EQ(second->getStellenFinanzamt(), 3u);
    EXPECT_TRUE(defs.getNegativmuster(91)->empty());
    // Asked after the empty answer for 91, so this also shows that the list is filled again.
    EXPECT_EQ(defs.getNegativmuster(28)->size(), 1u);
    EXPECT_EQ(defs.getPruefziffernverfahren(23, 2301, 1)->getBezeichnung(), "2er-Verfahren");
    EXPECT_EQ(defs.getBundesland(91), "BY");
    EXPECT_FALSE(defs.istFinanzamtsnummerBekannt(-1));
}
