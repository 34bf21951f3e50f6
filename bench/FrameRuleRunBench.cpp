// Cost of the rule module frame around the rule bodies: one validation run of every rule kind over
// a payload with all eight sections and three partners, trace output off.
#include "rules-runtime/meta/LoggerImpl.h"
#include <benchmark/benchmark.h>

#include <string>

#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace {

using namespace sorvikrules_52_0;

using QuietLogger = LoggerImpl;

// Times checkAll of the whole validator on one small, fixed payload. The values are added to a
// DatenImpl once, and the validator's set-up is triggered by getMeta before the loop. Each
// iteration then passes the same data, mode and logger to checkAll with a new result object. That
// object counts errors and drops infos and hints, so storing messages adds no cost of its own.
class CountingErgebnis : public IErgebnis {
public:
    void addInfo(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {}
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {}
    void addFehler(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {
        ++fehler;
    }
    uint32_t getAnzahlFehler() const override { return fehler; }
    uint32_t fehler = 0;
};

// The index list is taken by value and moved on, so callers can pass a braced list.
void add(DatenImpl& daten, const std::string& feld, std::vector<int32_t> indizes, const std::string& wert) {
    daten.addWert(RtExternalIdentifier(feld, std::move(indizes), KEIN_USB_U), wert);
}

void BM_ValidationRunWithEmptyBodies(benchmark::State& state) {
    DatenImpl daten;
    add(daten, "E6000016", {1, 1, 1}, "Muster GmbH");
    add(daten, "E6007071", {1, 1, 1, 1}, "100,00");
    add(daten, "E6013901", {1, 1, 1}, "10,00");
    add(daten, "E6700401", {1, 1, 1}, "1");
    add(daten, "Zeitraum", {1, 1}, "2021");
    // Partner numbers are the first index, and the three fields of a partner share it: partner 2
    // gets the value "2" at {2, 1} in each.
    for (int32_t partner = 1; partner <= 3; ++partner) {
        add(daten, "Beteiligter_2", {partner, 1}, std::to_string(partner));
        add(daten, "Beteiligter_0", {partner, 1}, std::to_string(partner));
        add(daten, "Beteiligter_1", {partner, 1}, std::to_string(partner));
    }
    const oska_q41_2021::YUValidator_oska_q41_2021 validator;
    // The benchmark argument (0, 1 or 3) becomes the mode's fourth parameter, and the moment is
    // fixed, so the input does not depend on the clock.
    const ValidierungsModus modus(nullptr, {}, ValidierungsModus::VOLLSTAENDIG, static_cast<int32_t>(state.range(0)),
                                  boost::posix_time::ptime(boost::gregorian::date(2022, 3, 1)));
    QuietLogger logger;
    validator.getMeta();  // the one-time set-up is not what this measures
    for (auto _ : state) {
        // A new counter per iteration starts at zero, so errors do not add up across runs.
        CountingErgebnis ergebnis;
        validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
        benchmark::DoNotOptimize(ergebnis.fehler);
    }
}
BENCHMARK(BM_ValidationRunWithEmptyBodies)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
