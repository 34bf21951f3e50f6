#pragma once
// The test binary's global operator new, which can be made to fail: for tests of what a
// component does when it runs out of memory.

namespace oska::oskahost::test {

// Allocations fail once `allowed` more have succeeded; `allowed` negative: none fail.
void failAllocationsAfter(long allowed);

} // namespace oska::oskahost::test
