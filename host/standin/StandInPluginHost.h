#pragma once
// The host object handed to the initialisation export: records what it is told.

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"

namespace oska::host {

struct Registration {
    int32_t serviceId;
    std::string exportName;
    std::string key;
    plugin2::iface::RegistrationProperties properties;
};

class StandInPluginHost : public plugin2::iface::IPluginHost {
public:
    void reportVersions(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& interfaceVersion) override;
    void registerServiceFactory(int32_t serviceId, const std::string& exportName, const std::string& key,
                                const plugin2::iface::RegistrationProperties& properties) override;

    std::string productVersion;
    std::string fileVersion;
    std::string interfaceVersion;
    std::vector<Registration> registrations;
};

// The context handle that factories receive; it holds nothing of its own.
class StandInHostContext : public plugin2::iface::IHostContext {};

} // namespace oska::host
