#pragma once
// The test binary's own rename and mkostemp, which pass on to the system's and can run a step
// right after one of them: for tests of what a signal finds at that moment.

#include <functional>

namespace oska::oskahost::test {

// `step` runs right after the `nth` rename from now (1: the next one) returns, with its arguments.
void afterRename(int nth, std::function<void(const char* from, const char* to)> step);
// `step` runs right after the next mkostemp returns, with the name it made.
void afterMkostemp(std::function<void(const char* name)> step);

} // namespace oska::oskahost::test
