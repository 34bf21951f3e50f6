#include "comp/oskayuq2/adapters/HostLogger.h"

#include "host/iface/FactoryLookup.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

plugin2::iface::IHostLogger* getLogger()
{
    // Looked up once: the host's factory table does not change while the plug-in is loaded.
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_LOGGER);
    return factory ? static_cast<iface::IHostLogger*>(factory(nullptr)) : nullptr;
}

void logLine(uint32_t level, const std::string& text)
{
    if (iface::IHostLogger* logger = getLogger())
        logger->log(level, text);
}

MethodTrace::MethodTrace(uint32_t level, const char* functionName)
    : logger_(getLogger()), level_(level), name_(functionName)
{
    if (logger_)
        logger_->log(level_, std::string("{{ Einstieg >>") + name_ + "<<");
}

MethodTrace::~MethodTrace()
{
    if (!logger_)
        return;
    try {
        logger_->log(level_, std::string("}} Ausstieg >>") + name_ + "<<");
    } catch (...) {
        // A destructor that may run during unwinding must not throw.
    }
}

} // namespace oska::yuq2
