#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sorvikrules_52_0 {

// The name of a field or container with its hash, shared by every identifier made
// from the same operand: copying an identifier or hashing it never touches the text.
class FeldName {
public:
    using Zeiger = std::shared_ptr<const FeldName>;

    // The empty name is one shared object.
    static Zeiger aus(std::string text);

    const std::string& text() const { return text_; }
    uint64_t hash() const { return hash_; }

    // Same object, or same text (compared only when the hashes agree).
    static bool gleich(const FeldName& a, const FeldName& b)
    {
        return &a == &b || (a.hash_ == b.hash_ && a.text_ == b.text_);
    }

    explicit FeldName(std::string text);

private:
    std::string text_;
    uint64_t hash_;
};

} // namespace sorvikrules_52_0
