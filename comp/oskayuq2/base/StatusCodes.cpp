/*
 * Folds step results into one status, so a caller can start with OK and combine after each step.
 */
#include "comp/oskayuq2/base/StatusCodes.h"

namespace oska::yuq2 {

int32_t combineProcessingResult(int32_t current, int32_t next)
{
    switch (current) {
    case status::OK: return next;
    case status::NUR_HINWEISE: return next == status::OK ? current : next;
    case status::FEHLER: return next == status::OK || next == status::NUR_HINWEISE ? current : next;
    default: return current;
    }
}

} // namespace oska::yuq2
