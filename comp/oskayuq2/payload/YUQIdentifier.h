#pragma once
// One occurrence of a field in a payload block: its path, the repetition index of
// every level, and a sub-area number (-2 when not set). The key of every value
// map of the payload model.
//
// Path and index list are immutable and shared between copies: a block holds
// thousands of keys with a few hundred paths and far fewer index lists than keys
// (see YUQSchluesselVorrat), so a key is three words, not three allocations.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/iface/PluginServices.h"
#include "rules-runtime/core/interfaces/IIdentifier.h"

namespace sorvikrules_52_0 {
class IMetaDatenartVZApp;
}

namespace oska::yuq2 {

class YUQIdentifier : public sorvikrules_52_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    static constexpr int32_t USB_NICHT_GESETZT = -2;

    YUQIdentifier();
    YUQIdentifier(const YUQIdentifier&) = default;
    YUQIdentifier(YUQIdentifier&&) noexcept = default;
    YUQIdentifier& operator=(const YUQIdentifier&) = default;
    YUQIdentifier& operator=(YUQIdentifier&&) noexcept = default;
    ~YUQIdentifier() override = default;

    // These check that the index list is not empty.
    YUQIdentifier(std::string name, std::vector<int32_t> indizes);
    YUQIdentifier(std::string name, std::vector<int32_t> indizes, int32_t usb);
    explicit YUQIdentifier(const sorvikrules_52_0::IIdentifier& other);
    explicit YUQIdentifier(const sorvikrules_52_0::IIdentifier* other);
    YUQIdentifier& operator=(const sorvikrules_52_0::IIdentifier& other);

    // One index 1 per "/" of the path when `einsJeEbene` is set, else exactly two; no check.
    YUQIdentifier(const std::string& pfad, bool einsJeEbene);

    using Name = std::shared_ptr<const std::string>;
    using Indizes = std::shared_ptr<const std::vector<int32_t>>;
    // From parts that other keys share already; checks the index list.
    YUQIdentifier(Name name, Indizes indizes, int32_t usb);

    const std::string& getName() const override { return *name_; }
    const std::vector<int32_t>& getIndizes() const override { return *indizes_; }
    // The runtime's unsigned view of the signed sub-area number.
    uint32_t getUsb() const override { return static_cast<uint32_t>(usb_); }
    int32_t getUsbSigned() const { return usb_; }
    YUQIdentifier* clone() const override { return new YUQIdentifier(*this); }
    const std::string& getIndexLieferung() const override;

    // The host print engine's view of the same identifier.
    const plugin2::iface::IPrintIdentifier& asPrintIdentifier() const { return *this; }

    // Throws std::invalid_argument for an empty index list.
    static void pruefeIndizes(const std::vector<int32_t>& indizes);

    bool operator<(const sorvikrules_52_0::IIdentifier& other) const;
    bool operator==(const sorvikrules_52_0::IIdentifier& other) const;

    // The shared parts, for a key that is to share them.
    const Name& getGeteilterName() const { return name_; }
    const Indizes& getGeteilteIndizes() const { return indizes_; }

private:
    Name name_;
    Indizes indizes_;
    int32_t usb_;
};

// Strict weak ordering for the value maps.
// The order of the value maps on the parts of two identifiers: name, then sub-area number, then indices.
bool ordneVor(const std::string& nameA, int32_t usbA, const std::vector<int32_t>& indizesA, const std::string& nameB,
              int32_t usbB, const std::vector<int32_t>& indizesB);

// Transparent, so a map lookup by any runtime identifier needs no key copy.
struct YUQIdentifierLess {
    using is_transparent = void;
    bool operator()(const YUQIdentifier& a, const YUQIdentifier& b) const { return a < b; }
    bool operator()(const YUQIdentifier& a, const sorvikrules_52_0::IIdentifier& b) const { return a < b; }
    bool operator()(const sorvikrules_52_0::IIdentifier& a, const YUQIdentifier& b) const
    {
        return ordneVor(a.getName(), static_cast<int32_t>(a.getUsb()), a.getIndizes(), b.getName(),
                        b.getUsbSigned(), b.getIndizes());
    }
};

// "/A[2]/B[3]/D[4]"; "[*]" for levels without an index; the empty text for a name without "/".
std::string bildeIndexPfad(const sorvikrules_52_0::IIdentifier& identifier);
std::string letztesPfadelement(const sorvikrules_52_0::IIdentifier& identifier);
std::string ersterPfadelement(const sorvikrules_52_0::IIdentifier& identifier);
std::string ersterPfadelement(const std::string& name);

// The metadata path of a field; throws std::runtime_error with the texts of the frame.
std::string getFeldPfadName(const std::string& feldName, const sorvikrules_52_0::IMetaDatenartVZApp& meta);
// The first occurrence of a field: its path with one index 1 per level.
YUQIdentifier makeFeldIdentifier(const std::string& feldName, const sorvikrules_52_0::IMetaDatenartVZApp& meta);

// Writes a sub-area number; the smallest 32-bit value is written -2.
std::string usbText(int32_t usb);

} // namespace oska::yuq2
