/*
 * Keeps what is reported at initialisation: a new version report replaces the last one, while
 * registrations pile up in call order.
 */
#include "host/standin/StandInPluginHost.h"

namespace oska::host {

void StandInPluginHost::reportVersions(const std::string& product, const std::string& file,
                                       const std::string& interface)
{
    productVersion = product;
    fileVersion = file;
    interfaceVersion = interface;
}

void StandInPluginHost::registerServiceFactory(int32_t serviceId, const std::string& exportName,
                                               const std::string& key,
                                               const plugin2::iface::RegistrationProperties& properties)
{
    // Nothing is merged: registering the same serviceId twice leaves two entries.
    registrations.push_back({serviceId, exportName, key, properties});
}

} // namespace oska::host
