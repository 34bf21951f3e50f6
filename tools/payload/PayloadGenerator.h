#pragma once
// Builds statement envelopes from the form's metadata (see gen_full_payload.cpp).

#include <set>
#include <string>

namespace oska::tools {

struct PayloadOptions {
    int partners = 2;
    int rows = 2;
    std::set<std::string> sections = {"ZARU", "AVZARU", "SE", "AVSE", "ER"};
};

std::string generatePayload(const PayloadOptions& options);

} // namespace oska::tools
