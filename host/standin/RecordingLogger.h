#pragma once
// Host logger of the stand-in: keeps every line and can echo them to a stream.

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"

namespace oska::host {

struct LogLine {
    uint32_t level;
    std::string text;
};

// Safe for requests on several threads, as a real host's logger is: lines are added under
// a lock. Read `lines` directly only while no request runs.
class RecordingLogger : public plugin2::iface::IHostLogger {
public:
    void log(uint32_t level, const std::string& text) override;
    // A level is enabled when its lines are kept or echoed.
    bool isLevelEnabled(uint32_t level) const override
    {
        return level >= minLevel && (keep || (echo && level >= echoLevel));
    }

    // Lines below this level are neither kept nor echoed.
    uint32_t minLevel = 0;
    // When cleared, no line is kept in `lines`: for a host that reads none of them back.
    bool keep = true;
    // When set, every line from `echoLevel` up is also written here.
    std::ostream* echo = nullptr;
    uint32_t echoLevel = 0;
    std::vector<LogLine> lines;

    // Texts of the kept lines that contain `needle`, in order.
    std::vector<std::string> matching(const std::string& needle) const;

private:
    mutable std::mutex mutex_;
};

} // namespace oska::host
