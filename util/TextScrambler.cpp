#include "util/TextScrambler.h"

#include <cstdint>

namespace oska::util::utf8str {

namespace {

constexpr uint8_t kMask = 0x5A;      // bits exchanged between the two ends
constexpr uint8_t kConstant = 0xA7;

uint8_t exchangeMasked(uint8_t own, uint8_t other) {
    return static_cast<uint8_t>((own & ~kMask) | (other & kMask));
}

// Walks i from the front and j from the back towards each other and hands
// each pair to f; a middle element is handed as a pair with itself.
template <typename F>
void forEachPair(size_t n, F&& f) {
    if (n == 0) return;
    for (size_t i = 0, j = n - 1; i <= j; ++i) {
        f(i, j);
        if (j == 0) break;
        --j;
    }
}

} // namespace

std::string scrambleText(const std::string& text) {
    const size_t n = text.size();
    std::string out(2 * n, '\0');
    const auto key = static_cast<uint8_t>(n & 0xFF);
    auto store = [&out](size_t k, uint8_t v) {
        out[2 * k] = static_cast<char>((v & 0x0F) | ((~v & 0x0F) << 4));
        out[2 * k + 1] = static_cast<char>((v & 0xF0) | ((~v >> 4) & 0x0F));
    };
    forEachPair(n, [&](size_t i, size_t j) {
        auto ti = static_cast<uint8_t>(text[i]);
        auto tj = static_cast<uint8_t>(text[j]);
        store(i, exchangeMasked(ti, tj) ^ key ^ kConstant);
        store(j, exchangeMasked(tj, ti) ^ key ^ kConstant);
    });
    return out;
}

std::string unscrambleText(const std::string& scrambled) {
    if (scrambled.empty() || scrambled.size() % 2 != 0) return std::string();
    const size_t n = scrambled.size() / 2;
    const auto key = static_cast<uint8_t>(n & 0xFF);
    auto load = [&](size_t k) {
        auto v = static_cast<uint8_t>((scrambled[2 * k] & 0x0F) | (scrambled[2 * k + 1] & 0xF0));
        return static_cast<uint8_t>(v ^ key ^ kConstant);
    };
    std::string out(n, '\0');
    forEachPair(n, [&](size_t i, size_t j) {
        uint8_t ui = load(i);
        uint8_t uj = load(j);
        out[i] = static_cast<char>(exchangeMasked(ui, uj));
        out[j] = static_cast<char>(exchangeMasked(uj, ui));
    });
    return out;
}

} // namespace oska::util::utf8str
