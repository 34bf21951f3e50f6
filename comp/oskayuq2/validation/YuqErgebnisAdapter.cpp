/*
 * Turns the hints and errors reported by the validator into result records for the host's sink and
 * counts them by kind. addHinweis() and addFehler() share melde(), which fills a record from the
 * identifier, the block, the metadata and the index field lookup. A counter goes up only after
 * melde() returns, so a finding whose delivery throws is not counted.
 */
#include "comp/oskayuq2/validation/YuqErgebnisAdapter.h"

#include <memory>

#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;

namespace {

const std::string KEY_VordruckZeilennummer = "VordruckZeilennummer";

// Index -5 is shown as "0"; others appear as they are, so 2 becomes "2".
std::string ersterIndexText(int32_t index) { return index == -5 ? "0" : std::to_string(index); }

} // namespace

YuqErgebnisAdapter::YuqErgebnisAdapter(const iface::IProcessingParameters& parameter, const YUQDaten& block,
                                       const rt::IMetaDatenartVZApp& meta, iface::IResultSink& sink,
                                       bool leereKontextePruefen)
    : pfadModus_(false), testfall_(parameter.istTestfall()), block_(block), sink_(sink), meta_(meta),
      indexFelder_(block, meta, leereKontextePruefen)
{
    // Without this metadata value the mode stays false, and records name only the last path
    // element instead of the full index path.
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
    // A finding dropped above reaches neither the sink nor the count, so it cannot affect the
    // step's status.
    melde(true, regel, regelNummer, identifier, text);
    ++anzahlFehler_;
}

void YuqErgebnisAdapter::melde(bool fehler, const std::string& regel, const std::string& regelNummer,
                               const rt::IIdentifier& identifier, const std::string& text)
{
    // The sink is handed a reference, and the record is gone when this method returns.
    std::unique_ptr<iface::IResultRecord> record(sink_.erzeugeErgebnis());
    const std::vector<int32_t>& indizes = identifier.getIndizes();

    record->setNutzdatenTicket(block_.getNutzdatenTicket());
    record->setFeld(pfadModus_ ? bildeIndexPfad(identifier) : letztesPfadelement(identifier));
    // Indices {2, 1} give "1" as last and "2" as first index; without indices both stay empty.
    record->setLetzterIndex(indizes.empty() ? std::string() : std::to_string(indizes.back()));
    record->setErsterIndex(indizes.empty() ? std::string() : ersterIndexText(indizes.front()));
    // An identifier that names no field has no form line, and "" or "0" in the metadata also
    // leaves it unset.
    if (const rt::IMetaFeld* feld = findeMetaFeld(meta_, identifier.getName())) {
        const std::string* zeile = textWert(feld->getWert(KEY_VordruckZeilennummer));
        if (zeile && !zeile->empty() && *zeile != "0")
            record->setVordruckZeilennummer(*zeile);
    }
    record->setIndexFelder(indexFelder_.sammle(identifier));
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
