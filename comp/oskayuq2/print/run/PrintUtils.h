#pragma once
// Where the print template comes from: an external one named in the host
// settings (the setting's text itself when it holds an XML declaration, else a
// file path), or the template that the plug-in carries compressed.

#include <cstdint>
#include <string>

#include "host/iface/HostObjects.h"

namespace oska::yuq2 {

class PrintUtils {
public:
    // The key of the host setting that names an external template.
    static const std::string& druckvorlageEinstellung();

    // Fills `vorlage` and answers true when an external template was taken or the
    // carried one inflated. False, with an empty text, when the carried template
    // does not inflate or the setting names something that is not a regular file.
    static bool getPageDescription(plugin2::iface::IHostContext* kontext, const unsigned char* eingebettet,
                                   uint32_t komprimiert, uint32_t entpackt, std::string& vorlage);
};

} // namespace oska::yuq2
