// Printing through the plug-in's exported entry points, as the host does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "comp/oskayuq2/test/LoadedPlugin.h"
#include "host/print/standin/StandInPdfGenerator.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/StandInRequest.h"

namespace {

namespace iface = oska::plugin2::iface;
using namespace oska::host;

std::string leseDatei(const std::string& pfad)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
    // empty text, not an error.
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string BEISPIEL = std::string(OSKA_SOURCE_DIR) + "/examples/zaru_2021_partnership.xml";
// Key in env.settings under which a test supplies a template, either as XML text or as the path of
// a file.
const char* const EINSTELLUNG = "Druck.Vorlage.Extern";

class PrintThroughThePlugin : public oska::yuq2::testing::LoadedPlugin {
protected:
    std::unique_ptr<iface::ISorvikDataProcessingService> dienst() { return dataProcessing(); }

    // Reads the statement and prints it; the status of the print.
    int32_t drucke(StandInRequest& request, oska::print2::StandInPdfGenerator& generator)
    {
        const auto service = dienst();
        // Reading has to come first, since print works on what it leaves in the request. EXPECT is
        // used because the fatal ASSERT macros need a function that returns void.
        EXPECT_EQ(service->readNutzdaten(request), 0);
        request.parameters.pdfPfad = "X:\\out\\druck.pdf";
        return service->print(request, &konverter, &generator);
    }

    bool geloggt(const std::string& text) const { return !env.logger.matching(text).empty(); }

