/*
 * Filters log lines by level, stores and echoes them under one mutex, and searches the stored ones
 * under that same mutex.
 */
#include "host/standin/RecordingLogger.h"

namespace oska::host {

void RecordingLogger::log(uint32_t level, const std::string& text)
{
    if (level < minLevel)
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (keep)
        lines.push_back({level, text});
    // An echoed line has to pass both thresholds: with minLevel 2 and echoLevel 4, a line of level
    // 3 is kept but not echoed.
    if (echo && level >= echoLevel)
        *echo << "[" << level << "] " << text << '\n';
}

std::vector<std::string> RecordingLogger::matching(const std::string& needle) const
{
    std::vector<std::string> out;
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : lines)
        if (l.text.find(needle) != std::string::npos)
            out.push_back(l.text);
    return out;
}

} // namespace oska::host
