/*
 * Builds the data-processing information from the property list once, at construction, and lends
 * it out by reference; the read, write, process and print operations are not declared in this
 * class.
 */
#pragma once
// Generic part of the data-processing service: host context and data-processing information.

#include "comp/oskayuq2/services/BasePluginService.h"
#include "comp/oskayuq2/base/DataProcessingInfo.h"
#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::yuq2 {

class SorvikDataProcessingService : public BasePluginService<plugin2::iface::ISorvikDataProcessingService> {
public:
    SorvikDataProcessingService(const PropertyList& properties, plugin2::iface::IHostContext* context)
        : BasePluginService(context), info_(properties)
    {
        logLine(1, "SorvikDataProcessingService instanziiert");
    }

    // The reference leads into this service: changes through it are seen by later callers, and it
    // is valid only while the service lives.
    virtual DataProcessingInfo& getDataProcessingInfo() { return info_; }
    virtual const DataProcessingInfo& getDataProcessingInfo2() const { return info_; }

private:
    DataProcessingInfo info_;
};

} // namespace oska::yuq2
