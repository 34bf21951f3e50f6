// The rule API on large data: the sum over the 99 rows of an item list, and the
// uniqueness test of partner keys, whose cache is filled once per group (by key
// hashing, so linear in the number of partners).

#include "rules-runtime/core/check/CheckCommand.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/iteration/OperandSpecBuilder.h"
#include "rules-runtime/core/facades/RepetitionNotUniqueErrorCache.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/test/AufzeichnenderLogger.h"
#include "rules-runtime/core/test/TestMetadaten.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace sorvikrules_52_0;

constexpr uint32_t OHNE_USB = static_cast<uint32_t>(-2);
// Serves both as the repetition limit declared for /P and K and as the largest benchmark argument,
// so no partner index goes past what the metadata declares.
constexpr int32_t MAX_PARTNER = 99999;

// Member order matters here: kommando is handed pointers to meta and logger, and ctl is built on
// kommando, so the reverse order of destruction takes ctl and kommando down before what they were
// given.
struct Lauf {
    test::TestMetadaten meta;
    test::AufzeichnenderLogger logger;
    ValidierungsModus modus;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    std::unique_ptr<CheckCommand> kommando;
    std::unique_ptr<MainValidatorController> ctl;

    Lauf()
    {
        meta.container["/P"] = {MAX_PARTNER};
        meta.feld("K", {"/P/K", {MAX_PARTNER, 1}});
        // One Z holds up to 99 rows E, and each row holds one B. A full index for B therefore has
        // three parts, outermost first, such as {1, 42, 1} for row 42.
        meta.container["/Z"] = {1};
        meta.container["/Z/E"] = {1, 99};
        meta.feld("B", {"/Z/E/B", {1, 99, 1}});
        kommando = std::make_unique<CheckCommand>(nullptr, modus, &meta, &logger);
        kommando->getDatenKontext().setDaten(&daten);
        ctl = std::make_unique<MainValidatorController>(ergebnis, kommando->getDatenKontext(), kommando->getLogger(),
                                                        kommando->getModus(), meta, *kommando);
    }
    // Stores a value through the same data context that ctl was built with, so the rule calls can
    // find it. The caller must pass one index per level declared for the field, and the same text
    // goes in for both text arguments.
    void wert(const std::string& name, std::vector<int32_t> indizes, const std::string& text)
    {
        kommando->getDatenKontext().registriereWert(RtInternalIdentifier(name, std::move(indizes), OHNE_USB), text,
                                                    text);
    }
};

void BM_SummeUeberZeilen(benchmark::State& state)
{
    Lauf lauf;
    for (int32_t z = 1; z <= 99; ++z) {
        // The amounts run from 1,50 to 99,50 with a decimal comma, so the rows add up to 4950 +
        // 49,5 = 4999,50.
        lauf.wert("B", {1, z, 1}, std::to_string(z) + ",50");
    }
    // The index parts mirror those used when storing: 1, then the range 1 to 99 over the rows,
    // then 1.
    const OperandSpec zeilen =
        OperandSpecBuilder().setName("B").setFlag(true).setStart(-2).addIndex(1).addRange(1, 99).addIndex(1).build();
    const IterationState zustand({-2, 1, 1, 1}, "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(lauf.ctl->summe(zustand, {zeilen}));
    }
}
BENCHMARK(BM_SummeUeberZeilen);

// Fills the uniqueness cache over n partners whose keys are all distinct but the last.
void BM_EindeutigkeitsCache(benchmark::State& state)
{
    const auto partner = static_cast<int32_t>(state.range(0));
    Lauf lauf;
    for (int32_t p = 1; p <= partner; ++p) {
        // The last partner repeats the key of partner 1. With 1000 partners the keys 1 to 999 are
        // distinct and partner 1000 has "1" again, so the equal pair lies at the two ends of the
        // data.
        lauf.wert("K", {p, 1}, p == partner ? "1" : std::to_string(p));
    }
    const OperandSpec schluessel =
        OperandSpecBuilder().setName("K").setFlag(true).setStart(-2).addIndex(-1).addIndex(-1).build();
    const IterationState zustand({-2, 1, 1}, "");
    for (auto _ : state) {
        // Made anew in each pass so that the fill is what gets timed; a cache kept across passes
        // would be filled only by the first one.
        RepetitionNotUniqueErrorCache cache;
        benchmark::DoNotOptimize(lauf.ctl->istNichtEindeutig(zustand, {schluessel}, {1}, cache, -1));
    }
    // Complexity() fits its curve against this number, so it has to be the partner count.
    state.SetComplexityN(partner);
}
BENCHMARK(BM_EindeutigkeitsCache)->Arg(1000)->Arg(10000)->Arg(MAX_PARTNER)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
