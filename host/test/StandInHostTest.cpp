#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "host/iface/FactoryLookup.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInRequest.h"

using namespace oska::plugin2::iface;
using oska::host::StandInEnvironment;

// The order of the checks carries the test: nothing installed, then an installed environment
// inside a block, then the state after that block has ended. An environment left installed by an
// earlier test in the same process would break the first check.
TEST(StandInFactories, OnlyTheInstalledEnvironmentOffersFactories)
{
    EXPECT_EQ(getFactoryFuncById(FACTORY_SETTINGS), nullptr);
    EXPECT_EQ(makeHostObject<IHostLogger>(FACTORY_LOGGER, nullptr), nullptr) << "the logger factory is always there";
    {
        // The inner block ends the environment's lifetime before the last check, which needs the
        // destructor to have run.
        StandInEnvironment env;
        env.install();
        EXPECT_NE(getFactoryFuncById(FACTORY_SETTINGS), nullptr);
        EXPECT_EQ(getFactoryFuncById(2), nullptr) << "no factory behind an unknown id";
        // One factory can be switched off while the environment stays installed, so a test can
        // imitate a host that lacks a single service.
        env.offer(FACTORY_HERSTELLER, false);
        EXPECT_EQ(getFactoryFuncById(FACTORY_HERSTELLER), nullptr);
    }
    EXPECT_EQ(getFactoryFuncById(FACTORY_SETTINGS), nullptr) << "a destroyed environment withdraws itself";
}

TEST(StandInFactories, ObjectsAnswerFromTheEnvironment)
{
    StandInEnvironment env;
    env.install();
    env.settings = {{"test.datum", "20210615120000"}, {"flag", "true"}, {"odd", "maybe"}};
    // The key is the permission asked for and the list holds the ids that have it. So "12345"
    // passes for 4 and fails for 5, and "99999" fails for 4.
    env.permissions[4] = {"12345"};

    std::unique_ptr<ISettings> settings(makeHostObject<ISettings>(FACTORY_SETTINGS, nullptr));
    std::string s;
    bool b = false;
    EXPECT_EQ(settings->getString("test.datum", s), 0);
    EXPECT_EQ(s, "20210615120000");
    // The old content makes the next check strict: a getString that returned 0 without writing
    // would leave "frueher" in place.
    s = "frueher";
    EXPECT_EQ(settings->getString("missing", s), 0) << "an unset text setting is an empty text";
    EXPECT_EQ(s, "");
    EXPECT_EQ(settings->getBool("flag", b), 0);
    EXPECT_TRUE(b);
    EXPECT_NE(settings->getBool("odd", b), 0) << "a text that is no yes/no value is not a boolean setting";

    std::unique_ptr<IProgressReporter> progress(makeHostObject<IProgressReporter>(FACTORY_PROGRESS, nullptr));
    progress->meldeFortschritt(10, 0, 2);
    // The reporter is destroyed before the environment is read, so the report must already have
    // reached env and cannot live in the object.
    progress.reset();
    ASSERT_EQ(env.progress.size(), 1u) << "reports outlive the reporter object";
    EXPECT_EQ(env.progress[0], (oska::host::ProgressReport{10, 0, 2}));

    std::unique_ptr<IHersteller> hersteller(makeHostObject<IHersteller>(FACTORY_HERSTELLER, nullptr));
    hersteller->setHerstellerId("12345");
    EXPECT_TRUE(hersteller->hatBerechtigung(4));
    EXPECT_FALSE(hersteller->hatBerechtigung(5));
    hersteller->setHerstellerId("99999");
    EXPECT_FALSE(hersteller->hatBerechtigung(4));

    // This pointer stays raw, unlike the other objects here: it points at the member env.logger,
    // and a unique_ptr would try to delete part of a stack object.
    auto* logger = makeHostObject<IHostLogger>(FACTORY_LOGGER, nullptr);
    ASSERT_EQ(logger, &env.logger) << "the host keeps the logger; the plug-in never owns it";
    // The threshold is set after the logger was fetched and still counts, because both names mean
    // the same object. Level 1 lies below 2 and is dropped, level 4 is kept, which leaves one
    // line.
    env.logger.minLevel = 2;
    logger->log(1, "dropped");
    logger->log(4, "kept");
    ASSERT_EQ(env.logger.lines.size(), 1u);
    EXPECT_EQ(env.logger.lines[0].text, "kept");
}

