#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sorvikrules_52_0 {

class RtInternalIdentifier;

// An index given by a key instead of a position: the value of a key field (kind 1)
// or a literal key text (kind 2); kind 0 means no such index.
class SemanticIndexSpec {
public:
    static constexpr uint32_t OHNE = 0;
    static constexpr uint32_t SCHLUESSELFELD = 1;
    static constexpr uint32_t WERT = 2;

    SemanticIndexSpec();
    explicit SemanticIndexSpec(const RtInternalIdentifier& schluesselfeld);
    explicit SemanticIndexSpec(std::string wert);
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    SemanticIndexSpec& operator=(SemanticIndexSpec other) noexcept;
    virtual ~SemanticIndexSpec();

    void swap(SemanticIndexSpec& other) noexcept;

    uint32_t getArt() const { return art; }
    bool istOhne() const { return art == OHNE; }
    bool istSchluesselfeld() const { return art == SCHLUESSELFELD; }
    bool istWert() const { return art == WERT; }
    // Null unless kind 1.
    const RtInternalIdentifier* getSchluesselfeld() const { return schluesselfeld.get(); }
    const std::string& getWert() const { return wert; }

    // Hash as it enters the identifier hash: 0 for kind 0 (and a kind without its key field).
    uint64_t hashWert() const;

    bool operator==(const SemanticIndexSpec& other) const;
    bool operator!=(const SemanticIndexSpec& other) const { return !(*this == other); }
    bool operator<(const SemanticIndexSpec& other) const;

private:
    uint32_t art;
    std::unique_ptr<RtInternalIdentifier> schluesselfeld;
    std::string wert;
};

inline void swap(SemanticIndexSpec& a, SemanticIndexSpec& b) noexcept { a.swap(b); }

} // namespace sorvikrules_52_0
