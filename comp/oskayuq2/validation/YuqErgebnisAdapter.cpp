#include "comp/oskayuq2/validation/YuqErgebnisAdapter.h"

#include <boost/algorithm/string/split.hpp>

#include <algorithm>
#include <memory>

#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;

namespace {

using ContainerListe = std::vector<const rt::IMetaContainer*>;
using FeldListe = std::vector<const rt::IMetaFeld*>;

const ContainerListe* containerListe(const rt::IMetaEntity& entity)
{
    const boost::any& v = entity.getWert("ContainerListe");
    return v.empty() ? nullptr : &boost::any_cast<const ContainerListe&>(v);
}

const FeldListe* indexFeldListe(const rt::IMetaEntity& entity)
{
    const boost::any& v = entity.getWert("IndexFields");
    return v.empty() ? nullptr : boost::any_cast<const FeldListe*>(v);
}

std::string ersterIndexText(int32_t index) { return index == -5 ? "0" : std::to_string(index); }

// Where the index-field values of a finding come from: the payload block, and with the
// empty-context check on, "x" for every container path.
struct IndexFeldQuelle {
    const YUQDaten& block;
    const rt::IMetaDatenartVZApp& meta;
    bool containerGefuellt;

    std::string wert(const std::string& pfad, const std::vector<int32_t>& indizes) const
    {
        if (containerGefuellt && findeMetaContainer(meta, pfad))
            return "x";
        const YUQIdentifier identifier(pfad, indizes);
        return block.getWert(&identifier);
    }
};

// The index fields of every group on the path, outermost first, with the values
// of the group occurrence that holds the finding.
void sammleIndexFelder(const ContainerListe* liste, std::size_t tiefe, const std::vector<std::string>& teile,
                       const rt::IIdentifier& identifier, const IndexFeldQuelle& quelle, iface::IndexFieldList& out)
{
    if (!liste || tiefe + 1 >= teile.size())
        return;
    auto it = std::find_if(liste->begin(), liste->end(),
                           [&](const rt::IMetaContainer* c) { return c && c->getName() == teile[tiefe]; });
    if (it == liste->end())
        return;
    const rt::IMetaContainer& container = **it;
    if (const FeldListe* felder = indexFeldListe(container)) {
        for (const rt::IMetaFeld* feld : *felder) {
            const std::string pfad = boost::any_cast<std::string>(feld->getWert("PfadName"));
            const auto ebenen = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
            const std::vector<int32_t>& alle = identifier.getIndizes();
            std::vector<int32_t> indizes(alle.begin(), alle.begin() + std::min(ebenen, alle.size()));
            if (!indizes.empty())
                indizes.back() = 1;
            const std::string wert = quelle.wert(pfad, indizes);
            const std::string name = boost::any_cast<std::string>(feld->getWert("Name"));
            if (!wert.empty()) {
                out.emplace_back(name, wert);
            } else if (const std::string* standard = textWert(feld->getWert("SValue")); standard && !standard->empty()) {
                out.emplace_back(name, *standard);
            }
        }
    }
    sammleIndexFelder(containerListe(container), tiefe + 1, teile, identifier, quelle, out);
}

} // namespace

YuqErgebnisAdapter::YuqErgebnisAdapter(const iface::IProcessingParameters& parameter, const YUQDaten& block,
                                       const rt::IMetaDatenartVZApp& meta, iface::IResultSink& sink,
                                       bool leereKontextePruefen)
    : pfadModus_(false), testfall_(parameter.istTestfall()), leereKontextePruefen_(leereKontextePruefen),
      block_(block), sink_(sink), meta_(meta)
{
    if (const bool* w58 = jaNeinWert(meta.getWert("W58DV")))
        pfadModus_ = *w58;
}

void YuqErgebnisAdapter::addHinweis(const std::string& regel, const std::string& regelNummer,
                                    const rt::IIdentifier& identifier, const std::string& text)
{
    melde(false, regel, regelNummer, identifier, text);
    ++anzahlHinweise_;
}

void YuqErgebnisAdapter::addFehler(const std::string& regel, const std::string& regelNummer,
                                   const rt::IIdentifier& identifier, const std::string& text)
{
    // Test cases may carry identification numbers that are valid but reserved for tests.
    if (regelNummer == "testIDNummer" && testfall_)
        return;
    melde(true, regel, regelNummer, identifier, text);
    ++anzahlFehler_;
}

iface::IndexFieldList YuqErgebnisAdapter::indexFelder(const rt::IIdentifier& identifier) const
{
    std::vector<std::string> teile;
    const std::string& name = identifier.getName();
    boost::algorithm::split(teile, name, [](char c) { return c == '/'; });
    teile.erase(std::remove(teile.begin(), teile.end(), std::string()), teile.end());
    iface::IndexFieldList out;
    sammleIndexFelder(containerListe(meta_), 0, teile, identifier, IndexFeldQuelle{block_, meta_, leereKontextePruefen_},
                      out);
    return out;
}

void YuqErgebnisAdapter::melde(bool fehler, const std::string& regel, const std::string& regelNummer,
                               const rt::IIdentifier& identifier, const std::string& text)
{
    std::unique_ptr<iface::IResultRecord> record(sink_.erzeugeErgebnis());
    const std::vector<int32_t>& indizes = identifier.getIndizes();

    record->setNutzdatenTicket(block_.getNutzdatenTicket());
    record->setFeld(pfadModus_ ? bildeIndexPfad(identifier) : letztesPfadelement(identifier));
    record->setLetzterIndex(indizes.empty() ? std::string() : std::to_string(indizes.back()));
    record->setErsterIndex(indizes.empty() ? std::string() : ersterIndexText(indizes.front()));
    if (const rt::IMetaFeld* feld = findeMetaFeld(meta_, identifier.getName())) {
        const std::string* zeile = textWert(feld->getWert("VordruckZeilennummer"));
        if (zeile && !zeile->empty() && *zeile != "0")
            record->setVordruckZeilennummer(*zeile);
    }
    record->setIndexFelder(indexFelder(identifier));
    const auto usb = static_cast<int32_t>(identifier.getUsb());
    if (usb != YUQIdentifier::USB_NICHT_GESETZT)
        record->setUsb(usbText(usb));
    if (const auto* erkl = dynamic_cast<const YUQErklDaten*>(&block_))
        record->setPrivateKennnummer(erkl->getFeldZusatzwert(identifier));
    record->setRegelPfad(regel);
    record->setRegelNummer(regelNummer);
    record->setText(text);

    if (fehler)
        sink_.addFehlerErgebnis(*record);
    else
        sink_.addHinweisErgebnis(*record);
}

} // namespace oska::yuq2