// A host that reads no line back keeps none; lines it echoes are still written.
TEST(StandInLogger, KeepsNoLineWhenNothingReadsThem)
{
    oska::host::RecordingLogger logger;
    // With keeping off and no echo stream there is nowhere for a line to go, so even level 4
    // reports as disabled and a caller can skip building the text.
    logger.keep = false;
    EXPECT_FALSE(logger.isLevelEnabled(4)) << "a line that goes nowhere need not be made";
    logger.log(4, "niemand liest das");
    EXPECT_TRUE(logger.lines.empty());

    std::ostringstream echo;
    // The echo gives lines a destination again, so the threshold decides: 1 is below 2 and off, 2
    // itself is on. Keeping is still off, hence the empty list beside the written line.
    logger.echo = &echo;
    logger.minLevel = 2;
    EXPECT_FALSE(logger.isLevelEnabled(1));
    EXPECT_TRUE(logger.isLevelEnabled(2));
    logger.log(1, "zu leise");
    logger.log(2, "gezeigt");
    EXPECT_TRUE(logger.lines.empty());
    EXPECT_EQ(echo.str(), "[2] gezeigt\n");
}

TEST(StandInFileSystem, CreatesOnlyNewFiles)
{
    StandInEnvironment env;
    env.install();
    auto dir = std::filesystem::temp_directory_path() / "oskahost-fs-test";
    std::filesystem::create_directories(dir);
    auto file = (dir / "out.pdf").string();
    // A run that was cut short may have left the file behind, and then the first two checks would
    // fail. Removing a file that does not exist is no error.
    std::filesystem::remove(file);

    std::unique_ptr<IFileSystem> fs(makeHostObject<IFileSystem>(FACTORY_FILESYSTEM, nullptr));
    fs->setPfad(file);
    EXPECT_FALSE(fs->pruefeZugriff(0));
    EXPECT_TRUE(fs->legeAn());
    EXPECT_TRUE(fs->pruefeZugriff(0));
    EXPECT_TRUE(fs->pruefeZugriff(2));
    EXPECT_FALSE(fs->legeAn()) << "an existing file is not created again";
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this cleanup.
    std::filesystem::remove_all(dir);
}

TEST(StandInTaxNumberDefinitions, ShippedFixtureAnswersPerState)
{
    // The path is built from the source directory given at compile time, so the test does not
    // depend on the working directory.
    auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                  "/host/data/steuernummer-definitionen.json");
    EXPECT_EQ(defs.getBundesland(91), "BY");
    // An unknown number is answered with an empty text, not with an exception.
    EXPECT_EQ(defs.getBundesland(7), "");
    EXPECT_TRUE(defs.istBundeslandGueltig("BW"));
    EXPECT_FALSE(defs.istBundeslandGueltig("bw"));
    EXPECT_TRUE(defs.istFinanzamtsnummerBekannt(2801));
    EXPECT_FALSE(defs.istFinanzamtsnummerBekannt(2800));
    std::unique_ptr<IHostFormatierung> f(defs.erzeugeFormatierung(91));
    EXPECT_EQ(f->getStellenFinanzamt(), 3u);
    std::unique_ptr<IHostPruefziffernverfahren> v(defs.erzeugePruefziffernverfahren(23, 2301, 0));
    EXPECT_EQ(v->getBezeichnung(), "2er-Verfahren");
    EXPECT_EQ(defs.getNegativmuster(28).size(), 1u);
    EXPECT_TRUE(defs.getNegativmuster(91).empty());
    EXPECT_FALSE(defs.getVerboteneTeilstrings().empty());
}

