/*
 * Runs the host's calls on the wrapped services and stops whatever they throw. Each operation
 * gives atHostBoundary its own name for the log line, the value to answer on failure, and a lambda
 * that calls the inner service once. A normal return value, including a failure status, goes back
 * unchanged; only an exception is replaced. The wrappers hold no state besides the inner service,
 * so any order the calls need is decided there.
 */
#include "comp/oskayuq2/services/GuardedServices.h"

#include "host/iface/PrintServices.h"

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/services/HostBoundary.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

// Takes over ownership. inner must not be null: the operations dereference it unchecked, and a
// null dereference is no exception that atHostBoundary could catch.
GuardedDataProcessingService::GuardedDataProcessingService(std::unique_ptr<iface::ISorvikDataProcessingService> inner)
    : inner_(std::move(inner))
{
}

// A read that fails unexpectedly answers like a read that meets a runtime error; every
// other operation answers the internal failure, as the write does for a refused payload.
int32_t GuardedDataProcessingService::readNutzdaten(iface::IProcessingRequest& request)
{
    return atHostBoundary("readNutzdaten", status::LAUFZEITFEHLER, [&] { return inner_->readNutzdaten(request); });
}

int32_t GuardedDataProcessingService::readNutzdaten2(iface::IProcessingRequest& request)
{
    return atHostBoundary("readNutzdaten2", status::LAUFZEITFEHLER, [&] { return inner_->readNutzdaten2(request); });
}

int32_t GuardedDataProcessingService::writeNutzdaten(iface::IProcessingRequest& request)
{
    return atHostBoundary("writeNutzdaten", status::INTERN, [&] { return inner_->writeNutzdaten(request); });
}

int32_t GuardedDataProcessingService::process(iface::IProcessingRequest& request,
                                              iface::ISteuernummerDefinitionen& definitions, iface::IResultSink& sink)
{
    return atHostBoundary("process", status::INTERN, [&] { return inner_->process(request, definitions, sink); });
}

int32_t GuardedDataProcessingService::print(iface::IProcessingRequest& request, iface::IHostKonverter* konverter,
                                            iface::IPdfGenerator* generator)
{
    return atHostBoundary("print", status::INTERN,
                          [&] { return inner_->print(request, konverter, generator); });
}

GuardedProcessingInfoService::GuardedProcessingInfoService(std::unique_ptr<iface::IProcessingInfoService> inner)
    : inner_(std::move(inner))
{
}

bool GuardedProcessingInfoService::getProperty(const std::string& key, std::string& value) const
{
    // ProcessingInfoService also answers false for an unknown key, so after an exception only the
    // log line tells the two cases apart.
    return atHostBoundary("getProperty", false, [&] { return inner_->getProperty(key, value); });
}

void GuardedProcessingInfoService::setProperty(const std::string& key, const std::string& value)
{
    // Takes the overload without a result: the caller gets no sign of a failure, which shows only
    // in the log.
    atHostBoundary("setProperty", [&] { inner_->setProperty(key, value); });
}

GuardedSchemaResolverService::GuardedSchemaResolverService(std::unique_ptr<iface::ISchemaResolverService> inner)
    : inner_(std::move(inner))
{
}

bool GuardedSchemaResolverService::getSchemaName(std::string& name) const
{
    return atHostBoundary("getSchemaName", false, [&] { return inner_->getSchemaName(name); });
}

bool GuardedSchemaResolverService::getSchemaName2(std::string& name) const
{
    return atHostBoundary("getSchemaName2", false, [&] { return inner_->getSchemaName2(name); });
}

bool GuardedSchemaResolverService::resolve(std::string name, const unsigned char*& stream, uint32_t& inflatedLength,
                                           uint32_t& compressedLength) const
{
    // The lambda runs once, so name can be moved into the inner call. After an exception stream
    // and the two lengths keep what the inner service had set; they are not reset here.
    return atHostBoundary("resolve", false,
                          [&] { return inner_->resolve(std::move(name), stream, inflatedLength, compressedLength); });
}

std::string GuardedSchemaResolverService::getDescription() const
{
    // The failure value fixes the template's Result type, so it has to be a std::string object; a
    // plain literal would deduce const char*, to which the inner result does not convert.
    return atHostBoundary("getDescription", std::string(), [&] { return inner_->getDescription(); });
}

std::string GuardedSchemaResolverService::getEmptyText() const
{
    return atHostBoundary("getEmptyText", std::string(), [&] { return inner_->getEmptyText(); });
}

GuardedSelectListService::GuardedSelectListService(std::unique_ptr<iface::ISelectListService> inner)
    : inner_(std::move(inner))
{
}

int32_t GuardedSelectListService::getSelectList(const std::string& fieldId, std::string* out)
{
    // Text that the inner service appended to out before throwing stays there.
    return atHostBoundary("getSelectList", status::INTERN, [&] { return inner_->getSelectList(fieldId, out); });
}

} // namespace oska::yuq2
