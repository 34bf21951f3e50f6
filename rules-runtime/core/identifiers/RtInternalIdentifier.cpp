/*
 * Builds, copies, compares and matches occurrences of fields and containers. Constructors that
 * take a name end in merkeName, which caches the name's hash and length; order, equality and
 * hashing use these cached values before or instead of the text. A key spec or second name lives
 * in a separately allocated part that is null when there is neither, and the getters then fall
 * back to shared empty objects. The free functions treat one identifier as a pattern and test it
 * against, or fill it from, a candidate.
 */
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include "rules-runtime/core/support/HashKombination.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/support/IndexMarker.h"

#include <algorithm>

namespace sorvikrules_52_0 {

RtInternalIdentifier::RtInternalIdentifier(std::string n, std::vector<int32_t> i, uint32_t u)
    : RtInternalIdentifier(FeldName::aus(std::move(n)), std::move(i), u)
{
}

RtInternalIdentifier::RtInternalIdentifier(std::string n, std::vector<int32_t> i, uint32_t u, std::string zweit,
                                           const SemanticIndexSpec& spec)
    : RtInternalIdentifier(FeldName::aus(std::move(n)), std::move(i), u, std::move(zweit), spec)
{
}

RtInternalIdentifier::RtInternalIdentifier(FeldName::Zeiger n, std::vector<int32_t> i, uint32_t u)
    : usb(u), indizes(std::move(i)), name(std::move(n))
{
    merkeName();
}

RtInternalIdentifier::RtInternalIdentifier(FeldName::Zeiger n, std::vector<int32_t> i, uint32_t u, std::string zweit,
                                           const SemanticIndexSpec& spec)
    : usb(u), indizes(std::move(i)), name(std::move(n)), zusatz(bildeZusatz(std::move(zweit), spec))
{
    merkeName();
}

// Splits the combined form: {3, 1, 2} gives sub-area 3 and indices {1, 2}. An empty vector has no
// front element to read, so it becomes KEIN_USB_U with no indices.
RtInternalIdentifier::RtInternalIdentifier(std::string n, const std::vector<int32_t>& kombiniert, std::string zweit,
                                           const SemanticIndexSpec& spec)
    : usb(kombiniert.empty() ? KEIN_USB_U : static_cast<uint32_t>(kombiniert.front())),
      indizes(kombiniert.empty() ? std::vector<int32_t>{} : std::vector<int32_t>(kombiniert.begin() + 1, kombiniert.end())),
      name(FeldName::aus(std::move(n))),
      zusatz(bildeZusatz(std::move(zweit), spec))
{
    merkeName();
}

// The extra part has a single owner, so it is duplicated, while the name pointer is copied along
// with its cached hash and length.
RtInternalIdentifier::RtInternalIdentifier(const RtInternalIdentifier& other)
    : usb(other.usb), indizes(other.indizes), name(other.name), namensHash(other.namensHash),
      namensLaenge(other.namensLaenge),
      zusatz(other.zusatz ? std::make_unique<Zusatz>(*other.zusatz) : nullptr)
{
}

RtInternalIdentifier& RtInternalIdentifier::operator=(const RtInternalIdentifier& other)
{
    if (this != &other) {
        // Copying first and moving afterwards leaves this object unchanged if an allocation fails
        // during the copy.
        RtInternalIdentifier kopie(other);
        *this = std::move(kopie);
    }
    return *this;
}

std::unique_ptr<RtInternalIdentifier::Zusatz> RtInternalIdentifier::bildeZusatz(std::string zweitname,
                                                                                const SemanticIndexSpec& spec)
{
    // A spec of kind OHNE may still hold text after being moved from, and the spec comparisons
    // look at that text, so the kind alone does not decide.
    const bool ohne = spec.istOhne() && spec.getWert().empty() && spec.getSchluesselfeld() == nullptr;
    if (ohne && zweitname.empty()) {
        return nullptr;
    }
    return std::make_unique<Zusatz>(Zusatz{spec, std::move(zweitname)});
}

const SemanticIndexSpec& RtInternalIdentifier::ohneSpec()
{
    static const SemanticIndexSpec ohne;
    return ohne;
}

const std::string& RtInternalIdentifier::ohneZweitname()
{
    static const std::string ohne;
    return ohne;
}

std::vector<int32_t> RtInternalIdentifier::alsVektor() const
{
    std::vector<int32_t> v;
    v.reserve(indizes.size() + 1);
    v.push_back(static_cast<int32_t>(usb));
    v.insert(v.end(), indizes.begin(), indizes.end());
    return v;
}

// For sub-area 2 and indices {4, 7} this appends 2 and 4, so occurrences that differ just in the
// last index yield the same key. Without indices the sub-area number alone is added.
void RtInternalIdentifier::haengeSchluesselAn(std::vector<int32_t>& ziel) const
{
    ziel.push_back(static_cast<int32_t>(usb));
    if (!indizes.empty()) {
        ziel.insert(ziel.end(), indizes.begin(), indizes.end() - 1);
    }
}

RtInternalIdentifier RtInternalIdentifier::mitIndex(std::size_t position, int32_t wert) const
{
    // This constructor leaves the extra part out, so the second name is put back separately with
    // an empty spec. at() throws std::out_of_range for a position past the last index.
    RtInternalIdentifier kopie(name, indizes, usb);
    kopie.zusatz = bildeZusatz(getZweitname(), SemanticIndexSpec());
    kopie.indizes.at(position) = wert;
    return kopie;
}

// Path "/A/B" with indices {2, 3} gives "/A" with {2}. A path without a slash keeps its name, "/A"
// has no parent, and a single index is kept rather than removed.
std::optional<RtInternalIdentifier> RtInternalIdentifier::getElternContainer(const std::string& pfadName) const
{
    const auto schnitt = pfadName.rfind('/');
    std::string elternName = schnitt == std::string::npos ? pfadName : pfadName.substr(0, schnitt);
    if (elternName.empty()) {
        return std::nullopt;
    }
    std::vector<int32_t> elternIndizes = indizes;
    if (elternIndizes.size() > 1) {
        elternIndizes.pop_back();
    }
    return RtInternalIdentifier(std::move(elternName), std::move(elternIndizes), usb);
}

// Folds the indices into a hash of their own, then joins name, indices, sub-area and spec in that
// fixed order. What is hashed is also compared by operator==, so equal identifiers get equal
// hashes.
uint64_t RtInternalIdentifier::hashWert() const
{
    uint64_t s = hashKombiniere(0, namensHash);
    uint64_t r = 0;
    for (int32_t index : indizes) {
        r = hashKombiniere(r, fnv1aGanzzahl(index));
    }
    s = hashKombiniere(s, r);
    s = hashKombiniere(s, fnv1aGanzzahl(usb));
    return hashKombiniere(s, fnv1aGanzzahl(getSemanticIndexSpec().hashWert()));
}

// The order is not alphabetical: "Z" comes before "AA" because its name is shorter.
bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const
{
    // Lengths before contents: cheap to decide on the hot path of ordered containers.
    if (namensLaenge != other.namensLaenge) {
        return namensLaenge < other.namensLaenge;
    }
    if (indizes.size() != other.indizes.size()) {
        return indizes.size() < other.indizes.size();
    }
    if (usb != other.usb) {
        return static_cast<int32_t>(usb) < static_cast<int32_t>(other.usb);
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (indizes[i] != other.indizes[i]) {
            return indizes[i] < other.indizes[i];
        }
    }
    // Different name objects can hold the same text, so a pointer mismatch just leads to the text
    // comparison, and equal texts go on to the spec.
    if (name != other.name) {
        const int c = getName().compare(other.getName());
        if (c != 0) {
            return c < 0;
        }
    }
    return getSemanticIndexSpec() < other.getSemanticIndexSpec();
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const
{
    return usb == other.usb && indizes == other.indizes && hatGleichenNamen(other) &&
           getSemanticIndexSpec() == other.getSemanticIndexSpec();
}

namespace {

// Sub-area (0 matches any), name and index count agree.
bool kopfPasst(const RtInternalIdentifier& muster, const RtInternalIdentifier& kandidat)
{
    return (muster.getUsb() == 0 || muster.getUsb() == kandidat.getUsb()) && muster.hatGleichenNamen(kandidat) &&
           muster.getIndizes().size() == kandidat.getIndizes().size();
}

} // namespace

// Zeros are wildcards in the pattern alone: {0, 2} matches {5, 2}, but {5, 2} does not match {5,
// 0}. kopfPasst has already ensured equal index counts, so k[i] stays in range.
bool passtZu(const RtInternalIdentifier& muster, const RtInternalIdentifier& kandidat)
{
    if (!kopfPasst(muster, kandidat)) {
        return false;
    }
    const auto& m = muster.getIndizes();
    const auto& k = kandidat.getIndizes();
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] != 0 && m[i] != k[i]) {
            return false;
        }
    }
    return true;
}

