#pragma once
// The payload blocks of a statement envelope as the host sees them: their tickets, in order.

#include <string>
#include <vector>

namespace oska::oskahost {

// One entry per Nutzdatenblock, its NutzdatenTicket (empty when it has none). Text that is not
// well-formed XML gives the blocks before the fault. Needs an initialised Xerces.
std::vector<std::string> envelopeBlockTickets(const std::string& envelope);

} // namespace oska::oskahost
