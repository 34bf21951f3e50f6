#pragma once
// The print run of one request: every payload block, in list order, goes to the
// host's PDF generation with its own print data and PDF file name.

#include <cstdint>
#include <string>

#include "host/iface/PrintServices.h"
#include "host/print/iface/ObjectFactory.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::yuq2 {

[[nodiscard]]
uint32_t printNutzdatenBlocks(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPdfGenerator& generator,
                              print2::ObjectFactory& factory, plugin2::iface::IHostKonverter* konverter,
                              const plugin2::iface::PrintPropertyList& properties, const std::string& vorlage,
                              const sorvikrules_52_0::IYUValidator& validator);

} // namespace oska::yuq2
