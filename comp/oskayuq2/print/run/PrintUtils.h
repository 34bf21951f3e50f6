#pragma once
// Finds the print template. A host setting may replace the carried one, either with
// the template text itself (recognised by its XML declaration) or with a file path;
// without the setting the carried, compressed template is inflated.

#include <cstdint>
#include <string>

#include "host/iface/HostObjects.h"

namespace oska::yuq2 {

class PrintUtils {
public:
    // The key of the host setting that names an external template.
    static const std::string& druckvorlageEinstellung();

    // False, with `vorlage` empty, when there is nothing to print from: the carried
    // template does not inflate, or the setting names no regular file.
    static bool getPageDescription(plugin2::iface::IHostContext* kontext, const unsigned char* eingebettet,
                                   uint32_t komprimiert, uint32_t entpackt, std::string& vorlage);
};

} // namespace oska::yuq2
