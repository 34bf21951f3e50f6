/*
 * Answers the host's requests for schemas from a map of names to stream addresses and lengths.
 * registerEmbeddedSchemas fills the map, after which resolve looks names up in it. Neither
 * inflates or copies a stream, so the arrays must stay valid as long as the service is used.
 */
#include "comp/oskayuq2/services/BaseResolverService.h"

namespace oska::yuq2 {

// The three texts are kept as pointers too and must outlive the service.
BaseResolverService::BaseResolverService(plugin2::iface::IHostContext* context, const char* schemaName,
                                         const char* schemaName2, const char* description)
    : BasePluginService(context), schemaName_(schemaName), schemaName2_(schemaName2), description_(description)
{
}

BaseResolverService::~BaseResolverService() { schemas_.clear(); }

// A null name gives false and leaves the caller's string unchanged.
bool BaseResolverService::getSchemaName(std::string& name) const
{
    if (!schemaName_)
        return false;
    name = schemaName_;
    return true;
}

bool BaseResolverService::getSchemaName2(std::string& name) const
{
    if (!schemaName2_)
        return false;
    name = schemaName2_;
    return true;
}

bool BaseResolverService::resolve(std::string name, const unsigned char*& stream, uint32_t& inflatedLength,
                                  uint32_t& compressedLength) const
{
    // For an unknown name only inflatedLength is set, to 0; stream and compressedLength keep the
    // caller's values.
    inflatedLength = 0;
    auto it = schemas_.find(name);
    if (it == schemas_.end())
        return false;
    stream = it->second.stream;
    inflatedLength = it->second.inflatedLength;
    compressedLength = it->second.compressedLength;
    return true;
}

std::string BaseResolverService::getDescription() const { return description_ ? description_ : "NN"; }

// The lists run in parallel by index, and only streams needs the closing null. Entry takes the
// compressed length before the inflated one, the reverse of the order in resolve.
void registerEmbeddedSchemas(BaseResolverService& service, const unsigned char* const* streams,
                             const char* const* names, const uint32_t* compressedLengths,
                             const uint32_t* inflatedLengths)
{
    for (std::size_t i = 0; streams[i] != nullptr; ++i)
        service.addSchema(names[i], {streams[i], compressedLengths[i], inflatedLengths[i]});
}

} // namespace oska::yuq2
