#pragma once

#include <cstdint>

namespace oska::digest {

// Incremental MD5 (RFC 1321). Feed with update, read once with digest.
// digest does not reset the object: data fed afterwards continues from the
// state it left (the random generator's seeding relies on this chaining).
class MD5 {
public:
    MD5();
    virtual ~MD5();

    void update(const void* data, uint32_t offset, uint32_t length);
    // The 16 digest bytes, valid as long as the object.
    const uint8_t* digest();
    const uint8_t* digest(const void* data, uint32_t offset, uint32_t length);

private:
    void compress(const uint8_t block[64]);

    uint32_t bitCount_[2];   // low word first
    uint32_t state_[4];
    uint8_t buffer_[64];
    uint8_t digest_[16];
};

} // namespace oska::digest
