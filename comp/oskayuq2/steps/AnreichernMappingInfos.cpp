/*
 * Composes a text from the data type and its versions once, in the constructor, and adds that same
 * text to each block that process accepts. Unsuitable metadata therefore shows as an exception at
 * construction, before a block is touched.
 */
#include "comp/oskayuq2/steps/AnreichernMappingInfos.h"

#include <boost/any.hpp>

#include <stdexcept>

#include "comp/oskayuq2/steps/CheckNdhZusatzInfo.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/MetaAccess.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {

// A header holds at most this many Zusatz/Info texts before the mapping information.
constexpr std::size_t MAX_ZUSATZ_INFOS = 9;

std::string text(const rt::IMetaDatenartVZApp& meta, const char* key)
{
    return boost::any_cast<std::string>(meta.getWert(key));
}

std::string bildeMappingInfo(const rt::IMetaDatenartVZApp& meta)
{
    const boost::any& vzBasiert = meta.getWert("VZbasiert");
    const bool nachVZ = !vzBasiert.empty() && boost::any_cast<bool>(vzBasiert);
    // With Datenart X, VZ 2021, AppVersion 5 and Version 3, the marker is followed by X_2021_3 if
    // VZbasiert is true and by X_5_3 otherwise; a non-empty BranchUrsprung adds _branch.
    std::string info = std::string(MAPPING_INFO_MARKER) + text(meta, "Datenart") + "_" +
                       text(meta, nachVZ ? "VZ" : "AppVersion") + "_" + text(meta, "Version");
    if (!text(meta, "BranchUrsprung").empty())
        info += "_branch";

    const std::string* schemaVersion = textWert(meta.getWert("qXMLSchemaSpecificationVersion"));
    if (!schemaVersion || schemaVersion->empty())
        throw std::runtime_error("Interner Fehler: Mapping-Infos sollen nur fuer qXML-Datenarten angereichert werden");
    return info;
}

} // namespace

AnreichernMappingInfos::AnreichernMappingInfos(const rt::IMetaDatenartVZApp& meta)
    : mappingInfo_(bildeMappingInfo(meta))
{
}

int32_t AnreichernMappingInfos::process(plugin2::iface::IProcessingParameters&, YUQDaten& block,
                                        const ProcessingContext&, plugin2::iface::IResultSink&)
{
    // Nine existing texts still pass, and the new one becomes the tenth; with ten the step answers
    // ZUSATZ_INFOS and leaves the block as it is.
    if (block.getZusatzInfos().size() > MAX_ZUSATZ_INFOS) {
        logLine(4, "Fuer diese Datenartversion sind hoechstens 9 Elemente im Zusatz-Info-Element erlaubt");
        return status::ZUSATZ_INFOS;
    }
    block.addZusatzInfo(mappingInfo_);
    return status::OK;
}

} // namespace oska::yuq2
