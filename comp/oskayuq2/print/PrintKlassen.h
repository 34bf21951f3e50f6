#pragma once
// The sixteen print classes that the plug-in registers with the host print
// engine's object factory, by the class names that print templates use.

#include <string>
#include <vector>

#include "host/print/iface/ObjectFactory.h"

namespace oska::yuq2 {

// Registers every class, in the order of the class-name table.
void registerPrintClasses(print2::ObjectFactory& factory);

// The registered class names, in registration order.
const std::vector<std::string>& printClassNames();

} // namespace oska::yuq2
