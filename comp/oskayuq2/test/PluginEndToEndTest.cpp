// Drives the plug-in through its exported functions, as the command-line host does.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "comp/oskayuq2/test/LoadedPlugin.h"

namespace iface = oska::plugin2::iface;
using namespace oska::host;
using oska::yuq2::testing::LoadedPlugin;

namespace {

// Binary mode passes the bytes of the file on unchanged, which matters because the tests cut the
// text by offsets. A file that cannot be opened gives an empty string and no error here; the test
// then fails at its first read, as empty text is answered with 610301006.
std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(OSKA_SOURCE_DIR) + "/comp/oskayuq2/test/data/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST_F(LoadedPlugin, InitialisationReportsVersionsAndFourRegistrations)
{
    StandInPluginHost host;
    EXPECT_TRUE(get<oska_plugin2_initialize_fn>("oska_plugin2_initialize")(&host));
    EXPECT_EQ(host.productVersion, "42, 3, 2, 0");
    EXPECT_EQ(host.fileVersion, "2025, 42, 3, 2");
    EXPECT_EQ(host.interfaceVersion, "42.0.0.0");
    // The pairs shared by all four registrations. A change to the form's version or year has to be
    // carried over here and into the template entry below.
    const iface::RegistrationProperties base = {{"Datenart", "Q41"},
                                                {"Label-Information", "17.0"},
                                                {"Veranlagungszeitraum", "2021"},
                                                {"YUQ Runtime-Version", "52_0"}};
    iface::RegistrationProperties withTemplate = base;
    withTemplate["Druckvorlage-Information"] = "2021_q41.xml*17.0";
    // An ASSERT, because the loop below indexes the registrations up to 3 and must not run on a
    // shorter list.
    ASSERT_EQ(host.registrations.size(), 4u);
    // The rows stand in the order of registration, not of their ids: 1, 4, 7, 2. The props members
    // are references to base and withTemplate, so both maps must stay unchanged and alive until
    // the loop is done. Only the data processing service, id 2, carries the template entry.
    const struct {
        int32_t id;
        const char* name;
        const iface::RegistrationProperties& props;
    } expected[] = {{1, "oska_plugin_get_selectlistservice_zaru", base},
                    {4, "oska_plugin_get_processinginformation_service_zaru", base},
                    {7, "oska_plugin_get_schema_resolver_service_zaru", base},
                    {2, "oska_plugin_get_dataprocessing_service_zaru", withTemplate}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(host.registrations[i].serviceId, expected[i].id);
        EXPECT_EQ(host.registrations[i].exportName, expected[i].name);
        EXPECT_EQ(host.registrations[i].key, "ZARU_2021");
        EXPECT_EQ(host.registrations[i].properties, expected[i].props);
        // Looks the registered name up in the loaded library, so a name that was registered but is
        // not exported, or is spelt differently, fails here.
        EXPECT_NE(get<void*>(expected[i].name), nullptr) << "the registered name is an export";
    }

    std::list<int32_t> types;
    auto getTypes = get<oska_plugin_get_types_fn>("oska_plugin_get_types");
    getTypes(&types);
    // The second call on the same list shows that the function appends and does not clear: each
    // call adds one 2, which gives {2, 2}.
    getTypes(&types);
    EXPECT_EQ(types, (std::list<int32_t>{2, 2}));
}

TEST_F(LoadedPlugin, ProcessingInformationAnswersThePropertyList)
{
    // The context is created with a bare new and not deleted here, since the service takes it
    // over; the CountedContext test checks this for ProcessingInfoService. The unique_ptr in turn
    // makes the test the owner of the service.
    std::unique_ptr<iface::IProcessingInfoService> info(
        get<oska_get_processinginformation_service_fn>("oska_plugin_get_processinginformation_service_zaru")(
            new StandInHostContext));
    std::string v;
    ASSERT_TRUE(info->getProperty("verfahren", v));
    EXPECT_EQ(v, "SorvikErklaerung");
    ASSERT_TRUE(info->getProperty("validateXmlFull", v));
    EXPECT_EQ(v, "true");
    // The key is not among the nine pairs of the plug-in, so the lookup fails. DataProcessingInfo
    // then falls back to a limit of one block.
    EXPECT_FALSE(info->getProperty("allowMultipleData", v));
}

TEST_F(LoadedPlugin, SchemaResolverHandsOutTheEmbeddedSchemas)
{
    std::unique_ptr<iface::ISchemaResolverService> resolver(
        get<oska_get_schema_resolver_service_fn>("oska_plugin_get_schema_resolver_service_zaru")(
            new StandInHostContext));
    std::string name;
    ASSERT_TRUE(resolver->getSchemaName(name));
    EXPECT_EQ(name, "sorvik11_Q41_2021_extern.xsd");
    EXPECT_FALSE(resolver->getSchemaName2(name));
    EXPECT_EQ(resolver->getDescription(), "Q41 (17.0-42.3-0)");
    for (const char* schema : {"sorvik11_Q41_2021_extern.xsd", "Q41-2021-Nutzdaten.xsd", "Q41-2021.xsd"}) {
        const unsigned char* stream = nullptr;
        uint32_t inflated = 0, compressed = 0;
        EXPECT_TRUE(resolver->resolve(schema, stream, inflated, compressed)) << schema;
        // The two sizes are neighbouring out parameters of the same type. Requiring the inflated
        // one to be the larger would expose a swap that the return value cannot show.
        EXPECT_GT(inflated, compressed) << schema;
    }
    const unsigned char* stream = nullptr;
    // Starting from 5 makes the zero below meaningful: a failed lookup resets the inflated size.
    // The name differs from a registered one only in its first letter, so it also shows that case
    // counts.
    uint32_t inflated = 5, compressed = 0;
    EXPECT_FALSE(resolver->resolve("q41-2021.xsd", stream, inflated, compressed));
    EXPECT_EQ(inflated, 0u);
}

TEST_F(LoadedPlugin, ReadThenWriteGivesBackTheBlocks)
{
    const std::string text = readFixture("envelope_minimal.xml");
    StandInRequest request(text);
    auto service = dataProcessing();
    ASSERT_EQ(service->readNutzdaten(request), 0);
    ASSERT_TRUE(request.datenTeilSet);
    // The read reports where the content lies as a start and a length within the request text, so
    // the same string must be used for cutting it out.
    const std::string datenTeil = text.substr(request.datenTeilStart, request.datenTeilLength);
    // Offset 5 means that five characters of the fixture stand between the start of the range and
    // the first block. The range therefore begins behind the opening tag, and the next check shows
    // that it ends before the closing one.
    EXPECT_EQ(datenTeil.find("<Nutzdatenblock>"), 5u) << "the content of DatenTeil";
    EXPECT_EQ(datenTeil.find("</DatenTeil>"), std::string::npos);
    // With one block there are two reports, 0 of 1 before the work and 1 of 1 after it.
    // LoopNutzdaten reports in the same form, but with 30 as the first number.
    EXPECT_EQ(env.progress, (std::vector<ProgressReport>{{10, 0, 1}, {10, 1, 1}}));
    // The write works from the list that the read left in the request, so the order of the two
    // calls is fixed; without a list the write answers 610001017.
    ASSERT_EQ(service->writeNutzdaten(request), 0);
    ASSERT_TRUE(request.writtenTextSet);
    const std::string& written = request.writtenText;
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(written.rfind("<Nutzdatenblock>", 0), 0u) << "no declaration, no envelope around the blocks";
    EXPECT_NE(written.find("<NutzdatenTicket>T-0001</NutzdatenTicket>"), std::string::npos);
    EXPECT_NE(written.find("<Empfaenger id=\"F\">2801</Empfaenger>"), std::string::npos);
    // The parser turns the entity into a plain ampersand, so the writer has to escape it again for
    // the text to stay well formed.
    EXPECT_NE(written.find("<AbsName>Muster &amp; Partner</AbsName>"), std::string::npos);
    EXPECT_EQ(written.find("xmlns=\"http://www.oska.example/sorvikxml"), std::string::npos)
        << "the envelope namespace counts as declared";

    // What the plug-in wrote reads back to the same blocks and writes the same text again.
    StandInRequest again("<Sorvik xmlns=\"http://www.oska.example/sorvikxml/schema/v11\"><TransferHeader/><DatenTeil>" +
                         written + "</DatenTeil></Sorvik>");
    ASSERT_EQ(service->readNutzdaten(again), 0);
    // Comparing the second text with the first, not with the fixture, leaves the writer free to
    // format differently from the input, while its own output has to be stable.
    ASSERT_EQ(service->writeNutzdaten(again), 0);
    EXPECT_EQ(again.writtenText, written);
}

TEST_F(LoadedPlugin, ReadingFailuresGiveTheirStatusCodes)
{
    struct Case {
        const char* text;
        int32_t code;
        const char* log;
    };
    const std::string ns = "xmlns=\"http://www.oska.example/sorvikxml/schema/v11\"";
    // The block is left open after its header, so each row can add no, one or two Nutzdaten
    // elements and then close it.
    const std::string block = "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>1</NutzdatenTicket>"
                              "<Empfaenger id=\"F\">2801</Empfaenger></NutzdatenHeader>";
    const std::string q41 = "<Q41 xmlns=\"http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021\" "
                            "version=\"2021\"><ZARU><Allg><E6000016>x</E6000016></Allg></ZARU></Q41>";
    // Each row holds the request text, the expected status and a part of the log line. The status
    // is text because the rows are arrays of strings, and the loop converts it with stoi. A
    // missing DatenTeil and a repeated Nutzdaten element have codes of their own; the other rows
    // share 610301006 and differ by message. The last row expects a document type with an external
    // entity to end as a reading error too.
    const std::string cases[][3] = {
        {"", "610301006", "Fehler beim Lesen der XML-Daten: "},
        {"kein xml", "610301006", "Fehler beim Lesen der XML-Daten: "},
        {"<Andere " + ns + "/>", "610301252", "Keinen DatenTeil in den XML-Daten gefunden"},
        {"<Sorvik " + ns + "><DatenTeil/></Sorvik>", "610301006", "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {"<Sorvik " + ns + "><DatenTeil>" + block + "</Nutzdatenblock></DatenTeil></Sorvik>", "610301006",
         "Kein Nutzdaten-Element innerhalb des 1. Nutzdatenblock gefunden"},
        {"<Sorvik " + ns + "><DatenTeil>" + block + "<Nutzdaten>" + q41 + "</Nutzdaten><Nutzdaten>" + q41 +
             "</Nutzdaten></Nutzdatenblock></DatenTeil></Sorvik>",
         "610301109", "Mehrere Nutzdaten-Elemente innerhalb des 1. Nutzdatenblocks gefunden"},
        {"<!DOCTYPE Sorvik [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Sorvik " + ns + "><DatenTeil>&x;</DatenTeil></Sorvik>",
         "610301006", "Fehler beim Lesen der XML-Daten: "},
    };
    for (const auto& c : cases) {
        StandInRequest request(c[0]);
        // The logger belongs to the fixture and outlives the row. Without clearing it, a line from
        // an earlier row could satisfy the match, as the first two rows expect the same text.
        env.logger.lines.clear();
        auto service = dataProcessing();
        EXPECT_EQ(service->readNutzdaten(request), std::stoi(c[1])) << c[0];
        EXPECT_FALSE(env.logger.matching(c[2]).empty()) << c[0];
        EXPECT_EQ(request.getNutzdaten(), nullptr) << "no list is handed over on failure";
        // The failed read left no list in the request, so the write has nothing to work on and
        // must say so instead of producing empty text.
        EXPECT_EQ(service->writeNutzdaten(request), 610001017) << "a write without a read";
    }
}

TEST_F(LoadedPlugin, NestingDeeperThanTheFormIsAClearReadingError)
{
    const std::string ns = "xmlns=\"http://www.oska.example/sorvikxml/schema/v11\"";
    // Wraps the inner text in the given number of A elements: nested(2, "1") gives
    // <A><A>1</A></A>.
    const auto nested = [](std::size_t depth, const std::string& inner) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i)
            text += "<A>";
        text += inner;
        for (std::size_t i = 0; i < depth; ++i)
            text += "</A>";
        return text;
    };
    const std::string head = "<Sorvik " + ns + "><DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\">"
                             "<NutzdatenTicket>1</NutzdatenTicket><Empfaenger id=\"F\">2801</Empfaenger>"
                             "</NutzdatenHeader><Nutzdaten><Q41 version=\"2021\">";
    const std::string tail = "</Q41></Nutzdaten></Nutzdatenblock></DatenTeil></Sorvik>";
    const std::string inPayload = head + nested(100000, "1") + tail;
    // This text has no DatenTeil at all. That it still ends with 610301006, not with the 610301252
    // of a missing DatenTeil, shows that the depth limit also holds while the DatenTeil is being
    // looked for.
    const std::string aroundDatenTeil = "<Sorvik " + ns + ">" + nested(100000, "") + "</Sorvik>";
    for (const std::string* text : {&inPayload, &aroundDatenTeil}) {
        StandInRequest request(*text);
        env.logger.lines.clear();
        auto service = dataProcessing();
        EXPECT_EQ(service->readNutzdaten(request), 610301006);
        const auto lines = env.logger.matching("tiefer verschachtelt als 17 Ebenen (bei /Sorvik/");
        ASSERT_EQ(lines.size(), 1u);
        // A full path through 100000 A elements would take at least 200000 characters, two for
        // each level, so the bound of 400 fails if the path is not shortened.
        EXPECT_LT(lines.front().size(), 400u) << "the path is named by its first elements only";
        EXPECT_EQ(request.getNutzdaten(), nullptr);
    }
    // As deep as the form's deepest field is read; the formal check then reports the unknown field.
    StandInRequest request(head + nested(8, "1") + tail);
    // Sorvik, DatenTeil, Nutzdatenblock, Nutzdaten and Q41 make five levels, and the eight A
    // elements bring the depth to 13, below the 17 named in the message.
    EXPECT_EQ(dataProcessing()->readNutzdaten(request), 0);
}

