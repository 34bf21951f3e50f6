#include "util/utf8str/Utf8Boundary.h"

#include "util/utf8str/Utf8Sequence.h"

namespace oska::util::utf8str {

std::size_t sequenceBoundaryAtOrBefore(const std::string& text, std::size_t pos)
{
    if (pos >= text.size())
        return text.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // A sequence is at most four bytes long: only one starting in the three bytes before
    // `pos` can reach past it, and well-formed sequences never overlap.
    for (std::size_t start = pos > 3 ? pos - 3 : 0; start < pos; ++start) {
        const long length = wellFormedSequenceAt(bytes, text.size(), start);
        if (length > 0 && start + static_cast<std::size_t>(length) > pos)
            return start;
    }
    return pos;
}

} // namespace oska::util::utf8str
