#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace sorvikrules_52_0 {

// The hash-combine step of Boost.Functional/Hash on 64 bits, with the golden-ratio constant.
inline uint64_t hashKombiniere(uint64_t s, uint64_t h)
{
    return s ^ (h + 0x9e3779b9ULL + (s << 6) + (s >> 2));
}

// 64-bit FNV-1a over raw bytes, standard offset basis and prime.
inline uint64_t fnv1a(const void* daten, std::size_t laenge)
{
    const auto* p = static_cast<const unsigned char*>(daten);
    uint64_t h = 14695981039346656037ULL;
    for (std::size_t i = 0; i < laenge; ++i) {
        h ^= p[i];
        h *= 1099511628211ULL;
    }
    return h;
}

inline uint64_t fnv1a(std::string_view text) { return fnv1a(text.data(), text.size()); }

// Integers enter the hash with their little-endian bytes, whatever the host order.
template <typename T>
uint64_t fnv1aGanzzahl(T wert)
{
    unsigned char bytes[sizeof(T)];
    auto u = static_cast<std::make_unsigned_t<T>>(wert);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<unsigned char>(u >> (8 * i));
    }
    return fnv1a(bytes, sizeof(T));
}

} // namespace sorvikrules_52_0