TEST(StandInTaxNumberDefinitions, TheOfficesOfTheSamplesHaveANameForPrint)
{
    const auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                        "/host/data/steuernummer-definitionen.json");
    const oska::host::StandInKonverter konverter(defs.getFinanzamtsnamen());
    std::string zeile1, zeile2, zeile3, zeile4, zeile5;
    for (uint32_t nummer : {2801u, 2815u, 2893u, 9101u, 9181u, 2301u, 2324u}) {
        ASSERT_TRUE(defs.istFinanzamtsnummerBekannt(nummer));
        // Without clearing, the name found for the previous number could satisfy the check for
        // this one.
        zeile1.clear();
        EXPECT_EQ(konverter.getFinanzamtsname(std::to_string(nummer), zeile1, zeile2, zeile3, zeile4, zeile5, false),
                  0)
            << nummer;
        EXPECT_FALSE(zeile1.empty()) << nummer;
    }
    EXPECT_NE(konverter.getFinanzamtsname("2800", zeile1, zeile2, zeile3, zeile4, zeile5, false), 0);
    EXPECT_NE(oska::host::StandInKonverter().getFinanzamtsname("2801", zeile1, zeile2, zeile3, zeile4, zeile5, false),
              0)
        << "a converter without names knows none";
}

// Three stages of failure: a file that cannot be opened, text that is not JSON, and valid JSON
// whose "nummer" has the wrong type. Only the first fixes the exception type.
TEST(StandInTaxNumberDefinitions, BrokenInputIsAClearError)
{
    EXPECT_THROW(oska::host::JsonSteuernummerDefinitionen::fromFile("/nonexistent/defs.json"), std::runtime_error);
    EXPECT_ANY_THROW(oska::host::JsonSteuernummerDefinitionen::fromText("{ not json"));
    EXPECT_ANY_THROW(oska::host::JsonSteuernummerDefinitionen::fromText("{\"laender\": [{\"nummer\": \"x\"}]}"));
}

TEST(StandInResultSink, KeepsOnlyTheValuesThatWereSet)
{
    oska::host::RecordingResultSink sink;
    std::unique_ptr<IResultRecord> r(sink.erzeugeErgebnis());
    r->setRegelNummer("600010");
    r->setText("Meldung");
    sink.addHinweisErgebnis(*r);
    ASSERT_EQ(sink.findings.size(), 1u);
    const auto& f = sink.findings[0];
    EXPECT_EQ(f.kind, oska::host::Finding::Kind::Hinweis);
    EXPECT_EQ(f.regelNummer, "600010");
    EXPECT_FALSE(f.usb.has_value());
    EXPECT_FALSE(f.vordruckZeilennummer.has_value());
}

namespace {

// Fills every value of a record from one seed: rule texts repeat every third finding, the field
// is new each time, every fifth finding carries a text larger than a pool block.
void fill(IResultRecord& r, int seed)
{
    r.setNutzdatenTicket("T-0001");
    r.setFeld("/ZARU[1]/SE[" + std::to_string(seed) + "]/E6000601[1]");
    r.setLetzterIndex(std::to_string(seed));
    r.setErsterIndex("");
    r.setVordruckZeilennummer(std::to_string(seed % 3));
    r.setIndexFelder({{"E6000001", "Partner " + std::to_string(seed % 3)}, {"E6000002", ""}});
    // Even seeds leave this value unset, so the tests can tell "never set" from the empty texts
    // set above and below.
    if (seed % 2)
        r.setUsb("1");
    r.setPrivateKennnummer("");
    r.setRegelPfad("/ZARU/Regel_" + std::to_string(seed % 3));
    r.setRegelNummer(std::to_string(600000 + seed % 3));
    // 70000 characters exceed the pool's block of 16384 bytes, so such a text needs its own
    // allocation. Seed 5 gives a run of 'f'; the same long text returns after 130 seeds, the
    // common multiple of 5 and 26.
    r.setText(seed % 5 == 0 ? std::string(70000, static_cast<char>('a' + seed % 26)) : "Meldung " + std::to_string(seed % 3));
}

void expectFilled(const oska::host::Finding& f, int seed)
{
    SCOPED_TRACE(seed);
    // fill does not set the kind. It comes from the add call the test chooses, with multiples of 4
    // added as Hinweis, so the caller must keep to that split.
    EXPECT_EQ(f.kind, seed % 4 ? oska::host::Finding::Kind::Fehler : oska::host::Finding::Kind::Hinweis);
    EXPECT_EQ(f.nutzdatenTicket, "T-0001");
    EXPECT_EQ(f.feld, "/ZARU[1]/SE[" + std::to_string(seed) + "]/E6000601[1]");
    EXPECT_EQ(f.letzterIndex, std::to_string(seed));
    EXPECT_EQ(f.ersterIndex, "") << "an empty text that was set is kept as set";
    EXPECT_EQ(f.vordruckZeilennummer, std::to_string(seed % 3));
    const IndexFieldList felder{{"E6000001", "Partner " + std::to_string(seed % 3)}, {"E6000002", ""}};
    EXPECT_EQ(f.indexFelder, felder);
    EXPECT_EQ(f.usb, seed % 2 ? std::optional<std::string>("1") : std::nullopt);
    EXPECT_EQ(f.privateKennnummer, "");
    EXPECT_EQ(f.regelPfad, "/ZARU/Regel_" + std::to_string(seed % 3));
    EXPECT_EQ(f.regelNummer, std::to_string(600000 + seed % 3));
    EXPECT_EQ(f.text,
              seed % 5 == 0 ? std::string(70000, static_cast<char>('a' + seed % 26)) : "Meldung " + std::to_string(seed % 3));
}

} // namespace

