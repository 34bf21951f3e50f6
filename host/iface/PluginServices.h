#pragma once
// Interfaces that the host defines and the plug-in implements: the four services,
// the payload list and block as the host sees them, and the print engine's view
// of field identifiers and values.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"

namespace oska::plugin2::iface {

class IHostKonverter;
class IPdfGenerator;

class IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int32_t>& getIndizes() const = 0;
    // The sub-area number as the rules runtime carries it (-2 when not set, in two's complement).
    virtual uint32_t getUsb() const = 0;
    virtual const std::string& getIndexLieferung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Named apart from the runtime iterator's getIdentifier, which one class implements beside this.
    virtual const IPrintIdentifier* getPrintIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    virtual std::string getNutzdatenTicket() const = 0;
};

class INutzdaten {
public:
    virtual ~INutzdaten() = default;
    virtual void logInhalt() const = 0;
};

class ISorvikDataProcessingService {
public:
    virtual ~ISorvikDataProcessingService() = default;
    [[nodiscard]] virtual int32_t readNutzdaten(IProcessingRequest& request) = 0;
    [[nodiscard]] virtual int32_t readNutzdaten2(IProcessingRequest& request) = 0;
    [[nodiscard]] virtual int32_t writeNutzdaten(IProcessingRequest& request) = 0;
    [[nodiscard]] virtual int32_t process(IProcessingRequest& request, ISteuernummerDefinitionen& definitions,
                                          IResultSink& sink) = 0;
    // Prints every payload block through the host's PDF generation; the converter is handed on to the print data.
    [[nodiscard]] virtual int32_t print(IProcessingRequest& request, IHostKonverter* konverter,
                                        IPdfGenerator* generator) = 0;
    virtual IHostContext* getHostContext2() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;
    virtual bool getProperty(const std::string& key, std::string& value) const = 0;
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
    virtual IHostContext* getHostContext2() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;
    virtual bool getSchemaName(std::string& name) const = 0;
    virtual bool getSchemaName2(std::string& name) const = 0;
    virtual bool resolve(std::string name, const unsigned char*& stream, uint32_t& inflatedLength,
                         uint32_t& compressedLength) const = 0;
    virtual std::string getDescription() const = 0;
    virtual std::string getEmptyText() const = 0;
    virtual IHostContext* getHostContext2() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

class ISelectListService {
public:
    virtual ~ISelectListService() = default;
    [[nodiscard]] virtual int32_t getSelectList(const std::string& fieldId, std::string* out) = 0;
    virtual IHostContext* getHostContext2() const = 0;
    virtual IHostContext* getHostContext() const = 0;
};

} // namespace oska::plugin2::iface

// Exported entry points of a plug-in, as the host looks them up by name.
extern "C" {
using oska_plugin2_initialize_fn = bool (*)(oska::plugin2::iface::IPluginHost* host);
using oska_get_dataprocessing_service_fn =
    oska::plugin2::iface::ISorvikDataProcessingService* (*)(oska::plugin2::iface::IHostContext*);
using oska_get_processinginformation_service_fn =
    oska::plugin2::iface::IProcessingInfoService* (*)(oska::plugin2::iface::IHostContext*);
using oska_get_schema_resolver_service_fn =
    oska::plugin2::iface::ISchemaResolverService* (*)(oska::plugin2::iface::IHostContext*);
using oska_get_selectlistservice_fn =
    oska::plugin2::iface::ISelectListService* (*)(oska::plugin2::iface::IHostContext*);
using oska_plugin_get_types_fn = void (*)(std::list<int32_t>* types);
}
