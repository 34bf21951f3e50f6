#pragma once

#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace sorvikrules_52_0 {

struct IndexVektorHash {
    std::size_t operator()(const std::vector<int32_t>& v) const noexcept
    {
        return static_cast<std::size_t>(hashIndexVektor(v));
    }
};

// Hash set of index vectors (signed 32-bit entries).
using IndexVektorMenge = std::unordered_set<std::vector<int32_t>, IndexVektorHash>;

} // namespace sorvikrules_52_0
