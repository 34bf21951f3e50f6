#pragma once
// The rules runtime's logger, written into the host logger with the prefix "YUQ  ".

#include "host/iface/HostObjects.h"
#include "rules-runtime/core/interfaces/ILogger.h"

namespace oska::yuq2 {

// Host setting that switches the runtime's debug and trace output on.
inline constexpr const char* SETTING_LOGGER_DEBUG = "yuq.logger.debug";

class YuqLoggerAdapter : public sorvikrules_52_0::ILogger {
public:
    // Reads the debug switch from the host settings; it holds for the adapter's lifetime (one run).
    explicit YuqLoggerAdapter(plugin2::iface::IHostContext* context);
    YuqLoggerAdapter(const YuqLoggerAdapter&) = delete;
    YuqLoggerAdapter& operator=(const YuqLoggerAdapter&) = delete;

    void debug(const std::string& text) override { write(1, text); }
    void info(const std::string& text) override { write(1, text); }
    void trace(const std::string& text) override { write(0, text); }
    void warn(const std::string& text) override { write(3, text); }
    void error(const std::string& text) override { write(4, text); }
    void fatal(const std::string& text) override { write(4, text); }
    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    static void write(uint32_t level, const std::string& text);

    bool debug_ = false;
};

} // namespace oska::yuq2
