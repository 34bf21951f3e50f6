/*
 * Builds, copies, compares and prints the keys of the value maps. A key made from another
 * YUQIdentifier shares its path and index list, while any other identifier type has its parts
 * copied. The map order comes from ordneVor, and equality tests the same three parts. Free
 * functions turn a key into texts, and the last two take a field's path from the metadata to make
 * its first occurrence.
 */
#include "comp/oskayuq2/payload/YUQIdentifier.h"

#include <boost/any.hpp>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "util/PathLevels.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {


std::string indexText(int32_t index) { return index == -5 ? "0" : std::to_string(index); }

} // namespace

void YUQIdentifier::pruefeIndizes(const std::vector<int32_t>& indizes)
{
    if (indizes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
}

namespace {

// The result is never null, which getName relies on when it dereferences the pointer.
YUQIdentifier::Name teileName(std::string name)
{
    static const YUQIdentifier::Name leer = std::make_shared<const std::string>();
    return name.empty() ? leer : std::make_shared<const std::string>(std::move(name));
}

YUQIdentifier::Indizes teileIndizes(std::vector<int32_t> indizes)
{
    // The list of a key made without one, and of most header fields.
    static const YUQIdentifier::Indizes einsEins = std::make_shared<const std::vector<int32_t>>(2, 1);
    return indizes == *einsEins ? einsEins : std::make_shared<const std::vector<int32_t>>(std::move(indizes));
}

} // namespace

YUQIdentifier::YUQIdentifier() : YUQIdentifier(std::string(), std::vector<int32_t>{1, 1}, USB_NICHT_GESETZT) {}

YUQIdentifier::YUQIdentifier(std::string name, std::vector<int32_t> indizes)
    : YUQIdentifier(std::move(name), std::move(indizes), USB_NICHT_GESETZT)
{
}

YUQIdentifier::YUQIdentifier(std::string name, std::vector<int32_t> indizes, int32_t usb)
    : name_(teileName(std::move(name))), indizes_(teileIndizes(std::move(indizes))), usb_(usb)
{
    // The check reads the member because the parameter has been moved from by now.
    pruefeIndizes(*indizes_);
}

// Both pointers must be non-null, since they are dereferenced without a test.
YUQIdentifier::YUQIdentifier(Name name, Indizes indizes, int32_t usb)
    : name_(std::move(name)), indizes_(std::move(indizes)), usb_(usb)
{
    pruefeIndizes(*indizes_);
}

namespace {

// A key shares the parts of a key it is made from.
YUQIdentifier kopieVon(const rt::IIdentifier& other)
{
    if (const auto* geteilt = dynamic_cast<const YUQIdentifier*>(&other))
        return *geteilt;
    return YUQIdentifier(other.getName(), other.getIndizes(), static_cast<int32_t>(other.getUsb()));
}

} // namespace

YUQIdentifier::YUQIdentifier(const rt::IIdentifier& other) : YUQIdentifier(kopieVon(other))
{
    // kopieVon copies a YUQIdentifier unchecked, and the path constructor can make one without any
    // index, so the list is tested here.
    pruefeIndizes(*indizes_);
}

YUQIdentifier::YUQIdentifier(const rt::IIdentifier* other) : YUQIdentifier()
{
    // A null pointer leaves the default key: empty name, indices 1, 1 and no sub-area number.
    if (other)
        *this = *other;
}

YUQIdentifier& YUQIdentifier::operator=(const rt::IIdentifier& other)
{
    if (&other == this)
        return *this;
    // Checked before the assignment, so this key keeps its old value when the exception is thrown.
    pruefeIndizes(other.getIndizes());
    *this = kopieVon(other);
    return *this;
}

// For /A/B/C, true gives the indices 1, 1, 1 and false gives 1, 1.
YUQIdentifier::YUQIdentifier(const std::string& pfad, bool einsJeEbene)
    : name_(teileName(pfad)),
      indizes_(teileIndizes(einsJeEbene ? std::vector<int32_t>(util::pathLevels(pfad), 1)
                                        : std::vector<int32_t>{1, 1})),
      usb_(USB_NICHT_GESETZT)
{
}

const std::string& YUQIdentifier::getIndexLieferung() const
{
    static const std::string text = "DEFAULT";
    return text;
}

bool ordneVor(const std::string& a, int32_t usbA, const std::vector<int32_t>& indizesA, const std::string& b,
              int32_t usbB, const std::vector<int32_t>& indizesB)
{
    // Keys of one block share their paths: the same text needs no comparison.
    if (&a != &b) {
        // Compares the common length bytewise, then puts the shorter text first: /A comes before
        // /A/B.
        std::size_t n = std::min(a.size(), b.size());
        int c = std::memcmp(a.data(), b.data(), n);
        if (c != 0)
            return c < 0;
        if (a.size() != b.size())
            return a.size() < b.size();
    }
    // The comparison is signed, so an unset number, -2, sorts before 0.
    if (usbA != usbB)
        return usbA < usbB;
    // Indices compare as numbers: 1, 2 comes before 1, 10, and a list follows its own prefix.
    return std::lexicographical_compare(indizesA.begin(), indizesA.end(), indizesB.begin(), indizesB.end());
}

bool YUQIdentifier::operator<(const rt::IIdentifier& other) const
{
    return ordneVor(*name_, usb_, *indizes_, other.getName(), static_cast<int32_t>(other.getUsb()),
                    other.getIndizes());
}

bool YUQIdentifier::operator==(const rt::IIdentifier& other) const
{
    return *name_ == other.getName() && *indizes_ == other.getIndizes() &&
           usb_ == static_cast<int32_t>(other.getUsb());
}

std::string bildeIndexPfad(const rt::IIdentifier& identifier)
{
    const std::string& name = identifier.getName();
    // Text before the first slash does not appear in the result.
    std::size_t first = name.find('/');
    if (name.empty() || first == std::string::npos)
        return std::string();
    const std::vector<int32_t>& indizes = identifier.getIndizes();

    std::vector<std::string> segmente;
    for (std::size_t pos = first; pos != std::string::npos;) {
        std::size_t next = name.find('/', pos + 1);
        segmente.push_back(name.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        pos = next;
    }
    std::string out;
    for (std::size_t i = 0; i < segmente.size(); ++i) {
        out += segmente[i];
        out += '[';
        // The last level takes the last index; an earlier level takes the index at its own
        // position unless that is the last one. /A/B/D with 1, 1 gives /A[1]/B[*]/D[1], and /A/B
        // with 2, 3, 4 gives /A[2]/B[4].
        if (i + 1 == segmente.size())
            out += indizes.empty() ? "*" : indexText(indizes.back());
        else if (indizes.size() > 1 && i < indizes.size() - 1)
            out += indexText(indizes[i]);
        else
            out += '*';
        out += ']';
    }
    return out;
}

std::string letztesPfadelement(const rt::IIdentifier& identifier)
{
    const std::string& name = identifier.getName();
    std::size_t pos = name.rfind('/');
    return pos == std::string::npos ? name : name.substr(pos + 1);
}

std::string ersterPfadelement(const std::string& name)
{
    if (name.size() < 2)
        return std::string();
    // Searching from position 1 skips the leading slash: /A/B gives A, while /A alone has no
    // second slash and gives the empty text.
    std::size_t next = name.find('/', 1);
    if (next == std::string::npos)
        return std::string();
    return name.substr(1, next - 1);
}

std::string ersterPfadelement(const rt::IIdentifier& identifier) { return ersterPfadelement(identifier.getName()); }

std::string usbText(int32_t usb) { return std::to_string(usb == INT32_MIN ? -2 : usb); }

std::string getFeldPfadName(const std::string& feldName, const rt::IMetaDatenartVZApp& meta)
{
    const std::string quoted = "\"" + feldName + "\"";
    try {
        const rt::IMetaFeld* feld = findeMetaFeld(meta, feldName);
        // The runtime_error handler below catches this exception too, so the caller sees its text
        // appended to the outer message.
        if (!feld)
            throw std::runtime_error("Meta-Informationen zum Feld " + quoted + " koennen nicht geladen werden");
        // The stored type must be exactly std::string. Anything else raises bad_any_cast, which is
        // not a runtime_error and so has its own handler.
        return boost::any_cast<std::string>(feld->getWert("PfadName"));
    } catch (const boost::bad_any_cast& e) {
        throw std::runtime_error("Meta-Informationen zum Feld " + quoted + " liegen nicht im richtigen Format vor: " +
                                 e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " + quoted + " vor: " +
                                 e.what());
    }
}

YUQIdentifier makeFeldIdentifier(const std::string& feldName, const rt::IMetaDatenartVZApp& meta)
{
    std::string pfad = getFeldPfadName(feldName, meta);
    // /A/B/C gets 1, 1, 1. The constructor used next checks the list, so a path without levels
    // ends in std::invalid_argument, not std::runtime_error.
    std::vector<int32_t> indizes(util::pathLevels(pfad), 1);
    return YUQIdentifier(pfad, indizes, YUQIdentifier::USB_NICHT_GESETZT);
}

} // namespace oska::yuq2
