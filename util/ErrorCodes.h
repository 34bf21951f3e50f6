#pragma once
// The utility library's error codes, each number once. They belong to the same numbering as the
// plug-in's status codes, which take the runtime error from here.

#include <cstdint>

namespace oska::util {

inline constexpr int32_t kErrorCodeRuntime = 610001001;            // a runtime error: OskaException's default
inline constexpr int32_t kErrorCodeConversion = kErrorCodeRuntime; // code-page conversion failed
inline constexpr int32_t kErrorCodeSystemCall = 610001014;         // directory lookup failed, unmappable character
inline constexpr int32_t kErrorCodeFileAccess = 610001053;         // attributes unreadable, no absolute path

} // namespace oska::util
