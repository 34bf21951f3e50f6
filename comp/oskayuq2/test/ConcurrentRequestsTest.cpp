// The host may run requests of different statements on several threads through one loaded
// plug-in: eight threads, each reading, processing and writing its own generated statement
// through the same service object, many times, must get exactly what a serial run gets.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "comp/oskayuq2/test/LoadedPlugin.h"
#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInRequest.h"
#include "tools/payload/PayloadGenerator.h"

namespace {

namespace iface = oska::plugin2::iface;
using namespace oska::host;

// Also the number of statements, as each thread works on its own one.
constexpr int kThreads = 8;
constexpr int kRounds = 4;

// What a request leaves behind, in a form two runs can be compared by.
struct Outcome {
    // The zeros matter: when reading fails, processing is skipped and its code stays 0 in the
    // serial and the concurrent run alike.
    int32_t read = 0, processed = 0, written = 0;
    std::string findings;
    std::string payload;
    bool operator==(const Outcome&) const = default;
};

// Keeps the sink's order, so findings that arrive in another order count as a difference. An unset
// value and an empty one look the same here.
std::string describe(const RecordingResultSink& sink)
{
    std::ostringstream out;
    for (const Finding& f : sink.findings)
        out << kindName(f.kind) << ' ' << f.regelNummer.value_or("") << ' ' << f.feld.value_or("") << ' '
            << f.ersterIndex.value_or("") << ' ' << f.letzterIndex.value_or("") << ' ' << f.text.value_or("") << '\n';
    for (const auto& e : sink.contentErrors)
        out << "Inhaltsfehler " << e.fehlernummer << ' ' << e.nutzdatenTicket << '\n';
    return out.str();
}

class ConcurrentRequests : public oska::yuq2::testing::LoadedPlugin {
protected:
    // Request and sink are local to the call; only the service and the definitions are shared
    // between threads, and those are what the test puts under load.
    Outcome run(const std::string& statement)
    {
        StandInRequest request(statement);
        RecordingResultSink sink;
        Outcome o;
        o.read = service->readNutzdaten(request);
        if (o.read == 0)
            o.processed = service->process(request, definitionen, sink);
        // Runs even after a failed read, so that the written code can be compared in that case
        // too.
        o.written = service->writeNutzdaten(request);
        o.findings = describe(sink);
        // The TeleNummer is drawn at random for every request.
        static const std::regex tele("<TeleNummer>[^<]*</TeleNummer>");
        // Blanks the random number, without which no two payloads would be equal. The pattern is a
        // static local, initialized once even when several threads arrive together, and only read
        // afterwards.
        o.payload = std::regex_replace(request.writtenText, tele, "<TeleNummer/>");
        return o;
    }

    JsonSteuernummerDefinitionen definitionen =
        JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) + "/host/data/steuernummer-definitionen.json");
    std::unique_ptr<iface::ISorvikDataProcessingService> service;
};

TEST_F(ConcurrentRequests, EightThreadsGetWhatTheSerialRunGets)
{
    service = dataProcessing();

    std::vector<std::string> statements;
    std::vector<Outcome> serial;
    for (int i = 0; i < kThreads; ++i) {
        oska::tools::PayloadOptions options;
        // Partners run from 1 to 4 and rows from 1 to 2, so the eight pairs all differ: i = 5
        // gives 2 partners and 2 rows. Odd numbers also restrict the sections.
        options.partners = 1 + i % 4;
        options.rows = 1 + i / 4;
        if (i % 2 == 1)
            options.sections = {"ZARU", "SE"};
        statements.push_back(oska::tools::generatePayload(options));
        // The reference results are taken through the same service before any thread starts.
        serial.push_back(run(statements.back()));
        ASSERT_EQ(serial.back().read, 0) << i;
        ASSERT_FALSE(serial.back().findings.empty()) << "every field filled breaks rules";
        ASSERT_FALSE(serial.back().payload.empty());
    }
    for (int i = 1; i < kThreads; ++i)
        ASSERT_NE(statements[i], statements[0]) << "each thread has a statement of its own";

    // Sized in advance so that the outer vector never moves; each thread appends only to its own
    // inner vector, and no lock is needed.
    std::vector<std::vector<Outcome>> concurrent(kThreads);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it. Everything else is
    // captured by reference and must outlive the threads.
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            for (int r = 0; r < kRounds; ++r)
                concurrent[i].push_back(run(statements[i]));
        });
    // Joining comes before any comparison, since the results are still being written until then.
    // No ASSERT may stand between start and join: it would leave the test, and destroying a
    // running std::thread ends the program.
    for (std::thread& t : threads)
        t.join();
    // Compares 8 times 4, so 32 outcomes, each with the serial result of the same statement.
    for (int i = 0; i < kThreads; ++i)
        for (int r = 0; r < kRounds; ++r)
            EXPECT_TRUE(concurrent[i][r] == serial[i]) << "statement " << i << ", round " << r;
}

} // namespace
