/*
 * Keeps the properties in a map; a lookup copies the stored text into value, or answers false and
 * leaves value untouched.
 */
#include "comp/oskayuq2/services/ProcessingInfoService.h"

namespace oska::yuq2 {

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) const
{
    auto it = properties_.find(key);
    if (it == properties_.end())
        return false;
    value = it->second;
    return true;
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value)
{
    properties_.emplace(key, value);
}

} // namespace oska::yuq2