    // The tax-office names of the stand-in host's data, as the command-line host hands them over.
    const JsonSteuernummerDefinitionen definitionen = JsonSteuernummerDefinitionen::fromFile(
        std::string(OSKA_SOURCE_DIR) + "/host/data/steuernummer-definitionen.json");
    // Has to stay below definitionen, which its initialiser reads.
    StandInKonverter konverter{definitionen.getFinanzamtsnamen()};
};

TEST_F(PrintThroughThePlugin, ThePrintOfTheSampleLogsNoError)
{
    StandInRequest request(leseDatei(BEISPIEL));
    oska::print2::StandInPdfGenerator generator;
    // Fatal, because without a successful print there may be no record for at(0) below.
    ASSERT_EQ(drucke(request, generator), 0);
    // Collecting the texts instead of counting them makes a failed comparison show the messages
    // themselves.
    std::vector<std::string> fehler;
    for (const auto& zeile : env.logger.lines)
        if (zeile.level >= 4)
            fehler.push_back(zeile.text);
    EXPECT_EQ(fehler, std::vector<std::string>{});
    // The export must hold a name from konverter's table and not the bare number 2801.
    EXPECT_NE(generator.getRecords().at(0)["exports"]["export.meta.finanzamtname"], "2801");
}

// With a recorder, the engine hands each field on as it is printed and keeps no record itself:
// the pieces make the record that it keeps without one.
TEST_F(PrintThroughThePlugin, ARecorderGetsTheRecordPieceByPieceAndNothingIsKept)
{
    // Notes the order of the calls in ereignisse and keeps the pieces apart, so that order, fields
    // and the remaining record can each be compared with a kept record.
    struct Aufzeichnung : oska::print2::PrintRecorder {
        void beginBlock() override { ereignisse.push_back("begin"); }
        void field(const nlohmann::json& f) override
        {
            ereignisse.push_back("field");
            felder.push_back(f);
        }
        void endBlock(nlohmann::json record, std::size_t anzahl) override
        {
            // The reported count goes into the event text, where it must match the number of field
            // calls.
            ereignisse.push_back("end " + std::to_string(anzahl));
            ohneFelder = std::move(record);
        }
        std::vector<std::string> ereignisse;
        nlohmann::json felder = nlohmann::json::array();
        nlohmann::json ohneFelder;
    } aufzeichnung;
    // The issue date is the case's transmission day, not the clock's, so both prints bear one
    // date even when midnight falls between them.
    const auto uebermittelt = [](StandInRequest& r) {
        r.parameters.printParameters.steuerfall.uebermittlungszeitpunkt = "20210615123000";
    };
    StandInRequest request(leseDatei(BEISPIEL));
    uebermittelt(request);
    oska::print2::StandInPdfGenerator aufzeichnend(2, aufzeichnung);
    ASSERT_EQ(drucke(request, aufzeichnend), 0);
    EXPECT_TRUE(aufzeichnend.getRecords().empty());

    // A request of its own, so that the first print can have no influence on this one.
    StandInRequest nochmals(leseDatei(BEISPIEL));
    uebermittelt(nochmals);
    oska::print2::StandInPdfGenerator behaltend;
    ASSERT_EQ(drucke(nochmals, behaltend), 0);
    // A copy, because the fields are erased from it below.
    nlohmann::json behalten = behaltend.getRecords().at(0);
    const std::size_t anzahl = behalten["fields"].size();
    // With no fields at all, the comparison piece by piece would prove little.
    ASSERT_GT(anzahl, 0u);
    std::vector<std::string> erwartet{"begin"};
    erwartet.insert(erwartet.end(), anzahl, "field");
    // For three fields, say, the expected events are begin, field, field, field, end 3.
    erwartet.push_back("end " + std::to_string(anzahl));
    EXPECT_EQ(aufzeichnung.ereignisse, erwartet);
    EXPECT_EQ(aufzeichnung.felder, behalten["fields"]);
    // Comes after the comparison of the fields: endBlock hands over a record without them, so they
    // must go before the rest can be equal.
    behalten.erase("fields");
    // The transmission time 20210615123000 in its printed form, without the time of day.
    EXPECT_EQ(behalten["globals"]["export.meta.ausfertigungsdatum"], "15.06.2021");
    EXPECT_EQ(aufzeichnung.ohneFelder, behalten);
}

TEST_F(PrintThroughThePlugin, PrintingLeavesThePayloadAsItWasRead)
{
    StandInRequest nurGelesen(leseDatei(BEISPIEL));
    const auto service = dienst();
    ASSERT_EQ(service->readNutzdaten(nurGelesen), 0);
    // The text written without any print is the yardstick for the one written after a print.
    ASSERT_EQ(service->writeNutzdaten(nurGelesen), 0);

    StandInRequest gedruckt(leseDatei(BEISPIEL));
    oska::print2::StandInPdfGenerator generator;
    ASSERT_EQ(drucke(gedruckt, generator), 0);
    // dienst is called anew here, so the payload has to come from the request and not from the
    // service object that printed.
    ASSERT_EQ(dienst()->writeNutzdaten(gedruckt), 0);
    EXPECT_EQ(gedruckt.writtenText, nurGelesen.writtenText);
    ASSERT_EQ(generator.getRecords().size(), 1u);
    EXPECT_EQ(generator.getRecords()[0]["exports"]["export.meta.veranlagungszeitraum"], "2021");
}

TEST_F(PrintThroughThePlugin, AnExternalTemplateFromTheSettings)
{
    // A blank and a byte order mark stand before the declaration and must not keep the text from
    // being taken as a template. Its laufdaten are empty, so the record has no fields.
    const std::string vorlage = " \xEF\xBB\xBF<?xml version=\"1.0\"?><oskaprint template=\"extern\"><laufdaten/></oskaprint>";
    env.settings[EINSTELLUNG] = vorlage;
    StandInRequest request(leseDatei(BEISPIEL));
    oska::print2::StandInPdfGenerator generator;
    EXPECT_EQ(drucke(request, generator), 0);
    EXPECT_TRUE(geloggt("oska::yuq2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"));
    EXPECT_TRUE(generator.getRecords().at(0)["fields"].empty());

    const std::string datei = std::filesystem::temp_directory_path() / "oska_print_vorlage.xml";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the print opens it.
    std::ofstream(datei) << "<oskaprint><laufdaten/></oskaprint>";
    // The same setting now holds a path: a value that is not taken as template text is read as
    // one.
    env.settings[EINSTELLUNG] = datei;
    StandInRequest ausDatei(leseDatei(BEISPIEL));
    EXPECT_EQ(drucke(ausDatei, generator), 0);
    EXPECT_TRUE(geloggt("Interpretiere sie als Dateipfad."));
    // Reached even after a failed check, as EXPECT does not end the test.
    std::filesystem::remove(datei);
}

TEST_F(PrintThroughThePlugin, ATemplatePathThatIsNoRegularFileIsRefused)
{
    // The directory exists, so the refusal is due to its kind and not to a path that leads
    // nowhere.
    env.settings[EINSTELLUNG] = std::filesystem::temp_directory_path().string();
    StandInRequest request(leseDatei(BEISPIEL));
    oska::print2::StandInPdfGenerator generator;
    EXPECT_EQ(drucke(request, generator), 610001001);
    EXPECT_TRUE(generator.getRecords().empty());
    EXPECT_TRUE(geloggt("Die Druckvorlage konnte nicht bereitgestellt werden"));
}

TEST_F(PrintThroughThePlugin, ATemplateThatIsNoTemplateFailsThePrint)
{
    // Well-formed XML, so what fails is the check of the root element.
    env.settings[EINSTELLUNG] = "<?xml version=\"1.0\"?><anders/>";
    StandInRequest request(leseDatei(BEISPIEL));
    oska::print2::StandInPdfGenerator generator;
    EXPECT_EQ(drucke(request, generator), 610001001);
    EXPECT_TRUE(geloggt("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Die Druckvorlage hat kein "
                        "Wurzelelement oskaprint"));
}

// Deeper than the engine's template parser can recurse: a failed print that says why, not a crash.
TEST_F(PrintThroughThePlugin, ATemplateNestedTooDeepFailsThePrint)
{
    // The blocks are never closed, so this text is malformed as well. The expected message names
    // the depth, which shows that the limit of 256 levels stops the parser before the absent end
    // tags matter.
    std::string vorlage = "<?xml version=\"1.0\"?><oskaprint><laufdaten>";
    for (int i = 0; i < 120000; ++i)
        vorlage += "<block>";
    env.settings[EINSTELLUNG] = vorlage;
    StandInRequest request(leseDatei(BEISPIEL));
    oska::print2::StandInPdfGenerator generator;
    EXPECT_EQ(drucke(request, generator), 610001001);
    EXPECT_TRUE(generator.getRecords().empty());
    EXPECT_TRUE(geloggt("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Die Druckvorlage ist tiefer "
                        "verschachtelt als 256 Ebenen"));
}

} // namespace
