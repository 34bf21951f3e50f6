/*
 * Declares four wrappers, each of which implements a host service interface and holds another
 * implementation of the same interface, so a wrapper can be used wherever the real service fits.
 * The operations defined in the source file go through atHostBoundary. The two context getters are
 * forwarded inline without it and so have no failure answer of their own.
 */
#pragma once
// What the factory exports hand to the host: each service wrapped so that every
// operation the host calls answers its failure status instead of letting an
// exception through (see HostBoundary.h). The wrapper owns the real service.

#include <memory>

#include "host/iface/PluginServices.h"

namespace oska::yuq2 {

// Reports an exception as a status code. The status results are [[nodiscard]], so the compiler can
// warn a caller that ignores one.
class GuardedDataProcessingService : public plugin2::iface::ISorvikDataProcessingService {
public:
    explicit GuardedDataProcessingService(std::unique_ptr<plugin2::iface::ISorvikDataProcessingService> inner);
    [[nodiscard]] int32_t readNutzdaten(plugin2::iface::IProcessingRequest& request) override;
    [[nodiscard]] int32_t readNutzdaten2(plugin2::iface::IProcessingRequest& request) override;
    [[nodiscard]] int32_t writeNutzdaten(plugin2::iface::IProcessingRequest& request) override;
    [[nodiscard]] int32_t process(plugin2::iface::IProcessingRequest& request,
                                  plugin2::iface::ISteuernummerDefinitionen& definitions,
                                  plugin2::iface::IResultSink& sink) override;
    [[nodiscard]] int32_t print(plugin2::iface::IProcessingRequest& request, plugin2::iface::IHostKonverter* konverter,
                                plugin2::iface::IPdfGenerator* generator) override;
    plugin2::iface::IHostContext* getHostContext2() const override { return inner_->getHostContext2(); }
    plugin2::iface::IHostContext* getHostContext() const override { return inner_->getHostContext(); }

private:
    // Sole owner: the wrapped service is destroyed together with the wrapper, and the wrapper
    // cannot be copied. It is set in the constructor and not exchanged afterwards.
    std::unique_ptr<plugin2::iface::ISorvikDataProcessingService> inner_;
};

// Works without status codes: after an exception getProperty answers false and setProperty just
// returns.
class GuardedProcessingInfoService : public plugin2::iface::IProcessingInfoService {
public:
    explicit GuardedProcessingInfoService(std::unique_ptr<plugin2::iface::IProcessingInfoService> inner);
    bool getProperty(const std::string& key, std::string& value) const override;
    void setProperty(const std::string& key, const std::string& value) override;
    plugin2::iface::IHostContext* getHostContext2() const override { return inner_->getHostContext2(); }
    plugin2::iface::IHostContext* getHostContext() const override { return inner_->getHostContext(); }

private:
    std::unique_ptr<plugin2::iface::IProcessingInfoService> inner_;
};

class GuardedSchemaResolverService : public plugin2::iface::ISchemaResolverService {
public:
    explicit GuardedSchemaResolverService(std::unique_ptr<plugin2::iface::ISchemaResolverService> inner);
    bool getSchemaName(std::string& name) const override;
    bool getSchemaName2(std::string& name) const override;
    // name comes by value so that it can be moved on to the inner service; the other three are
    // references that the inner service writes to directly.
    bool resolve(std::string name, const unsigned char*& stream, uint32_t& inflatedLength,
                 uint32_t& compressedLength) const override;
    // The failure answer is an empty string, which looks the same as an inner service that really
    // returns an empty text.
    std::string getDescription() const override;
    std::string getEmptyText() const override;
    plugin2::iface::IHostContext* getHostContext2() const override { return inner_->getHostContext2(); }
    plugin2::iface::IHostContext* getHostContext() const override { return inner_->getHostContext(); }

private:
    std::unique_ptr<plugin2::iface::ISchemaResolverService> inner_;
};

// Passes out on without a null check. With SelectListService inside, it must point to a string,
// because that service reads the string to see whether anything was written.
class GuardedSelectListService : public plugin2::iface::ISelectListService {
public:
    explicit GuardedSelectListService(std::unique_ptr<plugin2::iface::ISelectListService> inner);
    [[nodiscard]] int32_t getSelectList(const std::string& fieldId, std::string* out) override;
    plugin2::iface::IHostContext* getHostContext2() const override { return inner_->getHostContext2(); }
    plugin2::iface::IHostContext* getHostContext() const override { return inner_->getHostContext(); }

private:
    std::unique_ptr<plugin2::iface::ISelectListService> inner_;
};

} // namespace oska::yuq2
