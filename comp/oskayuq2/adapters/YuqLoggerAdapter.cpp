#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "host/iface/FactoryLookup.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

YuqLoggerAdapter::YuqLoggerAdapter(iface::IHostContext* context)
{
    static const iface::FactoryFunc settingsFactory = iface::getFactoryFuncById(iface::FACTORY_SETTINGS);
    if (settingsFactory)
        settings_ = static_cast<iface::ISettings*>(settingsFactory(context));
}

YuqLoggerAdapter::~YuqLoggerAdapter() { delete settings_; }

bool YuqLoggerAdapter::isDebugEnabled() const
{
    bool on = false;
    return settings_ && settings_->getBool(SETTING_LOGGER_DEBUG, on) == 0 && on;
}

void YuqLoggerAdapter::write(uint32_t level, const std::string& text) { logLine(level, "YUQ  " + text); }

} // namespace oska::yuq2