// Pattern {1} matches candidate {0} if the field's maximum index there is 1, but not if it is 5.
bool passtZuMitMaxIndizes(const RtInternalIdentifier& muster, const RtInternalIdentifier& kandidat,
                          const IMetaDataValidierung& metadaten)
{
    if (!kopfPasst(muster, kandidat)) {
        return false;
    }
    const auto& m = muster.getIndizes();
    const auto& k = kandidat.getIndizes();
    std::vector<int32_t> maxIndizes;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == 0 || m[i] == k[i]) {
            continue;
        }
        if (m[i] != 1 || k[i] != 0) {
            return false;
        }
        // A layer that cannot repeat: index 0 and index 1 name the same occurrence.
        if (maxIndizes.empty()) {
            // Fetched at the first 1-against-0 mismatch, so plain matches cost no metadata call.
            maxIndizes = metadaten.getMaxIndicesZuFeld(muster.getName());
        }
        // A layer without a listed maximum is treated like one that can repeat, so the mismatch
        // stands.
        if (i >= maxIndizes.size() || maxIndizes[i] != 1) {
            return false;
        }
    }
    return true;
}

// Names are not compared, and surplus indices of a longer candidate are ignored. Pattern {0, 2}
// with candidate {5, 0, 9} gives {5, 2}, because a candidate's 0 fits a fixed index; candidate {5,
// 3} conflicts at the second index.
std::optional<RtInternalIdentifier> konkretisiere(const RtInternalIdentifier& muster,
                                                  const RtInternalIdentifier& kandidat)
{
    const auto& m = muster.getIndizes();
    const auto& k = kandidat.getIndizes();
    if (k.size() < m.size()) {
        return std::nullopt;
    }
    if (muster.getUsb() != 0 && kandidat.getUsb() != 0 && muster.getUsb() != kandidat.getUsb()) {
        return std::nullopt;
    }
    std::vector<int32_t> konkret = m;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == 0) {
            konkret[i] = k[i];
        } else if (k[i] != 0 && k[i] != m[i]) {
            return std::nullopt;
        }
    }
    // Starting from a copy of the pattern keeps its name, second name and key spec.
    RtInternalIdentifier ergebnis = muster;
    if (muster.getUsb() == 0) {
        ergebnis.setUsb(kandidat.getUsb());
    }
    ergebnis.setIndizes(std::move(konkret));
    return ergebnis;
}

} // namespace sorvikrules_52_0
