// Hot-path costs of the rule value types: identifier copy, order, hash and lookup,
// and exact arithmetic on amounts.

#include "rules-runtime/core/values/RationalNumber.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"

#include <benchmark/benchmark.h>

#include <map>
#include <unordered_map>

namespace {

using sorvikrules_52_0::RationalNumber;
using sorvikrules_52_0::RtInternalIdentifier;
using sorvikrules_52_0::YUQRationalNumber;

const uint32_t KEIN_USB = static_cast<uint32_t>(-2);

// Builds identifiers that are all distinct. 500 and 7 have no common factor, so name and first
// index together repeat only after 3500 entries, and then the second index goes up: entry 0 is
// E6010000 with {1, 1}, entry 3500 is E6010000 with {1, 2}. The lookups below take a remainder by
// the table size, so anzahl must be above zero there.
std::vector<RtInternalIdentifier> identifierTabelle(int anzahl)
{
    std::vector<RtInternalIdentifier> ids;
    for (int i = 0; i < anzahl; ++i) {
        ids.emplace_back("E60" + std::to_string(10000 + i % 500), std::vector<int32_t>{1 + i % 7, 1 + i / 3500}, KEIN_USB);
    }
    return ids;
}

void BM_IdentifierCopy(benchmark::State& state)
{
    const RtInternalIdentifier id("E6000017", {3, 12}, KEIN_USB);
    for (auto _ : state) {
        // The copy lives for one pass, so its destruction is timed along with its construction.
        RtInternalIdentifier kopie(id);
        benchmark::DoNotOptimize(kopie);
    }
}
BENCHMARK(BM_IdentifierCopy);

void BM_IdentifierHash(benchmark::State& state)
{
    const RtInternalIdentifier id("E6000017", {3, 12}, KEIN_USB);
    for (auto _ : state) {
        benchmark::DoNotOptimize(id.hashWert());
    }
}
BENCHMARK(BM_IdentifierHash);

void BM_IdentifierOrderedLookup(benchmark::State& state)
{
    const auto ids = identifierTabelle(static_cast<int>(state.range(0)));
    std::map<RtInternalIdentifier, int> karte;
    for (const auto& id : ids) {
        karte.emplace(id, 1);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Walks the table in the order it was built and starts over at its end, so each search
        // finds its key; misses are not measured.
        benchmark::DoNotOptimize(karte.find(ids[i++ % ids.size()]));
    }
}
BENCHMARK(BM_IdentifierOrderedLookup)->Arg(1000)->Arg(20000);

void BM_IdentifierHashedLookup(benchmark::State& state)
{
    const auto ids = identifierTabelle(static_cast<int>(state.range(0)));
    // Uses the same table and the same walk as the ordered lookup, so results for equal sizes can
    // be compared directly. The hash type is named because the map would otherwise need a
    // std::hash specialisation.
    std::unordered_map<RtInternalIdentifier, int, sorvikrules_52_0::RtInternalIdentifierHash> karte;
    for (const auto& id : ids) {
        karte.emplace(id, 1);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(karte.find(ids[i++ % ids.size()]));
    }
}
BENCHMARK(BM_IdentifierHashedLookup)->Arg(1000)->Arg(20000);

void BM_RationalSumOfAmounts(benchmark::State& state)
{
    // Both numbers are built from text before the loop, which keeps parsing out of the timing.
    const RationalNumber a("12345.67");
    const RationalNumber b("0.19");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a + b);
    }
}
BENCHMARK(BM_RationalSumOfAmounts);

void BM_RationalProductAndRounding(benchmark::State& state)
{
    const RationalNumber a("12345.67");
    const RationalNumber b("0.19");
    for (auto _ : state) {
        // The product is 2345.6773 and is rounded only after it has been formed, giving 2345.68.
        benchmark::DoNotOptimize((a * b).runde(2, sorvikrules_52_0::KAUFMAENNISCH));
    }
}
BENCHMARK(BM_RationalProductAndRounding);

void BM_RuleValueCompare(benchmark::State& state)
{
    const YUQRationalNumber a("1000.00");
    const YUQRationalNumber b("1001.01");
    for (auto _ : state) {
        // The difference is -1.01 and its absolute value 1.01, just above the limit of 1. The
        // limit is constructed in each pass and so counts towards the cost.
        benchmark::DoNotOptimize((a - b).betrag() > YUQRationalNumber(1, false, false, false, false));
    }
}
BENCHMARK(BM_RuleValueCompare);

} // namespace

BENCHMARK_MAIN();
