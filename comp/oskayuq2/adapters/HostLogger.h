#pragma once
// The one way the plug-in frame reaches the host logger, and a scope tracer that
// logs entry into and exit from a function.

#include <cstdint>
#include <sstream>
#include <string>

#include "host/iface/HostObjects.h"

namespace oska::yuq2 {

// The host logger, or null when the host offers none.
plugin2::iface::IHostLogger* getLogger();

// Writes one line when the host has a logger.
void logLine(uint32_t level, const std::string& text);

// Builds a line from stream insertions with the classic locale: logText(2, "Es wurden ", n, " Hinweise").
template <class... Parts>
void logText(uint32_t level, const Parts&... parts)
{
    plugin2::iface::IHostLogger* logger = getLogger();
    if (!logger)
        return;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << parts);
    logger->log(level, out.str());
}

class MethodTrace {
public:
    MethodTrace(uint32_t level, const char* functionName);
    ~MethodTrace();
    MethodTrace(const MethodTrace&) = delete;
    MethodTrace& operator=(const MethodTrace&) = delete;

private:
    plugin2::iface::IHostLogger* logger_;
    uint32_t level_;
    const char* name_;
};

} // namespace oska::yuq2
