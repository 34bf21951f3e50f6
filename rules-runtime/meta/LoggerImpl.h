/*
 * Serves as an ILogger where no output is wanted; callers that ask for the level first can skip
 * building the message text.
 */
#pragma once

#include "rules-runtime/core/interfaces/ILogger.h"

namespace sorvikrules_52_0 {

// A logger that discards every message; no level is enabled.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    // The level queries have to stay false while the message methods are empty, or callers would
    // prepare texts that go nowhere.
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

} // namespace sorvikrules_52_0
