/*
 * Defines rename and mkostemp in the test program itself, forwards each call to the next
 * definition in the library search order, and then runs a step stored beforehand, at most once per
 * registration.
 */
#include "tools/oskahost/test/InterposedCalls.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

int renamesLeft = 0;
std::function<void(const char*, const char*)> renameStep;
std::function<void(const char*)> mkostempStep;

template <typename Function>
Function* systemCall(const char* name)
{
    // RTLD_NEXT looks only behind the object that asks; an ordinary lookup could find the function
    // defined here, which would then call itself without end.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void oska::oskahost::test::afterRename(int nth, std::function<void(const char*, const char*)> step)
{
    renamesLeft = nth;
    renameStep = std::move(step);
}

void oska::oskahost::test::afterMkostemp(std::function<void(const char*)> step) { mkostempStep = std::move(step); }

extern "C" int rename(const char* from, const char* to)
{
    static auto* const real = systemCall<int(const char*, const char*)>("rename");
    const int result = real(from, to);
    // The count moves only while a step is set: with 2, the first rename leaves 1 and the second
    // reaches 0. The slot is emptied before the step runs, so a rename inside the step cannot
    // start it again.
    if (renameStep && --renamesLeft == 0)
        std::exchange(renameStep, nullptr)(from, to);
    return result;
}

extern "C" int mkostemp(char* name, int flags)
{
    static auto* const real = systemCall<int(char*, int)>("mkostemp");
    const int result = real(name, flags);
    if (mkostempStep)
        std::exchange(mkostempStep, nullptr)(name);
    return result;
}
