#pragma once
// Builds statement envelopes from the form's metadata (see gen_full_payload.cpp).

#include <set>
#include <string>
#include <vector>

namespace oska::tools {

struct PayloadOptions {
    int partners = 2;
    int rows = 2;
    std::set<std::string> sections = {"ZARU", "AVZARU", "SE", "AVSE", "ER"};
};

std::string generatePayload(const PayloadOptions& options);

// The sections a statement can hold, in the form's order (the submission header, always written, apart).
std::vector<std::string> payloadSections();

} // namespace oska::tools
