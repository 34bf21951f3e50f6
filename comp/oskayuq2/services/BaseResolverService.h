#pragma once
// Hands the data type's embedded schemas to the host, still zlib-compressed.

#include <cstdint>
#include <map>
#include <string>

#include "comp/oskayuq2/services/BasePluginService.h"

namespace oska::yuq2 {

class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    struct Entry {
        const unsigned char* stream;
        uint32_t compressedLength;
        uint32_t inflatedLength;
    };

    BaseResolverService(plugin2::iface::IHostContext* context, const char* schemaName, const char* schemaName2,
                        const char* description);
    ~BaseResolverService() override;

    bool getSchemaName(std::string& name) const override;
    bool getSchemaName2(std::string& name) const override;
    bool resolve(std::string name, const unsigned char*& stream, uint32_t& inflatedLength,
                 uint32_t& compressedLength) const override;
    std::string getDescription() const override;
    std::string getEmptyText() const override { return std::string(); }

    // A name already present keeps its first entry.
    void addSchema(const std::string& name, const Entry& entry) { schemas_.emplace(name, entry); }

private:
    std::map<std::string, Entry> schemas_;
    const char* schemaName_;
    const char* schemaName2_;
    const char* description_;
};

// Enters every schema of the lists up to the first null stream address.
void registerEmbeddedSchemas(BaseResolverService& service, const unsigned char* const* streams,
                             const char* const* names, const uint32_t* compressedLengths,
                             const uint32_t* inflatedLengths);

} // namespace oska::yuq2
