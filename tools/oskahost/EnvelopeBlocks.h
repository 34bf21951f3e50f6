#pragma once
// The payload blocks of a statement envelope as the plug-in reads them: the blocks of the first
// DatenTeil, each with the first ticket of its first header.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tools/oskahost/EnvelopeDepth.h"

namespace oska::oskahost {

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

// The text is read as the plug-in reads it: as UTF-8, whatever its declaration names, and without
// a document type declaration. Text that is not well-formed XML so read, or nests deeper than
// ENVELOPE_MAX_DEPTH, gives the blocks before the fault (none in another encoding's bytes, none
// behind a document type declaration); one with an element of more attributes than the plug-in's
// reader takes gives none; running out of memory throws std::bad_alloc. Needs an initialised Xerces.
EnvelopeBlocks envelopeBlocks(const std::string& envelope);

// Names on `err` what the plug-in does not read, one warning line each.
void warnAboutUnread(const EnvelopeBlocks& blocks, std::ostream& err);

} // namespace oska::oskahost
