#pragma once
// The stand-in host's tax-number definitions, read for a request. A file that cannot be read,
// or does not hold definitions, is a FileError: the command exits with 2, as for any input file.

#include <string>

#include "host/standin/JsonSteuernummerDefinitionen.h"

namespace oska::oskahost {

host::JsonSteuernummerDefinitionen readTaxNumberDefinitions(const std::string& path);

} // namespace oska::oskahost
