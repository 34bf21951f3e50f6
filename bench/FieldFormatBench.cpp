// Formal checks of single values: they run for every field of every payload.

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/facades/ValidationLogger.h"
#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/FormatDefinitionZahl.h"
#include "rules-runtime/meta/LegalCharTester.h"
#include "rules-runtime/meta/LoggerImpl.h"
#include "rules-runtime/meta/MetaDatenartVZApp.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sorvikrules_52_0;

// Times three formal checks on one fixed value each: a number, a date and a text's permitted
// characters. The number and date checks go through Umgebung, whose pruefe wraps the value in a
// FeldPruefKontext and hands it to the format. The character check calls its tester directly and
// needs no environment. Formats, tester and values are built before the timed loops. An array
// needs at least one element, so the tables without content hold a single null entry.
constexpr MetaContainerRecord KEINE_CONTAINER[] = {{nullptr, 0, nullptr, 0, nullptr, nullptr}};
constexpr const MetaFeldRecord* KEINE_FELDER[] = {nullptr};
constexpr MetaDatenartRecord DATENART = {"52.1.0", ',', "Q41", 2021, 2021, "2021", "oska", "17.0", "", true, false,
                                         "Q41", "2.0", "", "1", "", true, nullptr};

// One check environment, reused across iterations as the formal check reuses its run's.
struct Umgebung {
    MetaDatenartVZApp meta{DATENART, KEINE_FELDER, KEINE_CONTAINER, nullptr};
    LoggerImpl logger;
    ValidationLogger validationLogger{&logger};
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    DarstellungsInformation darstellung{',', DarstellungsParameter(), 2021};
    RtExternalIdentifier identifier{"/ZARU/Feld", std::vector<int32_t>{1, 1}, static_cast<uint32_t>(-2)};

    // The context is built anew for each value, so its construction is part of the measured time;
    // the objects it points to are reused.
    int32_t pruefe(const IFormatDefinition& format, const std::string& wert) {
        const FeldPruefKontext k(wert, &identifier, &ergebnis, true, &darstellung, nullptr, &validationLogger, &daten);
        return format.validiere(k, meta.getMetaDataValidierung());
    }
};

void BM_ZahlGeldbetrag(benchmark::State& state) {
    Umgebung u;
    const FormatDefinitionZahl format(ZahlFormatRecord{true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""});
    // The decimal comma matches the separator given to darstellung.
    const std::string wert = "123456,78";
    for (auto _ : state) {
        benchmark::DoNotOptimize(u.pruefe(format, wert));
    }
}
BENCHMARK(BM_ZahlGeldbetrag);

void BM_Datum(benchmark::State& state) {
    Umgebung u;
    const FormatDefinitionDatum format(DatumFormatRecord{"dd.MM.yyyy", true, 0});
    const std::string wert = "31.12.2021";
    for (auto _ : state) {
        benchmark::DoNotOptimize(u.pruefe(format, wert));
    }
}
BENCHMARK(BM_Datum);

void BM_ErlaubteZeichen(benchmark::State& state) {
    // Pairs are inclusive code point ranges, not bytes: ü is 252 and falls in 191 to 255, and the
    // euro sign is 8364.
    const ZeichenBereichMenge bereiche = {{10, 10}, {13, 13}, {32, 126}, {161, 163}, {191, 255}, {8364, 8364}};
    const TrieNode folgen;
    const LegalCharTester tester(bereiche, folgen, false);
    // The literal is split after \x9F because a hex escape takes every following hex digit, and
    // the e of "e 12" would be read as part of it.
    const std::string wert = "M\xC3\xBCller & S\xC3\xB6hne GmbH, Hauptstra\xC3\x9F" "e 12, 5 \xE2\x82\xAC";
    for (auto _ : state) {
        benchmark::DoNotOptimize(tester.istGueltig(wert));
    }
}
BENCHMARK(BM_ErlaubteZeichen);

} // namespace

BENCHMARK_MAIN();
