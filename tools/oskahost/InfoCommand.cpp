// oskahost info: the plug-in's versions, service registrations and processing information.

#include <iostream>
#include <memory>

#include "host/iface/PluginServices.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "tools/oskahost/Command.h"

namespace oska::oskahost {
namespace {

namespace iface = plugin2::iface;

int runInfo(CommandContext& c)
{
    if (!c.args.empty())
        throw UsageError("info takes no arguments");
    host::StandInPluginHost host;
    // Has to run before the output below, which reads the host object that the plug-in receives
    // here.
    c.plugin.get<oska_plugin2_initialize_fn>("oska_plugin2_initialize")(&host);
    std::cout << "product version: " << host.productVersion << "\n"
              << "file version: " << host.fileVersion << "\n"
              << "interface version: " << host.interfaceVersion << "\n";
    for (const auto& r : host.registrations) {
        std::cout << "service " << r.serviceId << " " << r.exportName << " under " << r.key << "\n";
        for (const auto& [k, v] : r.properties)
            std::cout << "  " << k << " = " << v << "\n";
    }
    // The service is deleted when the function returns, while the caller's plug-in, which holds
    // its code, is still loaded.
    std::unique_ptr<iface::IProcessingInfoService> info(
        c.plugin.get<oska_get_processinginformation_service_fn>("oska_plugin_get_processinginformation_service_zaru")(
            new host::StandInHostContext));
    std::cout << "processing information:\n";
    for (const char* key : {"isBetaVersion", "verfahren", "datenArt", "allowNonAuthenticatedTransmission",
                            "allowAuthenticatedTransmission", "allowPrinting", "transformNutzdaten",
                            "allowTransportSchluessel", "validateXmlFull", "allowMultipleData", "validReceiver"}) {
        std::string v;
        // A key the service does not answer gets no line, so it differs from one answered with an
        // empty value.
        if (info->getProperty(key, v))
            std::cout << "  " << key << " = " << v << "\n";
    }
    using CountFn = int32_t (*)();
    // Both exports are optional; the line appears only when the plug-in has the two of them.
    if (auto built = c.plugin.find<CountFn>("oska_plugin_rule_bodies_built"))
        if (auto total = c.plugin.find<CountFn>("oska_plugin_rule_bodies_total"))
            std::cout << "rule bodies built: " << built() << " of " << total() << "\n";
    return EXIT_CLEAN;
}

// Initialising this constant registers the command, so no other code has to name runInfo.
const bool registered = registerCommand(
    {"info", "info", "Prints the plug-in's versions, its service registrations, its processing information\n"
                     "and how many of the form's rule bodies are built.\n",
     &runInfo, {}});

} // namespace
} // namespace oska::oskahost
