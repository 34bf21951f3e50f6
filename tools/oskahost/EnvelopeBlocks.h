#pragma once
// The payload blocks of a statement envelope as the plug-in reads them: the blocks of the first
// DatenTeil, each with the first ticket of its first header.

#include <cstddef>
#include <string>
#include <vector>

namespace oska::oskahost {

// How deep the plug-in lets this form's envelope nest; it refuses a deeper one as the elements open.
inline constexpr std::size_t ENVELOPE_MAX_DEPTH = 17;

struct EnvelopeBlocks {
    // One entry per Nutzdatenblock of the first DatenTeil, its NutzdatenTicket (empty when it has none).
    std::vector<std::string> tickets;
    // What the envelope holds beyond that, which the plug-in does not read, one sentence each.
    std::vector<std::string> unread;
    // The first DatenTeil's namespace where it is not the default namespace inside it, as in an
    // envelope whose elements are prefixed; empty otherwise. The plug-in writes its blocks back
    // unprefixed, so the host makes it DatenTeil's default namespace for them to stay in it.
    std::string datenTeilNamespaceToDeclare;
};

// Text that is not well-formed XML, or nests deeper than ENVELOPE_MAX_DEPTH, gives the blocks
// before the fault; one with an element of more attributes than the plug-in's reader takes
// gives none. Needs an initialised Xerces.
EnvelopeBlocks envelopeBlocks(const std::string& envelope);

} // namespace oska::oskahost
