#pragma once
// The three schemas of the data type, compressed into the library at build time.

#include <cstdint>

namespace oska::yuq2::embedded {

extern const unsigned char schemaEnvelope[];
extern const uint32_t schemaEnvelope_compressed;
extern const uint32_t schemaEnvelope_inflated;
extern const unsigned char schemaNutzdaten[];
extern const uint32_t schemaNutzdaten_compressed;
extern const uint32_t schemaNutzdaten_inflated;
extern const unsigned char schemaQ41[];
extern const uint32_t schemaQ41_compressed;
extern const uint32_t schemaQ41_inflated;

} // namespace oska::yuq2::embedded
