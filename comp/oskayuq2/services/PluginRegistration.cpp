/*
 * Collects what the plug-in tells the host about itself by copying properties of the form
 * validator into the registration properties. putMetaValue filters the values, so one that is
 * empty or not a string leaves its key out.
 */
#include "comp/oskayuq2/services/PluginRegistration.h"

#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"

namespace oska::yuq2 {

const sorvikrules_52_0::IYUValidator& getValidator()
{
    // Initialised once even when several threads make the first call; if the constructor throws,
    // the next call tries again.
    static const oska_q41_2021::YUValidator_oska_q41_2021 validator;
    return validator;
}

void putMetaValue(const boost::any& value, const std::string& key, plugin2::iface::RegistrationProperties& properties)
{
    if (const auto* text = boost::any_cast<std::string>(&value); text && !text->empty())
        properties.emplace(key, *text);
}

plugin2::iface::RegistrationProperties makeRegistrationProperties(const sorvikrules_52_0::IYUValidator& validator)
{
    plugin2::iface::RegistrationProperties properties;
    putMetaValue(validator.getProperty("Version"), "Label-Information", properties);
    putMetaValue(validator.getProperty("BranchUrsprung"), "Branch-Information", properties);
    putMetaValue(validator.getProperty("Datenart"), "Datenart", properties);
    // The pointer b leads into this value, so it needs a name that outlives the test. True yields
    // the key Veranlagungszeitraum, false yields Version, and a value that is no bool yields
    // neither.
    const boost::any vzBasiert = validator.getProperty("VZbasiert");
    if (const bool* b = boost::any_cast<bool>(&vzBasiert)) {
        if (*b)
            putMetaValue(validator.getProperty("VZ"), "Veranlagungszeitraum", properties);
        else
            putMetaValue(validator.getProperty("AppVersion"), "Version", properties);
    }
    properties.emplace("YUQ Runtime-Version", "52_0");
    return properties;
}

std::string makeTemplateInfo(const std::string& name, const std::string& version) { return name + "*" + version; }

} // namespace oska::yuq2
