// Text paths of the utility library that run once per byte or per character:
// the permitted-character automaton, character-table lookups and the XML
// writer's escaping of text that needs none.
#include <benchmark/benchmark.h>

#include <string>

#include "util/XmlStreamWriter.h"
#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/CharTable.h"
#include "util/utf8str/PermittedCharAutomaton.h"

namespace {

// Repeats a phrase that mixes ASCII with two-byte letters, so that the code under test meets both.
std::string mixedText(std::size_t bytes)
{
    const std::string unit = "Müller & Söhne GmbH, Straße 12a; ";
    std::string s;
    while (s.size() < bytes)
        s += unit;
    // The string is at least as long as requested by now, so this only shortens and never pads
    // with zero bytes. For 64, two units of 36 bytes give 72, which are cut to 64.
    s.resize(bytes);
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
        s.pop_back();
    return s;
}

void PermittedCharCheck(benchmark::State& state)
{
    const std::string text = mixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(oska::util::utf8str::findFirstNonPermittedByte(text));
    // Counts the actual length of the text, since the trimming in mixedText can leave fewer bytes
    // than requested.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(PermittedCharCheck)->Arg(64)->Arg(4096);

void CharTableLookup(benchmark::State& state)
{
    // Covers the code points 0 to 511, that is ASCII, Latin-1 and the letters that follow. The 512
    // in the item count must change together with this bound.
    for (auto _ : state)
        for (char16_t c = 0; c < 512; ++c)
            benchmark::DoNotOptimize(oska::util::utf8str::getCharInfo(c));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 512);
}
BENCHMARK(CharTableLookup);

void LowerCase(benchmark::State& state)
{
    const std::string text = mixedText(1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(oska::util::utf8str::toLowerUtf8(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(LowerCase);

void XmlWriterPlainText(benchmark::State& state)
{
    const std::string value = "Einzelunternehmen Beispielstadt 2021";
    for (auto _ : state) {
        // Starts empty in each pass, so the growth of the string is part of the time. It is
        // declared before the writer, which holds its address, and therefore outlives it.
        std::string out;
        oska::util::xml::XmlStreamWriter w(&out, "UTF-8", false);
        for (int i = 0; i < 100; ++i)
            w.writeTextElement("Feld", value);
        w.writeEndDocument();
        benchmark::DoNotOptimize(out);
    }
    // An item is one element; the cost of making the writer and ending the document is spread over
    // the 100.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 100);
}
BENCHMARK(XmlWriterPlainText);

} // namespace

BENCHMARK_MAIN();
