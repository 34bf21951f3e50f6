/*
 * Reads the file outside the try block and parses it inside, so that only a parsing failure is
 * rewrapped as a FileError naming the path.
 */
#include "tools/oskahost/TaxNumberDefinitions.h"

#include <exception>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

host::JsonSteuernummerDefinitionen readTaxNumberDefinitions(const std::string& path)
{
    const std::string text = readFile(path);
    try {
        return host::JsonSteuernummerDefinitionen::fromText(text);
    } catch (const std::exception& e) {
        throw FileError("cannot read tax-number definitions " + path + ": " + e.what());
    }
}

} // namespace oska::oskahost
