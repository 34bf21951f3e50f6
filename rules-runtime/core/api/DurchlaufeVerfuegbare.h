#pragma once

// A value walk shared by the operation files of the rule API; not part of its interface.

#include "rules-runtime/core/api/RuntimeController.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"

namespace sorvikrules_52_0 {

// Walks the cursor over values that may be compared: false at the first one not available, an
// empty one marks the answer incomplete, and each value goes to `beiWert`, which says whether to go on.
template <typename BeiWert>
bool durchlaufeVerfuegbare(const RuntimeController& ctl, const OperandCursor& cursor, bool& unvollstaendig,
                           BeiWert&& beiWert)
{
    return durchlaufe(cursor, [&](const RtInternalIdentifier& id) {
        switch (ctl.getWertstatus(id, false)) {
        case Wertstatus::NICHT_VERFUEGBAR:
            return false;
        case Wertstatus::LEER:
            unvollstaendig = true;
            return true;
        case Wertstatus::WERT:
            return beiWert(id);
        }
        return true;
    });
}

} // namespace sorvikrules_52_0
