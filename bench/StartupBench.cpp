// Start-up of the plug-in in a fresh process: load it, initialise it and run the first request of a
// one-partner rule-clean statement (tools/gen_payload.py), as the host does. Each repetition starts
// this program anew in a child mode and takes the child's wall time and peak resident set; the same
// run starts a host that loads nothing (it only initialises Xerces, as the host does), so that the
// plug-in's share is the difference of the two medians, printed after the run.
//
// Instructions are deterministic and taken with callgrind on the child modes directly:
//   valgrind --tool=callgrind build/bench/StartupBench --child host    PLUGIN DEFS FILE
//   valgrind --tool=callgrind build/bench/StartupBench --child load    PLUGIN DEFS FILE
//   valgrind --tool=callgrind build/bench/StartupBench --child request PLUGIN DEFS FILE
//   valgrind --tool=callgrind build/bench/StartupBench --child twice   PLUGIN DEFS FILE
// ("load" stops after dlopen, "request" runs read, process and write once, "twice" runs them twice:
// the difference of the last two is what a request costs once the plug-in's one-time work is done).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

namespace {

namespace iface = oska::plugin2::iface;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The child: one start-up up to the named stage; 0 when every step answered as expected.
int runChild(const std::string& stage, const char* pluginPath, const char* defsPath, const char* inputPath)
{
    const std::string text = readAll(inputPath);
    xercesc::XMLPlatformUtils::Initialize();
    int rc = 0;
    if (stage != "host") {
        void* plugin = ::dlopen(pluginPath, RTLD_NOW | RTLD_LOCAL);
        if (!plugin) {
            std::cerr << "cannot load the plug-in: " << ::dlerror() << "\n";
            return 2;
        }
        const int requests = stage == "request" ? 1 : stage == "twice" ? 2 : 0;
        auto factory = reinterpret_cast<oska_get_dataprocessing_service_fn>(
            ::dlsym(plugin, "oska_plugin_get_dataprocessing_service_zaru"));
        oska::host::StandInEnvironment env;
        env.install();
        for (int i = 0; i < requests; ++i) {
            auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(defsPath);
            oska::host::StandInRequest request(text);
            oska::host::RecordingResultSink sink;
            std::unique_ptr<iface::ISorvikDataProcessingService> service(factory(new oska::host::StandInHostContext));
            if (service->readNutzdaten(request) != 0 || service->process(request, defs, sink) != 0 ||
                service->writeNutzdaten(request) != 0 || !sink.findings.empty())
                rc = 3;
        }
    }
    xercesc::XMLPlatformUtils::Terminate();
    return rc;
}

std::string selfPath()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find this program");
    return std::string(buf, static_cast<std::size_t>(n));
}

// The built plug-in beside this program's build folder (build/bench/.. -> build/comp/).
std::string pluginPath()
{
    const std::string self = selfPath();
    return self.substr(0, self.rfind("/bench/")) + "/comp/liboskayuq2_zaru.so";
}

const std::string& statementFile()
{
    static const std::string path = [] {
        const std::string file = "/tmp/startup-bench-" + std::to_string(::getpid()) + ".xml";
        const std::string cmd = "python3 '" + std::string(OSKA_SOURCE_DIR) + "/tools/gen_payload.py' --partners 1 --out '" +
                                file + "'";
        if (std::system(cmd.c_str()) != 0)
            throw std::runtime_error("cannot run " + cmd);
        return file;
    }();
    return path;
}

struct ChildRun {
    double seconds;
    long peakKb;
};

ChildRun startChild(const char* stage)
{
    const std::string self = selfPath();
    const std::string plugin = pluginPath();
    const std::string defs = std::string(OSKA_SOURCE_DIR) + "/host/data/steuernummer-definitionen.json";
    const std::string& input = statementFile();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        const char* argv[] = {self.c_str(), "--child", stage, plugin.c_str(), defs.c_str(), input.c_str(), nullptr};
        ::execv(self.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("the child '") + stage + "' failed");
    return {took.count(), usage.ru_maxrss};
}

std::vector<ChildRun>& runsOf(const std::string& stage)
{
    static std::vector<ChildRun> host, load, request;
    return stage == "host" ? host : stage == "load" ? load : request;
}

void BM_Startup(benchmark::State& state, const char* stage)
{
    long peak = 0;
    for (auto _ : state) {
        const ChildRun run = startChild(stage);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKb);
        runsOf(stage).push_back(run);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
}

template <typename T>
double median(std::vector<ChildRun> runs, T ChildRun::*member)
{
    if (runs.empty())
        return 0;
    std::sort(runs.begin(), runs.end(), [member](const ChildRun& a, const ChildRun& b) { return a.*member < b.*member; });
    const std::size_t m = runs.size() / 2;
    return runs.size() % 2 ? static_cast<double>(runs[m].*member)
                           : (static_cast<double>(runs[m - 1].*member) + static_cast<double>(runs[m].*member)) / 2;
}

void printShares()
{
    const double hostS = median(runsOf("host"), &ChildRun::seconds);
    const double hostKb = median(runsOf("host"), &ChildRun::peakKb);
    std::printf("\nplug-in share over a host that loads nothing (medians of %zu runs each):\n", runsOf("host").size());
    for (const char* stage : {"load", "request"}) {
        std::printf("  %-8s %8.1f ms  %8.0f kB peak RSS\n", stage,
                    (median(runsOf(stage), &ChildRun::seconds) - hostS) * 1000.0,
                    median(runsOf(stage), &ChildRun::peakKb) - hostKb);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Startup, host, "host")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
BENCHMARK_CAPTURE(BM_Startup, load, "load")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
BENCHMARK_CAPTURE(BM_Startup, request, "request")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], argv[3], argv[4], argv[5]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printShares();
    std::remove(statementFile().c_str());
    return 0;
}
