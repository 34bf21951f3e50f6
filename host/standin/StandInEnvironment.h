#pragma once
// The stand-in host's environment: which factories the host offers and the
// objects behind them. A host program (or a test) builds one, configures it and
// installs it; getFactoryFuncById then answers from the installed environment.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/iface/FactoryLookup.h"
#include "host/standin/RecordingLogger.h"

namespace oska::host {

struct ProgressReport {
    int32_t phase;
    uint32_t current;
    uint32_t total;
    bool operator==(const ProgressReport&) const = default;
};

class StandInEnvironment {
public:
    StandInEnvironment();
    ~StandInEnvironment();
    StandInEnvironment(const StandInEnvironment&) = delete;
    StandInEnvironment& operator=(const StandInEnvironment&) = delete;

    // Makes this environment the one the factory lookup answers from.
    void install();
    // Withdraws it; the lookup then offers no factory at all.
    void uninstall();
    static StandInEnvironment* current();

    // Which factory ids are offered (all six by default).
    void offer(int32_t factoryId, bool offered);
    bool offers(int32_t factoryId) const;

    // Host settings (factory 1).
    std::map<std::string, std::string> settings;
    // Producer ids that hold a permission (factory 7), by permission number.
    std::map<int32_t, std::set<std::string>> permissions;
    // Answer of the public-key checker (factory 6) and the keys it was asked about.
    int32_t publicKeyResult = 0;
    std::vector<std::string> checkedKeys;
    // Every progress report, in order (factory 4). Read the recorded lists directly
    // only while no request runs.
    std::vector<ProgressReport> progress;
    // The host logger (factory 8).
    RecordingLogger logger;

    // Appends to `progress` and `checkedKeys`; requests on several threads record through these.
    void recordProgress(const ProgressReport& report);
    void recordCheckedKey(const std::string& key);
    // The keys of the host settings that were asked for, set or not; a host program names the
    // settings it was given that nothing read.
    void recordSettingRead(const std::string& key);
    std::set<std::string> settingsRead() const;

private:
    std::set<int32_t> offered_;
    std::set<std::string> settingsRead_;
    mutable std::mutex recordMutex_;
};

} // namespace oska::host
