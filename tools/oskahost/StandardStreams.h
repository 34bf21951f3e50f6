#pragma once
// Standard output checked like any file the host writes: a closed one or a full device fails
// the command instead of losing its output.

#include <string>

namespace oska::oskahost {

// A closed standard stream gets a descriptor that refuses writes, so that no file the command
// opens takes its number and receives what was meant for the stream.
void occupyClosedStandardStreams();

// Flushes standard output; the reason when some of it was not written, else the empty text.
std::string standardOutputFault();

} // namespace oska::oskahost
