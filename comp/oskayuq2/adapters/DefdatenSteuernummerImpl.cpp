/*
 * Answers the rules runtime's tax-number queries by forwarding them to the host's definitions and
 * converting the results. The queries that return a pointer first copy the host's answer into a
 * member and then return that member's address, so a repeated query overwrites what an earlier
 * pointer shows. Signed arguments are checked or clamped before the cast to the host's unsigned
 * parameters, because a negative number would otherwise arrive as a huge one.
 */
#include "comp/oskayuq2/adapters/DefdatenSteuernummerImpl.h"

#include <memory>

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {
// Converts element by element, keeping order and length; a negative entry wraps modulo 2^32, so -1
// becomes 4294967295.
std::vector<uint32_t> unsignedList(const std::vector<int32_t>& in)
{
    return std::vector<uint32_t>(in.begin(), in.end());
}
} // namespace

const rt::IFormatierung* DefdatenSteuernummerImpl::getFormatierung(uint32_t landPrefix) const
{
    // The host object is freed when this method returns, so its values have to be copied into the
    // member.
    std::unique_ptr<plugin2::iface::IHostFormatierung> f(host_.erzeugeFormatierung(landPrefix));
    // Reset first: without a host object the caller gets zeros and empty texts, not the previous
    // Land's values, and never a null pointer.
    formatierung_ = FormatierungImpl();
    if (f) {
        formatierung_.stellenBezirk = f->getStellenBezirk();
        formatierung_.stellenFinanzamt = f->getStellenFinanzamt();
        formatierung_.zahl3 = f->getZahl3();
        formatierung_.stellenUnterscheidungsnummer = f->getStellenUnterscheidungsnummer();
        formatierung_.textVorFinanzamt = f->getTextVorFinanzamt();
        formatierung_.textNachFinanzamt = f->getTextNachFinanzamt();
        formatierung_.textNachBezirk = f->getTextNachBezirk();
        formatierung_.textVorPruefziffer = f->getTextVorPruefziffer();
    }
    return &formatierung_;
}

bool DefdatenSteuernummerImpl::istFinanzamtsnummerBekannt(int32_t finanzamtsnummer) const
{
    return finanzamtsnummer >= 0 && host_.istFinanzamtsnummerBekannt(static_cast<uint32_t>(finanzamtsnummer));
}

const rt::IPruefziffernverfahrenDefinition* DefdatenSteuernummerImpl::getPruefziffernverfahren(
    uint32_t landPrefix, uint32_t finanzamtsnummer, int32_t bezirksnummer) const
{
    // A negative Bezirk number is passed as 0; cast directly, -1 would become
    // 18446744073709551615.
    std::unique_ptr<plugin2::iface::IHostPruefziffernverfahren> v(host_.erzeugePruefziffernverfahren(
        landPrefix, finanzamtsnummer, static_cast<uint64_t>(bezirksnummer < 0 ? 0 : bezirksnummer)));
    verfahren_ = PruefziffernverfahrenDefinitionImpl();
    if (v) {
        verfahren_.bezeichnung = v->getBezeichnung();
        verfahren_.faktoren = unsignedList(v->getFaktoren());
        verfahren_.summanden = unsignedList(v->getSummanden());
    }
    return &verfahren_;
}

std::string DefdatenSteuernummerImpl::getBundesland(int32_t landNummer) const
{
    return landNummer < 0 ? std::string() : host_.getBundesland(static_cast<uint32_t>(landNummer));
}

const rt::NegativmusterListe* DefdatenSteuernummerImpl::getNegativmuster(uint32_t landPrefix) const
{
    // Without this, the patterns of an earlier landPrefix would stay in the list.
    negativmuster_.clear();
    for (auto& entry : host_.getNegativmuster(landPrefix))
        negativmuster_.emplace_back(std::move(entry.first), std::move(entry.second));
    return &negativmuster_;
}

bool DefdatenSteuernummerImpl::istBundeslandGueltig(const std::string& kuerzel) const
{
    return host_.istBundeslandGueltig(kuerzel);
}

bool DefdatenSteuernummerImpl::istFinanzamtGueltig(int32_t finanzamtsnummer, int32_t zweiteNummer) const
{
    return finanzamtsnummer >= 0 && zweiteNummer >= 0 &&
           host_.istFinanzamtGueltig(static_cast<uint32_t>(finanzamtsnummer), static_cast<uint32_t>(zweiteNummer));
}

} // namespace oska::yuq2
