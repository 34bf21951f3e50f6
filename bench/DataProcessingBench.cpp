// One full data-processing request (read, process with validation, write) beside
// a bare SAX parse of the same bytes, on rule-clean statements (tools/gen_payload.py)
// and statements with every field filled (tools/payload), at 1, 100 and 500 partners.
//
// Each benchmark runs with repetitions; after the run a table gives, per statement,
// the ratio of the two benchmarks' medians and the median of the request's peak heap
// per payload byte (per repetition the largest peak of heap in use above what it was
// before the request). One request before the measured ones builds the form's lazy
// tables, so that start-up stays out. Pass --benchmark_repetitions=N to change the default of 5 (3 for the
// largest statement).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/payload/PayloadGenerator.h"
#include "bench/GeneratedStatement.h"
#include "bench/WholeRequest.h"

namespace {

// Heap in use, and its peak since the last reset.
std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};

void noteAlloc(void* p)
{
    if (!p)
        return;
    long long now = g_inUse += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    noteAlloc(p);
    return p;
}
// This operator new takes its memory from malloc, so free is the right release; GCC, inlining
// both into the standard containers, takes the pair for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    if (p)
        g_inUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

enum class Kind { Clean, Full };

const char* kindName(Kind kind) { return kind == Kind::Clean ? "clean" : "full"; }

const std::string& statement(Kind kind, int partners)
{
    static std::map<std::pair<Kind, int>, std::string> cache;
    auto& text = cache[{kind, partners}];
    if (text.empty()) {
        if (kind == Kind::Clean) {
            text = oska::bench::generatedStatement(partners);
        } else {
            oska::tools::PayloadOptions o;
            o.partners = partners;
            o.rows = 2;
            text = oska::tools::generatePayload(o);
        }
    }
    return text;
}

void saxParse(const std::string& text)
{
    using namespace xercesc;
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    DefaultHandler handler;
    parser->setContentHandler(&handler);
    MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "bench");
    parser->parse(input);
}

void BareSaxParse(benchmark::State& state, Kind kind, int partners)
{
    const std::string& text = statement(kind, partners);
    for (auto _ : state)
        saxParse(text);
    state.counters["payload_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void FullRequest(benchmark::State& state, Kind kind, int partners)
{
    const std::string& text = statement(kind, partners);
    oska::bench::WholeRequest request;
    {
        // The first request of the process builds the form's lazy tables: start-up, not the request.
        oska::host::RecordingResultSink sink;
        request(text, sink);
    }
    long long peak = 0;
    std::size_t findings = 0;
    for (auto _ : state) {
        const long long base = g_inUse.load();
        g_peak = base;
        oska::host::RecordingResultSink sink;
        request(text, sink);
        peak = std::max(peak, g_peak.load() - base);
        findings = sink.findings.size();
    }
    state.counters["payload_bytes"] = static_cast<double>(text.size());
    state.counters["peak_heap_x_payload"] = static_cast<double>(peak) / static_cast<double>(text.size());
    state.counters["findings"] = static_cast<double>(findings);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Console output as usual; the medians are kept for the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& r : reports) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median")
                continue;
            const std::string& name = r.run_name.function_name;
            const auto slash = name.find('/');
            Medians& m = medians_[name.substr(slash + 1)];
            if (name.compare(0, slash, "FullRequest") == 0) {
                m.request = r.GetAdjustedRealTime();
                if (auto peak = r.counters.find("peak_heap_x_payload"); peak != r.counters.end())
                    m.peakHeapPerByte = peak->second;
            } else {
                m.parse = r.GetAdjustedRealTime();
            }
        }
    }

    void printTable(std::ostream& out) const
    {
        out << "\nstatement     median request / median bare parse   peak heap / payload byte (median)\n";
        for (const auto& [name, m] : medians_) {
            char line[160];
            if (m.request > 0 && m.parse > 0)
                std::snprintf(line, sizeof line, "%-13s %34.1f   %24.1f\n", name.c_str(), m.request / m.parse,
                              m.peakHeapPerByte);
            else
                std::snprintf(line, sizeof line, "%-13s %34s\n", name.c_str(), "(needs both benchmarks)");
            out << line;
        }
    }

private:
    struct Medians {
        double request = 0, parse = 0, peakHeapPerByte = 0;
    };
    std::map<std::string, Medians> medians_;
};

bool repetitionsGiven(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    xercesc::XMLPlatformUtils::Initialize();
    const bool ownRepetitions = !repetitionsGiven(argc, argv);
    for (Kind kind : {Kind::Clean, Kind::Full})
        for (int partners : {1, 100, 500}) {
            const std::string suffix = std::string("/") + kindName(kind) + "/" + std::to_string(partners);
            const int repetitions = kind == Kind::Full && partners == 500 ? 3 : 5;
            for (auto* b : {benchmark::RegisterBenchmark(("BareSaxParse" + suffix).c_str(), BareSaxParse, kind, partners),
                            benchmark::RegisterBenchmark(("FullRequest" + suffix).c_str(), FullRequest, kind, partners)}) {
                b->Unit(benchmark::kMillisecond);
                if (ownRepetitions)
                    b->Repetitions(repetitions);
            }
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
