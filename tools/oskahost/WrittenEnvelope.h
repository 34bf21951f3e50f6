#pragma once
// The envelope as the host hands it on after a request: its data part replaced by the blocks
// the plug-in wrote back.

#include <string>

#include "host/standin/StandInRequest.h"

namespace oska::oskahost {

// The request's envelope with its DatenTeil's content replaced by the written text, DatenTeil
// given `datenTeilNamespace` as its default namespace where that is not empty (see
// EnvelopeBlocks::datenTeilNamespaceToDeclare); the written text alone when the request names
// no data part within the envelope.
std::string writtenEnvelope(const host::StandInRequest& request, const std::string& datenTeilNamespace);

} // namespace oska::oskahost
