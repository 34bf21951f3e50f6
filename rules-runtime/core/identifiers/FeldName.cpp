/*
 * Creates shared, immutable field names whose hash is computed once, at construction.
 */
#include "rules-runtime/core/identifiers/FeldName.h"

#include "rules-runtime/core/support/HashKombination.h"

namespace sorvikrules_52_0 {

// The hash is taken from the member, not the moved-from parameter, so text_ must stay declared
// before hash_.
FeldName::FeldName(std::string text) : text_(std::move(text)), hash_(fnv1a(text_)) {}

FeldName::Zeiger FeldName::aus(std::string text)
{
    if (text.empty()) {
        static const Zeiger leer = std::make_shared<const FeldName>(std::string());
        return leer;
    }
    return std::make_shared<const FeldName>(std::move(text));
}

} // namespace sorvikrules_52_0
