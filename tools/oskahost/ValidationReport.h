#pragma once
// The output of a validation request, as text for a person or as one JSON object for a
// script: the findings, content errors, TeleNummer and order-key reports that the result
// sink received, and the status code with its meaning.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/standin/RecordingResultSink.h"

namespace oska::oskahost {

struct ValidationResult {
    int32_t status = 0;
    const host::RecordingResultSink& sink;
    std::vector<std::string> blockTickets;  // the envelope's blocks, in order
    std::optional<std::string> outFile;     // the payload file written, when one was
};

void writeText(std::ostream& out, const ValidationResult& result);
void writeJson(std::ostream& out, const ValidationResult& result);

} // namespace oska::oskahost
