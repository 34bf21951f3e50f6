/*
 * Answers the print's questions about one block from two sources: values come from the private
 * copy block_, properties of fields from the metadata of the validator. Getters for a property
 * resolve the identifier to its field name and look the field up through metaFeld(); sbKz() needs
 * both sources, since the value of an index field can take part in its query. Without a validator
 * there is no metadata to ask, and getEindeutigenWert() then throws.
 */
#include "comp/oskayuq2/print/data/PrintDaten.h"

#include <algorithm>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/payload/YUQErklDaten.h"
#include "comp/oskayuq2/print/data/AbortPrintException.h"
#include "comp/oskayuq2/print/data/BlockVorbereitung.h"
#include "comp/oskayuq2/print/data/MetaWerte.h"
#include "rules-runtime/core/support/FormalUngueltigException.h"
#include "util/PathLevels.h"

namespace oska::yuq2 {

namespace rt = sorvikrules_52_0;
namespace iface = plugin2::iface;
using druck::textWert;
using druck::wertAls;

namespace {
// Null for a null pointer and also for an identifier that is not an IIdentifier; the callers hand
// that null on to the block.
const rt::IIdentifier* alsLaufzeitId(const iface::IPrintIdentifier* identifier)
{
    return dynamic_cast<const rt::IIdentifier*>(identifier);
}

} // namespace

std::unique_ptr<YUQDaten> kopiereBlock(const YUQDaten& block)
{
    // The copy has to be made with the derived type, since copying as YUQDaten would cut off the
    // derived part. A block that passes both casts is copied as YUQEErklDaten, because that test
    // comes first.
    if (const auto* qxml = dynamic_cast<const YUQEErklDaten*>(&block))
        return std::make_unique<YUQEErklDaten>(*qxml);
    if (const auto* erkl = dynamic_cast<const YUQErklDaten*>(&block))
        return std::make_unique<YUQErklDaten>(*erkl);
    return std::make_unique<YUQDaten>(block);
}

PrintDaten::PrintDaten(const YUQDaten& block, uint32_t blockIndex, uint32_t blockAnzahl,
                       const rt::IYUValidator* validator, iface::IPrintParameters* hostKontext,
                       const std::string& dateiname, iface::IHostKonverter* hostKonverter)
    : block_(kopiereBlock(block)), blockIndex_(blockIndex), blockAnzahl_(blockAnzahl), validator_(validator),
      hostKontext_(hostKontext), hostKonverter_(hostKonverter), dateiname_(dateiname)
{
    // Set once here; getOberflaechenwert() hands these parameters to every conversion.
    darstellung_.set("KonvertiereEnumerationen", "j");
    // The index fields are known only from the metadata, so without a validator the copy keeps the
    // numbering of the payload.
    if (validator_)
        druck::bereiteBlockVor(*validator_->getMeta(), *block_);
}

PrintDaten::~PrintDaten() = default;

const rt::IMetaFeld* PrintDaten::metaFeld(const std::string& name) const
{
    const rt::IMetaFeld* feld = validator_ ? druck::findeMetaFeld(*validator_->getMeta(), name) : nullptr;
    // A field with '_' as the second character of its name is looked up like the others, but its
    // absence is not logged.
    if (!feld && name.at(1) != '_')
        logText(3, "Meta-Informationen zum Feld ", name, " nicht gefunden");
    return feld;
}

const rt::IMetaFeld* PrintDaten::metaFeldVon(const iface::IPrintIdentifier* identifier) const
{
    return metaFeld(getFeldname(identifier));
}

std::string PrintDaten::textVon(const iface::IPrintIdentifier* identifier, const char* schluessel) const
{
    const rt::IMetaFeld* feld = metaFeldVon(identifier);
    return feld ? textWert(*feld, schluessel) : std::string();
}

std::string PrintDaten::getFeldname(const iface::IPrintIdentifier* identifier) const
{
    return identifier ? identifier->getName() : std::string();
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier* identifier) const
{
    return block_->getWert(alsLaufzeitId(identifier));
}

iface::IPrintDatenIterator* PrintDaten::getIterator() const { return block_->getPrintIterator(); }

std::string PrintDaten::getAnzeigetext(const iface::IPrintIdentifier* identifier) const
{
    return block_->getAnzeigetext(alsLaufzeitId(identifier));
}

rt::SbKzEintrag PrintDaten::sbKz(const iface::IPrintIdentifier* identifier) const
{
    // While suppressed, both halves of the entry are empty and neither the metadata nor the block
    // is read.
    if (sbKzUnterdrueckt_)
        return {};
    const rt::IMetaFeld* feld = metaFeldVon(identifier);
    if (!feld)
        return {};
    std::string abfrage;
    // A field was found, so validator_ cannot be null here: metaFeld() finds nothing without it.
    if (const rt::IMetaFeld* indexFeld = druck::sbKzIndexFeld(*feld, *validator_->getMeta())) {
        const std::string p = textWert(*indexFeld, "PfadName");
        const std::size_t k = util::pathLevels(p);
        // The index field is read within the same outer repetitions as the requested field: up to
        // k - 1 leading indices are taken over and a 1 is appended. With k = 3, own indices {2, 4,
        // 5} give {2, 4, 1}, and {2} alone gives {2, 1}. The test of k keeps k - 1 from wrapping
        // around at 0, where only {1} remains.
        const std::vector<int32_t>& eigene = identifier->getIndizes();
        std::vector<int32_t> indizes(eigene.begin(), eigene.begin() + static_cast<std::ptrdiff_t>(
                                                                           std::min(eigene.size(), k ? k - 1 : 0)));
        indizes.push_back(1);
        const YUQIdentifier id(p, indizes);
        abfrage = block_->getWert(&id);
    }
    // abfrage is still empty when the field needs no index field.
    return feld->getSbKzEintrag(identifier->getIndizes(), abfrage);
}

std::string PrintDaten::getSbKzText(const iface::IPrintIdentifier* identifier) const { return sbKz(identifier).second; }

std::string PrintDaten::getSbKzEintrag(const iface::IPrintIdentifier* identifier) const
{
    return sbKz(identifier).first;
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier* identifier) const
{
    return textVon(identifier, "Feldtyp");
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier* identifier) const
{
    return textVon(identifier, "Sonderdruck");
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier* identifier) const
{
    return textVon(identifier, "Format");
}

int32_t PrintDaten::getNachkommastellen(const iface::IPrintIdentifier* identifier) const
{
    const rt::IMetaFeld* feld = metaFeldVon(identifier);
    if (!feld)
        return 0;
    const boost::any& wert = feld->getWert("Nachkommastellen");
    // -1 tells that the metadata of a known field set no number of places, whereas 0 is also the
    // answer for an unknown field. A value that is set but is not an int32_t makes any_cast throw.
    return wert.empty() ? -1 : boost::any_cast<int32_t>(wert);
}

std::string PrintDaten::getReferenzId(const iface::IPrintIdentifier* identifier) const
{
    return block_->getKuvoDaten().getWert(alsLaufzeitId(identifier));
}

bool PrintDaten::isW58DV() const
{
    // This form of any_cast throws when the value is unset or not a bool. A missing validator is
    // answered with false before that.
    return validator_ && boost::any_cast<bool>(validator_->getMeta()->getWert("W58DV"));
}

bool PrintDaten::hasKuvoDaten() const { return block_->getKuvoDaten().getAnzahlWerte() > 0; }

YUQIdentifier PrintDaten::ersteFundstelle(const std::string& feldPfad) const
{
    // Every index is 1; only their number differs. A path of three levels gives {1, 1, 1} when
    // isW58DV() holds and {1, 1} otherwise.
    const std::size_t n = isW58DV() ? util::pathLevels(feldPfad) : 2;
    return YUQIdentifier(feldPfad, std::vector<int32_t>(n, 1));
}

bool PrintDaten::hatFeld(const std::string& feldPfad) const { return block_->hatWert(ersteFundstelle(feldPfad)); }

bool PrintDaten::getFeldIterator(const std::string& feldPfad,
                                 std::shared_ptr<iface::IPrintDatenIterator>& iterator) const
{
    const YUQIdentifier id = ersteFundstelle(feldPfad);
    const auto& werte = block_->getWerte();
    // Only the first position is looked up, so a field with values at later repetitions alone is
    // not found.
    const auto it = werte.find(id);
    if (it == werte.end())
        return false;
    // The range runs to the end of all values, not to the end of this field, so the reader has to
    // notice when another field begins. It points into block_ and must not be used after this
    // object is gone.
    iterator = std::make_shared<YUQDatenIterator>(it, werte.end());
    return true;
}

bool PrintDaten::getFeldPfadName(const std::string& feldname, std::string& pfad) const
{
    if (!validator_)
        return false;
    try {
        // The qualification is needed because the member of the same name hides the free function.
        // pfad is assigned only after that function has returned, so a failure leaves it as it
        // was.
        pfad = yuq2::getFeldPfadName(feldname, *validator_->getMeta());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string PrintDaten::getEindeutigenWert(const std::string& feldname) const
{
    std::string pfad;
    // A missing validator ends here as well, because no path can be found then.
    if (!getFeldPfadName(feldname, pfad))
        throw print2::AbortPrintException(
            "Feld \"" + feldname + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", __FILE__, __LINE__);
    const YUQIdentifier id(pfad, std::vector<int32_t>(util::pathLevels(pfad), 1));
    return block_->getWert(&id);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const
{
    const rt::IMetaFeld* feld = metaFeld(feldname);
    if (!feld)
        return wert;
    // Only enumerations are converted; for a field of another type the value comes back as given,
    // with a log entry.
    if (textWert(*feld, "Feldtyp") != "Enumeration") {
        logText(2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", feldname);
        return wert;
    }
    try {
        return feld->convert(wert, &darstellung_, true, nullptr);
    } catch (const rt::FormalUngueltigException&) {
        // A key that the enumeration does not define is returned unchanged, so one odd value does
        // not stop the print.
        logText(3, "Schluesselwert '", wert, "' ist fuer ", feldname, " nicht definiert");
        return wert;
    }
}

} // namespace oska::yuq2
