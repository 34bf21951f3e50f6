// Time per partner of whole requests on rule-clean statements (tools/gen_payload.py) from a few
// hundred to many thousand partners: how the request's cost grows with the statement.
//
// Each statement is one benchmark of single requests with repetitions; after the run a table gives,
// per statement, the median request, the median per partner and that per-partner time against the
// smallest statement's. One request of a one-partner statement first builds the form's lazy tables.
//
//   PartnerScalingBench [--partners=100,1000,10000] [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/GeneratedStatement.h"
#include "bench/WholeRequest.h"

namespace {

void PerPartner(benchmark::State& state, const std::string* text, int partners)
{
    oska::bench::WholeRequest request;
    for (auto _ : state) {
        oska::host::RecordingResultSink sink;
        request(*text, sink);
    }
    state.counters["partners"] = partners;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text->size()));
}

class PerPartnerReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& r : reports)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                if (auto p = r.counters.find("partners"); p != r.counters.end())
                    medianMs_[static_cast<int>(p->second)] = r.GetAdjustedRealTime();
    }

    void printTable(std::ostream& out) const
    {
        out << "\npartners   median request ms   ms per partner   per partner / smallest's\n";
        double first = 0;
        for (const auto& [partners, ms] : medianMs_) {
            const double perPartner = ms / partners;
            if (first == 0)
                first = perPartner;
            char line[120];
            std::snprintf(line, sizeof line, "%8d %19.1f %16.3f %26.2f\n", partners, ms, perPartner, perPartner / first);
            out << line;
        }
    }

private:
    std::map<int, double> medianMs_;
};

// --partners=LIST, taken out of the arguments before Google Benchmark reads them.
std::vector<int> partnerCounts(int& argc, char** argv)
{
    std::vector<int> counts{100, 1000, 10000};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--partners=", 11) != 0)
            continue;
        counts.clear();
        std::stringstream list(argv[i] + 11);
        for (std::string n; std::getline(list, n, ',');)
            counts.push_back(std::stoi(n));
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        break;
    }
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    xercesc::XMLPlatformUtils::Initialize();
    const std::vector<int> counts = partnerCounts(argc, argv);
    {
        // The first request of the process builds the form's lazy tables: start-up, not the request.
        oska::bench::WholeRequest warmUp;
        oska::host::RecordingResultSink sink;
        warmUp(oska::bench::generatedStatement(1), sink);
    }
    std::vector<std::string> texts;
    texts.reserve(counts.size());
    for (int partners : counts) {
        texts.push_back(oska::bench::generatedStatement(partners));
        benchmark::RegisterBenchmark(("PerPartner/clean/" + std::to_string(partners)).c_str(), PerPartner,
                                     &texts.back(), partners)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(partners >= 10000 ? 3 : 5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PerPartnerReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
