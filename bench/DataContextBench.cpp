// Registration and presence questions of a run's data context at the size of a
// large partner group: 10,000 partners with 50 values each.

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/iteration/IterationRange.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/test/TestMetadaten.h"
#include "rules-runtime/meta/VorhandeneIndizes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace sorvikrules_52_0;

// Fills a data context with 10,000 partners of 50 fields each and times both the filling and the
// questions asked of it afterwards. A Lauf holds the field descriptions, the mode and the context
// that points to them; its constructor declares the fields, and fuelle registers the values. The
// registration benchmark starts from an empty context in each iteration. The lookup benchmarks
// share fragen, which fills one Lauf up front and times only the question passed in, while the
// group benchmark walks an IterationRange over the present indices.
constexpr int32_t PARTNER = 10000;
constexpr int32_t WERTE_JE_PARTNER = 50;
constexpr int32_t MAX_PARTNER = 99999;
constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);

struct Lauf {
    test::TestMetadaten meta;
    ValidierungsModus modus;
    DarstellungsInformation darstellung{',', DarstellungsParameter(), 2021};
    std::unique_ptr<DatenKontext> kontext;
    std::vector<std::string> felder;

    Lauf()
    {
        meta.container["/P"] = {MAX_PARTNER};
        // Declares F0 to F49. BM_IstWertVorhanden asks for F7, so WERTE_JE_PARTNER must stay above
        // 7 for its lookups to hit.
        for (int32_t f = 0; f < WERTE_JE_PARTNER; ++f) {
            felder.push_back("F" + std::to_string(f));
            meta.feld(felder.back(), {"/P/" + felder.back(), {MAX_PARTNER, 1}});
        }
        neuerKontext();
    }
    void neuerKontext() { kontext = std::make_unique<DatenKontext>(&meta, &modus, &darstellung); }
    // Partners 1, 10, 19, ...: every ninth instance number, so that gaps exist.
    static int32_t partner(int32_t i) { return 1 + 9 * i; }
    void fuelle()
    {
        for (int32_t p = 0; p < PARTNER; ++p) {
            for (const auto& feld : felder) {
                kontext->registriereWert(RtInternalIdentifier(feld, {partner(p), 1}, OHNE_USB), "12", "12");
            }
        }
    }
};

void BM_Registrierung(benchmark::State& state)
{
    Lauf lauf;
    for (auto _ : state) {
        // Replacing the context is kept out of the time; without it, later iterations would
        // register the same identifiers again.
        state.PauseTiming();
        lauf.neuerKontext();
        state.ResumeTiming();
        lauf.fuelle();
    }
    state.SetItemsProcessed(state.iterations() * PARTNER * WERTE_JE_PARTNER);
}
BENCHMARK(BM_Registrierung)->Unit(benchmark::kMillisecond);

// Lookups at random instance numbers, half of them absent.
template <typename Frage>
void fragen(benchmark::State& state, Frage frage)
{
    // Each lambda type gives its own instantiation, so each lookup benchmark has its own Lauf,
    // filled once even when the library calls the function repeatedly.
    static Lauf lauf = [] {
        Lauf l;
        l.fuelle();
        return l;
    }();
    std::mt19937 zufall(42);
    // Registered numbers run from partner(0) = 1 to partner(9999) = 89992, so about one draw in
    // nine from 1 to 90000 hits.
    std::uniform_int_distribution<int32_t> instanz(1, 9 * PARTNER);
    std::vector<int32_t> instanzen(4096);
    for (auto& i : instanzen) {
        i = instanz(zufall);
    }
    std::size_t n = 0;
    for (auto _ : state) {
        // The mask wraps the index because 4096 is a power of two: n = 4096 reads entry 0 again.
        benchmark::DoNotOptimize(frage(lauf, instanzen[n++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IstWertVorhanden(benchmark::State& state)
{
    fragen(state, [](Lauf& l, int32_t i) {
        return l.kontext->istWertVorhanden(RtInternalIdentifier("F7", {i, 1}, OHNE_USB));
    });
}
BENCHMARK(BM_IstWertVorhanden);

void BM_PraefixVorhanden(benchmark::State& state)
{
    fragen(state, [](Lauf& l, int32_t i) { return l.kontext->getVorhandeneIndizes()->enthaelt({-2, i}, -1); });
}
BENCHMARK(BM_PraefixVorhanden);

void BM_PraefixMitPlatzhalter(benchmark::State& state)
{
    fragen(state, [](Lauf& l, int32_t i) { return l.kontext->getVorhandeneIndizes()->enthaelt({-2, i, 1}, 0); });
}
BENCHMARK(BM_PraefixMitPlatzhalter);

void BM_Anzahl(benchmark::State& state)
{
    fragen(state, [](Lauf& l, int32_t i) { return l.kontext->getAnzahl(static_cast<std::size_t>(i & 1)); });
}
BENCHMARK(BM_Anzahl);

// A group rule over all possible partner numbers visits only the present ones.
void BM_GruppenIteration(benchmark::State& state)
{
    static Lauf lauf = [] {
        Lauf l;
        l.fuelle();
        return l;
    }();
    int64_t zustaende = 0;
    for (auto _ : state) {
        // The bounds span 99,999 partner numbers, of which 10,000 are registered; Zustaende shows
        // how many states one pass really visits.
        const IterationRange bereich({-2, 1, 1}, {-2, MAX_PARTNER, 1}, lauf.kontext->getVorhandeneIndizes(), -1);
        for (IterationCursor cursor = bereich.begin(); cursor.hasNext();) {
            benchmark::DoNotOptimize(cursor.next());
            ++zustaende;
        }
    }
    state.counters["Zustaende"] = benchmark::Counter(static_cast<double>(zustaende) / state.iterations());
}
BENCHMARK(BM_GruppenIteration)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
