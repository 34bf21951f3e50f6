/*
 * Reads the debug switch once at construction and passes each runtime message on to the shared
 * host log function.
 */
#include "comp/oskayuq2/adapters/YuqLoggerAdapter.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "host/iface/FactoryLookup.h"

#include <memory>

namespace oska::yuq2 {
namespace iface = plugin2::iface;

YuqLoggerAdapter::YuqLoggerAdapter(iface::IHostContext* context)
{
    // The factory is looked up once per process, while the settings object is created anew for
    // each adapter and freed with the constructor.
    static const iface::FactoryFunc settingsFactory = iface::getFactoryFuncById(iface::FACTORY_SETTINGS);
    if (!settingsFactory)
        return;
    // Asked once per run: the runtime asks before every rule.
    std::unique_ptr<iface::ISettings> settings(static_cast<iface::ISettings*>(settingsFactory(context)));
    bool on = false;
    // The operands run left to right, so `on` is read after getBool has returned 0.
    debug_ = settings && settings->getBool(SETTING_LOGGER_DEBUG, on) == 0 && on;
}

void YuqLoggerAdapter::write(uint32_t level, const std::string& text) { logLine(level, "YUQ  " + text); }

} // namespace oska::yuq2
