// The XML reader over a tax envelope with many payload blocks: a full read
// of all blocks with their headers, the UTF-8 check alone, a single-value
// read that stops at its first match, and envelopes an adversary would send
// (bench/hostile_envelopes.py writes the same shapes to files for whole requests).
#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlUtf8Fault.h"

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <string>

namespace {

using namespace oska::util::xml;

std::string makeEnvelope(int blocks) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Sorvik><DatenTeil>";
    for (int i = 0; i < blocks; ++i) {
        doc += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(i) +
               "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader><Nutzdaten>";
        for (int k = 0; k < 50; ++k) doc += "<Feld nr=\"" + std::to_string(k) + "\">Wert &amp; mehr</Feld>";
        doc += "</Nutzdaten></Nutzdatenblock>";
    }
    return doc + "</DatenTeil></Sorvik>";
}

// The UTF-8 check that every read of a UTF-8 document makes before its parse, alone: its share of BM_ReadEnvelope.
void BM_Utf8Check(benchmark::State& state) {
    const std::string doc = makeEnvelope(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(findUtf8Fault(doc.data(), doc.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_Utf8Check)->Arg(10)->Arg(100);

// An adversary's envelope: `declarations` namespace declarations on the root above `infos`
// Zusatz/Info elements in the first header, or `attributes` prefixed attributes (each with a
// prefix of its own, declared beside it; unprefixed ones for a negative count) on the first Nutzdaten.
std::string hostileEnvelope(int declarations, int infos, int attributes) {
    std::string doc = makeEnvelope(10);
    std::string root = "<Sorvik";
    for (int k = 0; k < declarations; ++k) root += " xmlns:n" + std::to_string(k) + "=\"urn:n:" + std::to_string(k) + "\"";
    doc.replace(doc.find("<Sorvik"), 7, root);
    std::string zusatz = "<Zusatz>";
    for (int k = 0; k < infos; ++k) zusatz += "<Info>i" + std::to_string(k) + "</Info>";
    doc.insert(doc.find("</NutzdatenHeader>"), zusatz + "</Zusatz>");
    std::string nutzdaten = "<Nutzdaten";
    for (int k = 0; k < attributes; ++k)
        nutzdaten += " xmlns:p" + std::to_string(k) + "=\"urn:p:" + std::to_string(k) + "\" p" + std::to_string(k) + ":a=\"v\"";
    for (int k = 0; k < -attributes; ++k) nutzdaten += " a" + std::to_string(k) + "=\"v\"";
    doc.replace(doc.find("<Nutzdaten>"), 10, nutzdaten);
    return doc;
}

// Reads the envelope with the plug-in's queries per iteration; whether it is refused (1) or
// not (0) is the counter "refused".
void readAsThePlugInDoes(benchmark::State& state, const std::string& doc) {
    const XPathQuery query = oska::yuq2::envelopeQueries();
    bool refused = false;
    for (auto _ : state) {
        XmlResultSet set = XmlReader::read(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
        refused = set.hasError();
        benchmark::DoNotOptimize(set.getCount(0));
    }
    state.counters["refused"] = refused;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

void BM_ReadEnvelope(benchmark::State& state) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    readAsThePlugInDoes(state, makeEnvelope(static_cast<int>(state.range(0))));
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}
BENCHMARK(BM_ReadEnvelope)->Arg(10)->Arg(100);

// The shapes of declarations over matches and of attributes that cost time or memory out of
// proportion; whether the read refuses them (1) or not (0) is its counter "refused".
void BM_ReadHostileEnvelope(benchmark::State& state) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    const std::string doc = hostileEnvelope(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2)));
    readAsThePlugInDoes(state, doc);
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}
BENCHMARK(BM_ReadHostileEnvelope)
    ->ArgNames({"declarations", "infos", "attributes"})
    ->Args({2000, 5000, 0})
    ->Args({3000, 10000, 0})
    ->Args({100000, 0, 0})
    ->Args({100000, 9, 0})
    ->Args({250, 5000, 0})
    ->Args({0, 0, 20000})
    ->Args({0, 0, -20000})
    ->Args({0, 0, 128})
    ->Unit(benchmark::kMillisecond);

void BM_ReadFirstTicket(benchmark::State& state) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    const std::string doc = makeEnvelope(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            XmlReader::readValue(doc, "/Sorvik/DatenTeil/Nutzdatenblock/NutzdatenHeader/NutzdatenTicket"));
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}
// 40,000 attributes (20,000 prefixes, each declared beside its attribute: the parser's square)
// on the first Nutzdaten of an XML 1.1 envelope, separated by blanks (0), NEL (1) or LS (2):
// each separation is refused by the bound as fast as the blanks.
void BM_ReadSeparatedAttributes(benchmark::State& state) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    const char* separators[] = {" ", "\xC2\x85", "\xE2\x80\xA8"};
    std::string doc = makeEnvelope(10);
    std::string nutzdaten = "<Nutzdaten";
    const std::string space = separators[state.range(0)];
    for (int k = 0; k < 20000; ++k)
        nutzdaten += space + "xmlns:p" + std::to_string(k) + "=\"urn:p:" + std::to_string(k) + "\"" + space + "p" +
                     std::to_string(k) + ":a=\"v\"";
    doc.replace(doc.find("<Nutzdaten>"), 10, nutzdaten);
    doc.replace(0, doc.find("?>") + 2, "<?xml version=\"1.1\" encoding=\"UTF-8\"?>");
    readAsThePlugInDoes(state, doc);
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}
BENCHMARK(BM_ReadSeparatedAttributes)->ArgName("separator")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReadFirstTicket)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
