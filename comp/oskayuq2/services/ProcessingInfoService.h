#pragma once
// Answers single properties of the plug-in property list to the host.

#include <map>
#include <string>

#include "comp/oskayuq2/services/BasePluginService.h"

namespace oska::yuq2 {

class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(plugin2::iface::IHostContext* context) : BasePluginService(context) {}

    bool getProperty(const std::string& key, std::string& value) const override;
    // The first value of a key stays.
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> properties_;
};

} // namespace oska::yuq2
