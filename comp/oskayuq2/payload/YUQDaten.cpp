/*
 * Keeps the values of a payload block in a map ordered by identifier, together with the list that
 * owns the blocks. Reading remembers the place of the last hit, so a walk that asks for one value
 * after the other seldom needs a full search. Writing goes through insertWert, which builds the
 * key from a shared stock of key parts.
 */
#include "comp/oskayuq2/payload/YUQDaten.h"

#include <stdexcept>

#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

// Compares addresses, not contents: it recognises an identifier that is itself a key of the map,
// at the last hit or right after it. After a hit on the third key, the fourth is found in the
// second step, while the fifth needs the normal search.
YUQWertMap::const_iterator YUQDaten::eigenerSchluessel(const rt::IIdentifier* identifier) const
{
    if (!letzteFundstelle_.gesetzt)
        return werte_.end();
    auto it = letzteFundstelle_.pos;
    for (int schritt = 0; schritt < 2 && it != werte_.end(); ++schritt, ++it)
        if (static_cast<const rt::IIdentifier*>(&it->first) == identifier)
            return it;
    return werte_.end();
}

// A missing value and a null identifier both give an empty string, as does a value stored empty;
// hatWert tells these apart. Although const, the method moves the remembered place.
std::string YUQDaten::getWert(const rt::IIdentifier* identifier) const
{
    if (!identifier)
        return std::string();
    YUQIdentifier::pruefeIndizes(identifier->getIndizes());
    auto it = eigenerSchluessel(identifier);
    if (it == werte_.end())
        it = werte_.find(*identifier);
    if (it == werte_.end())
        return std::string();
    letzteFundstelle_.pos = it;
    letzteFundstelle_.gesetzt = true;
    return it->second;
}

std::string YUQDaten::getAnzeigetext(const rt::IIdentifier* identifier) const
{
    return identifier ? prefix_ + bildeIndexPfad(*identifier) : std::string();
}

rt::IDatenIterator* YUQDaten::createIterator() const { return new YUQDatenIterator(werte_.begin(), werte_.end()); }

plugin2::iface::IPrintDatenIterator* YUQDaten::getPrintIterator() const
{
    return new YUQDatenIterator(werte_.begin(), werte_.end());
}

void YUQDaten::addWert(const rt::IIdentifier& identifier, const std::string& wert)
{
    // A refused insert means that the key exists, so the result of find can be dereferenced
    // without a test.
    if (!insertWert(identifier, wert))
        werte_.find(identifier)->second = wert;
}

bool YUQDaten::insertWert(const rt::IIdentifier& identifier, const std::string& wert)
{
    YUQIdentifier schluessel = schluesselVorrat_.schluessel(identifier);
    // The key's parts are the map's own, so most comparisons on the way skip the path text.
    auto it = werte_.lower_bound(schluessel);
    // lower_bound gives the first key that is not smaller; if the new key is not smaller either,
    // the two are equal and the old value stays.
    if (it != werte_.end() && !(schluessel < it->first))
        return false;
    // The position just found serves as the hint, which spares a second descent through the map.
    werte_.emplace_hint(it, std::move(schluessel), wert);
    return true;
}

bool YUQDaten::hatWert(const rt::IIdentifier& identifier) const
{
    YUQIdentifier::pruefeIndizes(identifier.getIndizes());
    return werte_.find(identifier) != werte_.end();
}

bool YUQDaten::hatKontext(const std::string& kontext) const
{
    std::unique_ptr<rt::IDatenIterator> it(createIterator());
    for (; it->hasNext(); it->next())
        if (ersterPfadelement(*it->getIdentifier()) == kontext)
            return true;
    return false;
}

bool YUQDaten::operator==(const YUQDaten& o) const
{
    return werte_ == o.werte_ && prefix_ == o.prefix_ && nutzdatenTicket_ == o.nutzdatenTicket_ &&
           version_ == o.version_ && steuerungText2_ == o.steuerungText2_ && steuerungText1_ == o.steuerungText1_ &&
           empfaengerId_ == o.empfaengerId_ && empfaenger_ == o.empfaenger_ && produktName_ == o.produktName_ &&
           produktVersion_ == o.produktVersion_ && datenLieferant_ == o.datenLieferant_;
}

// Logs names and indices but not the values. The level is checked first, so no text is built when
// nobody wants it.
void YUQDaten::logWerte() const
{
    plugin2::iface::IHostLogger* logger = getLogger();
    if (!logger || !logger->isLevelEnabled(1))
        return;
    logText(1, "YUQDaten  Nutzdaten mit ", werte_.size(), " Feldern.");
    for (const auto& [id, _] : werte_) {
        std::string indizes;
        for (std::size_t i = 0; i < id.getIndizes().size(); ++i)
            indizes += (i ? ", " : "") + std::to_string(id.getIndizes()[i]);
        logText(1, "YUQDaten  ", id.getName(), " (", indizes, "), ", "Usb: ", id.getUsbSigned(), ", ",
                "Index Lieferung: ", id.getIndexLieferung());
    }
}

void YUQDaten::logInhalt() const { logWerte(); }

// The list goes on owning the block; the reference is good only as long as the list lives.
YUQDaten& YUQNutzdatenListe::at(std::size_t i) const
{
    if (i >= bloecke_.size())
        throw std::out_of_range("invalid vector subscript");
    return *bloecke_[i];
}

void YUQNutzdatenListe::logInhalt() const
{
    logText(2, "YUQNutzdatenListe  Nutzdatenliste mit ", bloecke_.size(), " Nutzdatensaetzen");
    plugin2::iface::IHostLogger* logger = getLogger();
    if (!logger || !logger->isLevelEnabled(1))
        return;
    for (std::size_t i = 0; i < bloecke_.size(); ++i) {
        logText(1, "YUQNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        bloecke_[i]->logInhalt();
    }
}

const std::string& nutzdatenHeaderNamespace()
{
    // A static local, so callers may keep the returned reference.
    static const std::string ns = "http://www.oska.example/sorvikxml/schema/v11";
    return ns;
}

} // namespace oska::yuq2