TEST_F(LoadedPlugin, AFieldTheFormDoesNotModelFailsTheWriteAndKeepsTheFindings)
{
    StandInRequest request(readFixture("envelope_unmodelled_field.xml"));
    auto defs = JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                       "/host/data/steuernummer-definitionen.json");
    RecordingResultSink sink;
    auto service = dataProcessing();
    ASSERT_EQ(service->readNutzdaten(request), 0);
    // 610001002 stands for errors in the data and counts as processed for isProcessingOk. The list
    // stays in the request, so the write below is really tried and fails for its own reason, with
    // 610001032.
    EXPECT_EQ(service->process(request, defs, sink), 610001002);
    // A copy taken before the write, so the last check can show that the failed write neither
    // dropped nor added findings.
    const auto findings = sink.findings;
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                            [](const auto& f) { return f.regelNummer == "feldUnbekannt"; }));
    EXPECT_EQ(service->writeNutzdaten(request), 610001032);
    EXPECT_EQ(env.logger.matching("Fehler beim Erstellen der Nutzdaten: The field identifier '/Vorsatz/Datum' "
                                  "is not modelled in the meta data.").size(), 1u);
    EXPECT_FALSE(request.writtenTextSet) << "no text is handed over for a failed write";
    EXPECT_EQ(sink.findings.size(), findings.size());
}

TEST_F(LoadedPlugin, ValidationReportsFormalErrorsToTheHost)
{
    StandInRequest request(readFixture("envelope_minimal.xml"));
    auto defs = JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                       "/host/data/steuernummer-definitionen.json");
    RecordingResultSink sink;
    auto service = dataProcessing();
    ASSERT_EQ(service->readNutzdaten(request), 0);
    const int32_t status = service->process(request, defs, sink);
    // The fixture may pass, give hints or give errors, so the test does not depend on the outcome
    // of single rules. Any other status would mean that processing broke off.
    EXPECT_TRUE(status == 0 || status == 610001002 || status == 610001003) << status;
    for (const auto& f : sink.findings) {
        EXPECT_TRUE(f.regelNummer.has_value());
        EXPECT_EQ(f.nutzdatenTicket, "T-0001");
    }
    // The error status and the reports must agree in both directions. With status 0 or 610001003 a
    // single finding or content error fails the test, and so does 610001002 with nothing reported.
    EXPECT_EQ(status == 610001002, !sink.findings.empty() || !sink.contentErrors.empty());
}
