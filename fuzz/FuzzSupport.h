#pragma once
// What every fuzz target needs once per process: the XML platform, an installed
// stand-in host environment whose recorded lines are dropped after each input, and
// the form's metadata.

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "comp/oskayuq2/services/PluginRegistration.h"
#include "host/standin/StandInEnvironment.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::fuzz {

inline host::StandInEnvironment& environment()
{
    static host::StandInEnvironment* env = [] {
        xercesc::XMLPlatformUtils::Initialize();
        auto* e = new host::StandInEnvironment; // lives for the whole run, like the host
        e->install();
        return e;
    }();
    return *env;
}

// Forgets what the previous input left in the recorders, so a long run stays flat.
inline void forgetRecords()
{
    host::StandInEnvironment& env = environment();
    env.logger.lines.clear();
    env.progress.clear();
    env.checkedKeys.clear();
}

inline const sorvikrules_52_0::IMetaDatenartVZApp& formMeta()
{
    environment();
    return *yuq2::getValidator().getMeta();
}

// Every level enabled, so the debug dumps and per-value lines are built too; nothing kept.
class QuietLogger : public sorvikrules_52_0::ILogger {
public:
    bool isTraceEnabled() const override { return true; }
    bool isDebugEnabled() const override { return true; }
    bool isInfoEnabled() const override { return true; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
    void trace(const std::string&) override {}
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
};

inline std::string text(const uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace oska::fuzz
