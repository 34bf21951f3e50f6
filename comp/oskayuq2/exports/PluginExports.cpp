// The plug-in's entry points: initialisation with service registration, the four
// service factories and the type announcement.

#include <boost/any.hpp>

#include <list>
#include <memory>

#include "comp/oskayuq2/services/BaseResolverService.h"
#include "comp/oskayuq2/base/EmbeddedSchemas.h"
#include "comp/oskayuq2/base/PluginProperties.h"
#include "comp/oskayuq2/services/ProcessingInfoService.h"
#include "comp/oskayuq2/services/GuardedServices.h"
#include "comp/oskayuq2/services/HostBoundary.h"
#include "comp/oskayuq2/services/SelectListService.h"
#include "comp/oskayuq2/services/PluginRegistration.h"
#include "comp/oskayuq2/print/template/EmbeddedPrintTemplate.h"
#include "comp/oskayuq2/zaru_q41/ZARUDataProcessingService.h"
#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "util/Version.h"

// C linkage keeps the function names unmangled, so they can be looked up by plain name in the
// loaded library; default visibility exports them even when the build hides other symbols.
#define OSKA_EXPORT extern "C" __attribute__((visibility("default")))

namespace iface = oska::plugin2::iface;
using namespace oska::yuq2;

// Every entry point runs its body at the host boundary: an exception answers false or no
// service, never a crash of the host.
OSKA_EXPORT bool oska_plugin2_initialize(iface::IPluginHost* host)
{
    return atHostBoundary("oska_plugin2_initialize", false, [&] {
        host->reportVersions(oska::util::getProductVersionText(), oska::util::getFileVersionText(),
                             oska::util::getPluginInterfaceVersion());
        iface::RegistrationProperties properties = makeRegistrationProperties(getValidator());
        host->registerServiceFactory(1, EXPORT_SELECTLIST, REGISTRATION_KEY, properties);
        host->registerServiceFactory(4, EXPORT_PROCESSINGINFO, REGISTRATION_KEY, properties);
        host->registerServiceFactory(7, EXPORT_SCHEMA_RESOLVER, REGISTRATION_KEY, properties);
        // Added after the first three registrations, so just the data-processing service announces
        // a print template. Moving this line up would hand the entry to the other services as
        // well.
        properties["Druckvorlage-Information"] = makeTemplateInfo("2021_q41.xml", "17.0");
        host->registerServiceFactory(2, EXPORT_DATAPROCESSING, REGISTRATION_KEY, properties);
        // Reached only when the version report and all four registrations returned without
        // throwing; otherwise the host gets the fallback false.
        return true;
    });
}

OSKA_EXPORT iface::ISorvikDataProcessingService* oska_plugin_get_dataprocessing_service_zaru(
    iface::IHostContext* context)
{
    // The cast gives the fallback the service's pointer type; a bare nullptr would have the type
    // std::nullptr_t.
    return atHostBoundary("oska_plugin_get_dataprocessing_service_zaru",
                          static_cast<iface::ISorvikDataProcessingService*>(nullptr), [&] {
        // Each call creates a new service. The guard takes over the inner service through the
        // unique_ptr, and the guard itself leaves as a raw pointer that nothing here keeps or
        // deletes. The template bytes travel with both their compressed and their inflated size,
        // so the three arguments must come from the same template.
        return new GuardedDataProcessingService(std::make_unique<oska::zaru_q41::ZARUDataProcessingService>(
            getValidator(), embedded::druckvorlageQ41, embedded::druckvorlageQ41_compressed,
            embedded::druckvorlageQ41_inflated, pluginProperties(), context));
    });
}

OSKA_EXPORT iface::IProcessingInfoService* oska_plugin_get_processinginformation_service_zaru(
    iface::IHostContext* context)
{
    return atHostBoundary("oska_plugin_get_processinginformation_service_zaru",
                          static_cast<iface::IProcessingInfoService*>(nullptr), [&] {
        // Held by a unique_ptr while it is filled: if setProperty throws, the service is freed
        // before the null answer goes back.
        auto service = std::make_unique<ProcessingInfoService>(context);
        // Copies the shared list in its order, beginning with "isBetaVersion", so this service and
        // the data-processing service start from the same properties.
        for (const auto& [key, value] : pluginProperties())
            service->setProperty(key, value);
        return new GuardedProcessingInfoService(std::move(service));
    });
}

OSKA_EXPORT iface::ISchemaResolverService* oska_plugin_get_schema_resolver_service_zaru(iface::IHostContext* context)
{
    return atHostBoundary("oska_plugin_get_schema_resolver_service_zaru",
                          static_cast<iface::ISchemaResolverService*>(nullptr), [&] {
        // The schema name repeats names[0] below, the envelope schema, so a rename has to change
        // both places.
        auto service = std::make_unique<BaseResolverService>(context, "sorvik11_Q41_2021_extern.xsd", nullptr,
                                                             "Q41 (17.0-42.3-0)");
        // Four parallel arrays: index 1, for example, is the Nutzdaten schema in streams, names,
        // compressed and inflated alike. A new schema needs an entry at the same index in each. No
        // count is passed on; streams alone has a fourth entry, the closing null, which must stay
        // last. Being static, the arrays outlive this call.
        static const unsigned char* const streams[] = {embedded::schemaEnvelope, embedded::schemaNutzdaten,
                                                       embedded::schemaQ41, nullptr};
        static const char* const names[] = {"sorvik11_Q41_2021_extern.xsd", "Q41-2021-Nutzdaten.xsd",
                                            "Q41-2021.xsd"};
        static const uint32_t compressed[] = {embedded::schemaEnvelope_compressed,
                                              embedded::schemaNutzdaten_compressed, embedded::schemaQ41_compressed};
        static const uint32_t inflated[] = {embedded::schemaEnvelope_inflated, embedded::schemaNutzdaten_inflated,
                                            embedded::schemaQ41_inflated};
        registerEmbeddedSchemas(*service, streams, names, compressed, inflated);
        return new GuardedSchemaResolverService(std::move(service));
    });
}

OSKA_EXPORT iface::ISelectListService* oska_plugin_get_selectlistservice_zaru(iface::IHostContext* context)
{
    return atHostBoundary("oska_plugin_get_selectlistservice_zaru", static_cast<iface::ISelectListService*>(nullptr),
                          [&] { return new GuardedSelectListService(std::make_unique<SelectListService>(getValidator(), context)); });
}

OSKA_EXPORT void oska_plugin_get_types(std::list<int32_t>* types)
{
    // Appends to the caller's list and leaves its existing entries in place. The pointer must not
    // be null, since dereferencing null is no exception the boundary could catch. A std::list
    // crosses the library border here, so host and plug-in must be built with compatible standard
    // libraries.
    atHostBoundary("oska_plugin_get_types", [&] { types->push_back(2); });
}

// Diagnostic for the command-line host: how many of the form's rule bodies this build carries.
OSKA_EXPORT int32_t oska_plugin_rule_bodies_built() { return oska_q41_2021::R_oska_q41_2021::builtRuleBodyCount(); }
// The figure to compare the built count with; it is a plain constant, so no host boundary is
// needed.
OSKA_EXPORT int32_t oska_plugin_rule_bodies_total() { return oska_q41_2021::kRuleBodyTotal; }