TEST(StandInResultSink, KeepsEveryValueOfManyFindingsInOrder)
{
    constexpr int N = 3000;  // several pool blocks
    // Declared outside the block so that it outlives the sink whose findings are assigned to it.
    auto copy = std::make_unique<oska::host::FindingList>();
    {
        oska::host::RecordingResultSink sink;
        for (int seed = 0; seed < N; ++seed) {
            std::unique_ptr<IResultRecord> r(sink.erzeugeErgebnis());
            fill(*r, seed);
            if (seed % 4)
                sink.addFehlerErgebnis(*r);
            else
                sink.addHinweisErgebnis(*r);
        }
        ASSERT_EQ(sink.findings.size(), static_cast<std::size_t>(N));
        int seed = 0;
        for (const oska::host::Finding& f : sink.findings)
            expectFilled(f, seed++);
        *copy = sink.findings;
    }
    // The copy owns its texts: the sink that made them is gone.
    ASSERT_EQ(copy->size(), static_cast<std::size_t>(N));
    // A sample of the cases: 0 and 1500 are hints with a long text, 5 is an error with a long
    // text, 1 and 2999 are errors with short texts and usb set.
    for (int seed : {0, 1, 5, N / 2, N - 1})
        expectFilled((*copy)[static_cast<std::size_t>(seed)], seed);
}

TEST(StandInResultSink, DirectFindingsKeepEveryValue)
{
    oska::host::RecordingResultSink sink;
    // Empty arguments count as set: usb is passed as "" and must come back as "", not as a missing
    // value. The last three arguments become regelPfad, regelNummer and text.
    sink.addDirekt("T-1", "/A[1]", "", "2", "", {{"K", "x"}}, "", "", "formalePruefung", "kontextLeer", "leer");
    ASSERT_EQ(sink.findings.size(), 1u);
    const auto f = sink.findings[0];
    EXPECT_EQ(f.kind, oska::host::Finding::Kind::Direkt);
    EXPECT_EQ(f.nutzdatenTicket, "T-1");
    EXPECT_EQ(f.feld, "/A[1]");
    EXPECT_EQ(f.letzterIndex, "");
    EXPECT_EQ(f.ersterIndex, "2");
    EXPECT_EQ(f.vordruckZeilennummer, "");
    EXPECT_EQ(f.indexFelder, (IndexFieldList{{"K", "x"}}));
    EXPECT_EQ(f.usb, "");
    EXPECT_EQ(f.privateKennnummer, "");
    EXPECT_EQ(f.regelPfad, "formalePruefung");
    EXPECT_EQ(f.regelNummer, "kontextLeer");
    EXPECT_EQ(f.text, "leer");
}

TEST(StandInResultSink, RefusesARecordOfAnotherSink)
{
    oska::host::RecordingResultSink a, b;
    std::unique_ptr<IResultRecord> r(a.erzeugeErgebnis());
    r->setText("Meldung");
    // The refusal must change neither side: b stays empty, and the record can still be added to
    // the sink that created it.
    EXPECT_THROW(b.addFehlerErgebnis(*r), std::invalid_argument);
    EXPECT_TRUE(b.findings.empty());
    a.addFehlerErgebnis(*r);
    EXPECT_EQ(a.findings[0].text, "Meldung");
}
