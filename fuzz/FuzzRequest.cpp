// A whole data-processing request from bytes: the plug-in's factory export hands out the
// service, which reads, processes and writes the bytes as an envelope, as the host drives it.
// An envelope the plug-in reads must be well-formed to a second parser (fuzz/SecondParser.h).

#include <memory>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SecondParser.h"
#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

extern "C" oska::plugin2::iface::ISorvikDataProcessingService* oska_plugin_get_dataprocessing_service_zaru(
    oska::plugin2::iface::IHostContext* context);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace oska;
    fuzz::environment();
    static auto definitionen =
        host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) + "/host/data/steuernummer-definitionen.json");
    fuzz::forgetRecords();

    std::unique_ptr<plugin2::iface::ISorvikDataProcessingService> service(
        oska_plugin_get_dataprocessing_service_zaru(new host::StandInHostContext));
    if (!service)
        __builtin_trap();
    host::StandInRequest request(fuzz::text(data, size));
    host::RecordingResultSink sink;
    int32_t status = service->readNutzdaten(request);
    // What the plug-in read must be well-formed to a second parser too.
    if (status == yuq2::status::OK)
        fuzz::checkAcceptedDocument(request.getNutzdatenText());
    if (status == yuq2::status::OK)
        status = service->process(request, definitionen, sink);
    // The write runs as the host runs it; whether the blocks write back intact is FuzzRoundTrip's to judge.
    if (yuq2::isProcessingOk(status))
        static_cast<void>(service->writeNutzdaten(request));
    return 0;
}
