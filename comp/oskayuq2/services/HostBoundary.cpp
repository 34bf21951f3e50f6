#include "comp/oskayuq2/services/HostBoundary.h"

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/MessageText.h"

namespace oska::yuq2 {

void logBoundaryFailure(const char* operation, const char* text) noexcept
{
    try {
        logText(4, "Unerwartete Ausnahme in ", operation, ": ", util::quoteForMessage(text, 2 * util::kMessageQuoteLimit));
    } catch (...) {
        // Out of memory even for the line: the failure answer must still reach the host.
    }
}

} // namespace oska::yuq2
