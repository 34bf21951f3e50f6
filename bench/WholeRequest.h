#pragma once
// One whole data-processing request (read, process with validation, write) through the plug-in's
// service and the stand-in host, for the benchmarks that measure whole requests.

#include <string>

#include "comp/oskayuq2/base/PluginProperties.h"
#include "comp/oskayuq2/services/PluginRegistration.h"
#include "comp/oskayuq2/zaru_q41/ZARUDataProcessingService.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

namespace oska::bench {

class WholeRequest {
public:
    WholeRequest()
        : defs_(host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                             "/host/data/steuernummer-definitionen.json")),
          service_(yuq2::getValidator(), nullptr, 0, 0, yuq2::pluginProperties(), new host::StandInHostContext)
    {
    }

    void operator()(const std::string& text, host::RecordingResultSink& sink)
    {
        host::StandInRequest request(text);
        // The time is measured, not the status: findings are part of the work.
        (void)service_.readNutzdaten(request);
        (void)service_.process(request, defs_, sink);
        (void)service_.writeNutzdaten(request);
    }

private:
    // Installed before the service is made, quiet below errors.
    struct QuietEnvironment : host::StandInEnvironment {
        QuietEnvironment()
        {
            install();
            logger.minLevel = 5;
        }
    };

    QuietEnvironment env_;
    host::JsonSteuernummerDefinitionen defs_;
    zaru_q41::ZARUDataProcessingService service_;
};

} // namespace oska::bench
