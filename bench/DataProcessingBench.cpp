// One full data-processing request (read, process with validation, write) on
// generated statements of growing size, beside a bare SAX parse of the same
// bytes. Counters: the ratio to the parse time and the peak heap in use during
// a request relative to the payload size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>

#include "comp/oskayuq2/base/PluginProperties.h"
#include "comp/oskayuq2/services/PluginRegistration.h"
#include "comp/oskayuq2/zaru_q41/ZARUDataProcessingService.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"
#include "tools/payload/PayloadGenerator.h"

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
void operator delete(void* p) noexcept
{
    if (p)
        g_inUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

namespace iface = oska::plugin2::iface;

const std::string& payload(int partners)
{
    static std::map<int, std::string> cache;
    auto& text = cache[partners];
    if (text.empty()) {
        oska::tools::PayloadOptions o;
        o.partners = partners;
        o.rows = 2;
        text = oska::tools::generatePayload(o);
    }
    return text;
}

double saxSeconds(const std::string& text)
{
    using namespace xercesc;
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    DefaultHandler handler;
    parser->setContentHandler(&handler);
    MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "bench");
    auto start = std::chrono::steady_clock::now();
    parser->parse(input);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BareSaxParse(benchmark::State& state)
{
    const std::string& text = payload(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(saxSeconds(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void FullRequest(benchmark::State& state)
{
    const std::string& text = payload(static_cast<int>(state.range(0)));
    oska::host::StandInEnvironment env;
    env.install();
    env.logger.minLevel = 5;
    auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                  "/host/data/steuernummer-definitionen.json");
    oska::zaru_q41::ZARUDataProcessingService service(oska::yuq2::getValidator(), nullptr, 0, 0,
                                                      oska::yuq2::pluginProperties(),
                                                      new oska::host::StandInHostContext);
    double requestSeconds = 0;
    long long peak = 0;
    std::size_t findings = 0;
    for (auto _ : state) {
        const long long base = g_inUse.load();
        g_peak = base;
        auto start = std::chrono::steady_clock::now();
        oska::host::StandInRequest request(text);
        oska::host::RecordingResultSink sink;
        service.readNutzdaten(request);
        service.process(request, defs, sink);
        service.writeNutzdaten(request);
        requestSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peak = std::max(peak, g_peak.load() - base);
        findings = sink.findings.size();
    }
    const double sax = saxSeconds(text);
    state.counters["payload_bytes"] = static_cast<double>(text.size());
    state.counters["x_sax_parse"] = requestSeconds / static_cast<double>(state.iterations()) / sax;
    state.counters["peak_heap_x_payload"] = static_cast<double>(peak) / static_cast<double>(text.size());
    state.counters["findings"] = static_cast<double>(findings);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

struct XercesSetUp {
    XercesSetUp() { xercesc::XMLPlatformUtils::Initialize(); }
} g_xerces;

} // namespace

BENCHMARK(BareSaxParse)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRequest)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
