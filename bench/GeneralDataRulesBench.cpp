// Cost of the 73 general-data and operating-income rule bodies, run by the rule engine, on
// statements of growing size (partners, rows per income item list). The bodies run inside a real
// validation run (through the rule-call hook), so ranges, present-index records and values are
// those of the run; only the passes over the 73 bodies are timed.
#include "rules-runtime/meta/LoggerImpl.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/RuleCallHook.h"
#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/api/MainValidatorController.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace {

using namespace sorvikrules_52_0;
using oska_q41_2021::IndexVector;
using oska_q41_2021::R_oska_q41_2021;

using Body = void (R_oska_q41_2021::*)(R_oska_q41_2021::Controller&, const IndexVector&) const;
// Times a list of rule bodies from inside a real validation run. The .def file is included with a
// macro that turns each listed name into a member pointer, so the list follows that file.
// TimedPasses installs itself as the rule-call hook; at the first rule call it receives the run's
// controller and runs all bodies several times against the clock. GeneralDataRules builds the
// statement, starts the run and reports the hook's time instead of the whole run's.
const std::vector<Body> kBodies{
#define OSKA_GENERAL_DATA_RULE(name) &R_oska_q41_2021::name,
#include "rules-q41-2021/allgemein/GeneralDataAndIncomeRules.def"
#undef OSKA_GENERAL_DATA_RULE
};

using QuietLogger = LoggerImpl;

// Counts infos, hints and errors alike, so getAnzahlFehler here returns the number of all
// findings.
class CountingErgebnis : public IErgebnis {
public:
    void addInfo(const std::string&, const std::string&, const IIdentifier&, const std::string&) override { ++n; }
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&) override { ++n; }
    void addFehler(const std::string&, const std::string&, const IIdentifier&, const std::string&) override { ++n; }
    uint32_t getAnzahlFehler() const override { return n; }
    uint32_t n = 0;
};

// A statement like the shipped sample: general data, three filled income categories with `rows`
// rows each (one row without description, so the row rules report), and `partners` partners.
void fuelle(DatenImpl& daten, int32_t partners, int32_t rows) {
    const auto add = [&](const std::string& feld, std::vector<int32_t> indizes, const std::string& wert) {
        daten.addWert(RtExternalIdentifier(feld, std::move(indizes), KEIN_USB_U), wert);
    };
    add("E6000016", {1, 1, 1}, "Holzwerk Petersen & Lund GbR");
    add("E6000017", {1, 1, 1}, "Tischlerei");
    add("E6000602", {1, 1, 1}, "270");
    add("E6000603", {1, 1, 1}, "2");
    const char* const kategorien[][3] = {{"E6000401", "E6000402", "E6000403"},
                                         {"E6000601", "E6000605", "E6000606"},
                                         {"E6000801", "E6000802", "E6000803"}};
    for (const auto& k : kategorien) {
        for (int32_t r = 1; r <= rows; ++r) {
            // Row 1 is the one left without a description; its amount is still added.
            if (r > 1) add(k[1], {1, 1, 1, r, 1}, "Posten");
            add(k[2], {1, 1, 1, r, 1}, "100,00");
        }
        // The total agrees with the rows: 2 rows of 100,00 give "200,00", 99 rows give "9900,00".
        add(k[0], {1, 1, 1, 1, 1}, std::to_string(100 * rows) + ",00");
    }
    for (int32_t p = 1; p <= partners; ++p) {
        add("E6300001", {p, 1, 1}, "Partner");
        add("E6600001", {p, 1, 1}, "Partner");
    }
}

// The hook is registered globally for the lifetime of this object, and the destructor sets it back
// to null. Two of them must not overlap, since the later one replaces the earlier and the first to
// be destroyed clears the hook for both.
class TimedPasses : public oska_q41_2021::IRuleCallHook {
public:
    explicit TimedPasses(int passes) : passes(passes) { oska_q41_2021::setRuleCallHook(this); }
    ~TimedPasses() override { oska_q41_2021::setRuleCallHook(nullptr); }

    void vorRegel(std::string_view, MainValidatorController& controller, const IndexVector&) override {
        if (done || regelmenge == nullptr) return;
        // Set before the passes, so later rule calls of the run, or one made from within a body,
        // return at once and the time is taken once.
        done = true;
        const IndexVector instanz{1};
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < passes; ++i)
            for (Body body : kBodies) (regelmenge->*body)(controller, instanz);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const R_oska_q41_2021* regelmenge = nullptr;
    int passes;
    bool done = false;
    double seconds = 0;
};

void GeneralDataRules(benchmark::State& state) {
    // Static, so the statement sizes share one validator and its set-up is done once.
    static const oska_q41_2021::YUValidator_oska_q41_2021 validator;
    DatenImpl daten;
    fuelle(daten, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    const ValidierungsModus modus(nullptr, {}, ValidierungsModus::VOLLSTAENDIG, ValidierungsModus::FEHLER,
                                  boost::posix_time::ptime(boost::gregorian::date(2022, 3, 1)));
    QuietLogger logger;
    constexpr int kPasses = 10;
    for (auto _ : state) {
        CountingErgebnis ergebnis;
        TimedPasses hook(kPasses);
        hook.regelmenge = validator.getRegelmenge();
        // While regelmenge is null the hook returns without measuring, so this extra run only does
        // the set-up. The run below it is the measured one.
        if (hook.regelmenge == nullptr) {  // set up on the first run
            validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
            hook.regelmenge = validator.getRegelmenge();
        }
        validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
        // The hook's seconds cover all ten passes; dividing gives the time of one pass over the
        // bodies.
        state.SetIterationTime(hook.seconds / kPasses);
    }
    state.counters["bodies"] = static_cast<double>(kBodies.size());
}

}  // namespace

// Arguments are partners, then rows: three sizes vary the partners, the last varies the rows. A
// statement has 4 + 6 * rows + 2 * partners values, so {1, 2} has 18 and {2, 99} has 602.
// UseManualTime is needed for SetIterationTime to count.
BENCHMARK(GeneralDataRules)
    ->Args({1, 2})
    ->Args({100, 2})
    ->Args({1000, 2})
    ->Args({2, 99})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
