#pragma once

#include <boost/functional/hash.hpp>

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace sorvikrules_52_0 {

// Hash of an index vector: the entries combined in order by the hash-combine rule.
struct IndexVektorHash {
    std::size_t operator()(const std::vector<int32_t>& v) const noexcept
    {
        return boost::hash_range(v.begin(), v.end());
    }
};

// Hash set of index vectors (signed 32-bit entries).
using IndexVektorMenge = std::unordered_set<std::vector<int32_t>, IndexVektorHash>;

} // namespace sorvikrules_52_0
