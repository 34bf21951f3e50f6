// A print request (read, then print every block through the stand-in print engine)
// beside a validate request (read, process with validation, write) of the same
// statement: the sample statement and a rule-clean statement of 100 partners
// (tools/gen_payload.py). A third benchmark inflates and parses the print template
// from scratch, which a print does only once per process: compare it with the
// print's own time. Run with --benchmark_repetitions=N and read the medians.
//
// PrintPerPartner prints full statements (tools/gen_full_payload) of 100, 300 and 1,000 partners
// and records only the field counts, as oskahost's text output does; its counter
// time_per_partner must stay flat from 100 to 1,000 partners. Each is one print per repetition:
//   PrintBench --benchmark_filter=PrintPerPartner --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "comp/oskayuq2/base/PluginProperties.h"
#include "comp/oskayuq2/print/template/EmbeddedPrintTemplate.h"
#include "comp/oskayuq2/services/PluginRegistration.h"
#include "comp/oskayuq2/zaru_q41/ZARUDataProcessingService.h"
#include "host/print/standin/PrintTemplate.h"
#include "host/print/standin/PrintRecorder.h"
#include "host/print/standin/StandInPdfGenerator.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "bench/GeneratedStatement.h"
#include "tools/payload/PayloadGenerator.h"

namespace {

namespace embedded = oska::yuq2::embedded;

std::string sample()
{
    std::ifstream in(std::string(OSKA_SOURCE_DIR) + "/examples/zaru_2021_partnership.xml", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string& statement(int partners)
{
    static const std::string one = sample();
    static const std::string many = oska::bench::generatedStatement(100);
    return partners == 0 ? one : many;
}

// The service as the plug-in's factory makes it, in a quiet stand-in host.
struct Host {
    Host()
    {
        env.install();
        env.logger.minLevel = 5;
    }
    oska::host::StandInEnvironment env;
    oska::zaru_q41::ZARUDataProcessingService service{
        oska::yuq2::getValidator(), embedded::druckvorlageQ41, embedded::druckvorlageQ41_compressed,
        embedded::druckvorlageQ41_inflated, oska::yuq2::pluginProperties(), new oska::host::StandInHostContext};
};

void Validate(benchmark::State& state, int partners)
{
    const std::string& text = statement(partners);
    Host host;
    auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                  "/host/data/steuernummer-definitionen.json");
    auto request = [&] {
        oska::host::StandInRequest request(text);
        oska::host::RecordingResultSink sink;
        // The time is measured, not the status: findings are part of the work.
        (void)host.service.readNutzdaten(request);
        (void)host.service.process(request, defs, sink);
        (void)host.service.writeNutzdaten(request);
    };
    request();  // the form's lazy tables are start-up, not the request
    for (auto _ : state)
        request();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void Print(benchmark::State& state, int partners)
{
    const std::string& text = statement(partners);
    Host host;
    std::size_t fields = 0;
    int32_t status = 0;
    auto request = [&] {
        oska::host::StandInRequest request(text);
        request.parameters.pdfPfad = "X:\\out\\print.pdf";
        oska::host::StandInKonverter konverter;
        oska::print2::StandInPdfGenerator generator;
        status = host.service.readNutzdaten(request);
        if (status == 0)
            status = host.service.print(request, &konverter, &generator);
        fields = 0;
        for (const auto& r : generator.getRecords())
            fields += r["fields"].size();
    };
    request();  // inflates and parses the template once, as the first print of a process does
    for (auto _ : state)
        request();
    if (status != 0)
        state.SkipWithError("the print failed");
    state.counters["printed_fields"] = static_cast<double>(fields);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Keeps what oskahost's text output needs of a print: the number of printed fields.
struct FieldCounter : oska::print2::PrintRecorder {
    void beginBlock() override {}
    void field(const nlohmann::json&) override {}
    void endBlock(nlohmann::json, std::size_t n) override { fields += n; }
    std::size_t fields = 0;
};

void PrintPerPartner(benchmark::State& state)
{
    const int partners = static_cast<int>(state.range(0));
    oska::tools::PayloadOptions options;
    options.partners = partners;
    const std::string text = oska::tools::generatePayload(options);
    Host host;
    FieldCounter counter;
    int32_t status = 0;
    auto request = [&](const std::string& statement) {
        oska::host::StandInRequest request(statement);
        request.parameters.pdfPfad = "X:\\out\\print.pdf";
        oska::host::StandInKonverter konverter;
        oska::print2::StandInPdfGenerator generator(2, counter);
        counter.fields = 0;
        status = host.service.readNutzdaten(request);
        if (status == 0)
            status = host.service.print(request, &konverter, &generator);
    };
    request(sample());  // the template inflated and parsed, as by the first print of a process
    for (auto _ : state)
        request(text);
    if (status != 0)
        state.SkipWithError("the print failed");
    state.counters["printed_fields"] = static_cast<double>(counter.fields);
    state.counters["time_per_partner"] =
        benchmark::Counter(partners, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void TemplateInflateAndParse(benchmark::State& state)
{
    for (auto _ : state) {
        std::string text(embedded::druckvorlageQ41_inflated, '\0');
        uLongf laenge = embedded::druckvorlageQ41_inflated;
        ::uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, embedded::druckvorlageQ41,
                     embedded::druckvorlageQ41_compressed);
        benchmark::DoNotOptimize(oska::print2::PrintTemplate::parse(text));
    }
    state.counters["template_bytes"] = static_cast<double>(embedded::druckvorlageQ41_inflated);
}

BENCHMARK_CAPTURE(Validate, sample, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Print, sample, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Validate, partners100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Print, partners100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK(TemplateInflateAndParse)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPerPartner)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
