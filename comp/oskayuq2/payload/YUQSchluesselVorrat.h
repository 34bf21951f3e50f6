#pragma once
// The paths and index lists that the keys of one block share: each path and each
// index list is held once, however many keys use it. A block has thousands of keys,
// a few hundred paths and far fewer distinct index lists than keys.

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "comp/oskayuq2/payload/YUQIdentifier.h"

namespace oska::yuq2 {

class YUQSchluesselVorrat {
public:
    // A key equal to `identifier` (path, indices, sub-area number) made of shared parts;
    // the index check of the key applies.
    YUQIdentifier schluessel(const sorvikrules_52_0::IIdentifier& identifier);

private:
    // Hash and equality over what the shared parts point to, askable with the plain value.
    template <typename Wert>
    struct NachInhalt {
        using is_transparent = void;
        using Teil = std::shared_ptr<const Wert>;
        std::size_t operator()(const Wert& w) const noexcept;
        std::size_t operator()(const Teil& t) const noexcept { return (*this)(*t); }
        bool operator()(const Teil& a, const Teil& b) const noexcept { return *a == *b; }
        bool operator()(const Wert& a, const Teil& b) const noexcept { return a == *b; }
        bool operator()(const Teil& a, const Wert& b) const noexcept { return *a == b; }
    };
    template <typename Wert>
    using Teile = std::unordered_set<std::shared_ptr<const Wert>, NachInhalt<Wert>, NachInhalt<Wert>>;

    template <typename Wert>
    static const std::shared_ptr<const Wert>& teil(Teile<Wert>& teile, const Wert& wert);

    Teile<std::string> namen_;
    Teile<std::vector<int32_t>> indizes_;
};

} // namespace oska::yuq2
