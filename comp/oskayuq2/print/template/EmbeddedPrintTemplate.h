#pragma once
// The form's print template, compressed into the library at build time.

#include <cstdint>

namespace oska::yuq2::embedded {

extern const unsigned char druckvorlageQ41[];
extern const uint32_t druckvorlageQ41_compressed;
extern const uint32_t druckvorlageQ41_inflated;

} // namespace oska::yuq2::embedded
