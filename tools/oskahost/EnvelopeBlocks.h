#pragma once
// The payload blocks of a statement envelope as the host sees them: their tickets, in order.

#include <cstddef>
#include <string>
#include <vector>

namespace oska::oskahost {

// How deep the plug-in lets this form's envelope nest; it refuses a deeper one as the elements open.
inline constexpr std::size_t ENVELOPE_MAX_DEPTH = 17;

// One entry per Nutzdatenblock, its NutzdatenTicket (empty when it has none). Text that is not
// well-formed XML, or nests deeper than ENVELOPE_MAX_DEPTH, gives the blocks before the fault.
// Needs an initialised Xerces.
std::vector<std::string> envelopeBlockTickets(const std::string& envelope);

} // namespace oska::oskahost
