#pragma once

// Helpers shared by the operation files of the rule API; not part of its interface.

#include "rules-runtime/core/iteration/OperandCursor.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <string>

namespace sorvikrules_52_0 {

// Calls f for every identifier of the cursor, in enumeration order, until f answers
// false; answers whether the walk reached the end.
template <typename F>
bool durchlaufe(const OperandCursor& cursor, F&& f)
{
    OperandIterator it = cursor.iterator();
    while (it.hasNext()) {
        if (!f(it.next())) {
            return false;
        }
    }
    return true;
}

// The top container of a path: "/SE/Sonder/E1" and "/SE" both give "SE".
std::string ersterPfadteil(const std::string& pfad);

} // namespace sorvikrules_52_0
