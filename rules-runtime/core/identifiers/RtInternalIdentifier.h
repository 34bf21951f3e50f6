#pragma once

#include "rules-runtime/core/identifiers/FeldName.h"
#include "rules-runtime/core/identifiers/SemanticIndexSpec.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

class IMetaDataValidierung;

// A field or container occurrence inside a validation run. The second name selects a
// mapping of the value and takes no part in order, equality or hash.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, std::vector<int32_t> indizes, uint32_t usb);
    RtInternalIdentifier(std::string name, std::vector<int32_t> indizes, uint32_t usb,
                         std::string zweitname, const SemanticIndexSpec& spec);
    // kombiniert = sub-area number followed by the indices (the inverse of alsVektor).
    RtInternalIdentifier(std::string name, const std::vector<int32_t>& kombiniert,
                         std::string zweitname, const SemanticIndexSpec& spec);
    // The same with a name shared with other identifiers.
    RtInternalIdentifier(FeldName::Zeiger name, std::vector<int32_t> indizes, uint32_t usb);
    RtInternalIdentifier(FeldName::Zeiger name, std::vector<int32_t> indizes, uint32_t usb,
                         std::string zweitname, const SemanticIndexSpec& spec);
    RtInternalIdentifier(const RtInternalIdentifier& other);
    RtInternalIdentifier(RtInternalIdentifier&&) noexcept = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other);
    RtInternalIdentifier& operator=(RtInternalIdentifier&&) noexcept = default;
    virtual ~RtInternalIdentifier() = default;

    const std::string& getName() const { return feldName().text(); }
    FeldName::Zeiger getFeldName() const { return name ? name : FeldName::aus(std::string()); }
    uint64_t getNamensHash() const { return namensHash; }
    const std::vector<int32_t>& getIndizes() const { return indizes; }
    uint32_t getUsb() const { return usb; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return zusatz ? zusatz->spec : ohneSpec(); }
    const std::string& getZweitname() const { return zusatz ? zusatz->zweitname : ohneZweitname(); }

    void setUsb(uint32_t neueUsb) { usb = neueUsb; }
    void setIndizes(std::vector<int32_t> neueIndizes) { indizes = std::move(neueIndizes); }

    // Sub-area number followed by the indices.
    std::vector<int32_t> alsVektor() const;
    // Appends the sub-area number and all indices but the last: the key of the enclosing instance.
    void haengeSchluesselAn(std::vector<int32_t>& ziel) const;

    // Unchecked: the identifier must have at least one index.
    int32_t getLetzterIndex() const { return indizes.back(); }
    bool istContainerName() const { return !getName().empty() && getName().front() == '/'; }
    bool hatGleichenNamen(const RtInternalIdentifier& other) const
    {
        return namensHash == other.namensHash && namensLaenge == other.namensLaenge &&
               (name == other.name || getName() == other.getName());
    }

    RtInternalIdentifier* clone() const { return new RtInternalIdentifier(*this); }

    // Copy with the index at position replaced and the key spec cleared.
    RtInternalIdentifier mitIndex(std::size_t position, int32_t wert) const;

    // The container holding this occurrence; pfadName is this field's metadata path name.
    std::optional<RtInternalIdentifier> getElternContainer(const std::string& pfadName) const;

    uint64_t hashWert() const;

    bool operator<(const RtInternalIdentifier& other) const;
    bool operator==(const RtInternalIdentifier& other) const;
    bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }

private:
    // The key spec and the second name; most identifiers have neither, so they are
    // held apart and only when one is set.
    struct Zusatz {
        SemanticIndexSpec spec;
        std::string zweitname;
    };
    void merkeName()
    {
        namensHash = feldName().hash();
        namensLaenge = static_cast<uint32_t>(feldName().text().size());
    }
    static std::unique_ptr<Zusatz> bildeZusatz(std::string zweitname, const SemanticIndexSpec& spec);
    static const SemanticIndexSpec& ohneSpec();
    // A moved-from identifier holds no name object; it reads as the empty name.
    const FeldName& feldName() const { return name ? *name : *FeldName::aus(std::string()); }
    static const std::string& ohneZweitname();

    uint32_t usb;
    std::vector<int32_t> indizes;
    FeldName::Zeiger name;
    // Hash and length of the name, held here too: ordered containers compare lengths
    // first and hashes before texts, and need not follow the pointer to decide.
    uint64_t namensHash = 0;
    uint32_t namensLaenge = 0;
    std::unique_ptr<Zusatz> zusatz;
};

// Pattern matching: a 0 in the pattern's sub-area number or an index matches any value.
bool passtZu(const RtInternalIdentifier& muster, const RtInternalIdentifier& kandidat);
// As passtZu; where the field's maximum index is 1 a pattern index 1 also matches 0.
bool passtZuMitMaxIndizes(const RtInternalIdentifier& muster, const RtInternalIdentifier& kandidat,
                          const IMetaDataValidierung& metadaten);
// The pattern with its zeros filled from the candidate, or nothing when they conflict.
std::optional<RtInternalIdentifier> konkretisiere(const RtInternalIdentifier& muster,
                                                  const RtInternalIdentifier& kandidat);

struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& id) const noexcept
    {
        return static_cast<std::size_t>(id.hashWert());
    }
};

} // namespace sorvikrules_52_0

template <>
struct std::hash<sorvikrules_52_0::RtInternalIdentifier> : sorvikrules_52_0::RtInternalIdentifierHash {};
