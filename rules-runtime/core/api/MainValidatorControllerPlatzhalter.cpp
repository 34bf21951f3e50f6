/*
 * Expands the placeholders of a rule's message from the rule's state, the data and the metadata. A
 * message is split at its "$" signs, each placeholder body is sorted by its form into one branch,
 * and the pieces are joined again in order. Field operands are resolved against the state, so the
 * same message names another row or instance for each finding. Where an index, key or format is
 * lacking, most branches give an empty text instead of failing, so that the finding still goes
 * out.
 */
#include "rules-runtime/core/api/MainValidatorController.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/support/FormalUngueltigException.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/iteration/OperandAufloesung.h"
#include "rules-runtime/core/iteration/OperandCursor.h"
#include "rules-runtime/core/api/Platzhalter.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"
#include "rules-runtime/core/identifiers/UsbMapping.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/support/VektorHelfer.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/IFormatDefinition.h"

#include <boost/any.hpp>

#include <cctype>

namespace sorvikrules_52_0 {
namespace {

const std::string LFD_NR_ANLAGE_N = "#LfdNr.AnlageNBez";
const std::string USB = "#Usb";
const std::string INDEX_PRAEFIX = "index(";
const std::string WERT_SUFFIX = ".Wert";
const std::string ZUORDNUNG = "->";

// An optional sign followed by digits only.
bool istGanzzahl(const std::string& text)
{
    // A sign needs at least one digit after it: "-2" passes, "-" and "" do not.
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        // The cast matters for umlauts: a negative char passed to isdigit is undefined behaviour.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

std::string zustandsIndexText(const IterationState& zustand, int64_t position)
{
    // The sign is tested first, since a negative position cast to size_t would become a huge
    // number.
    if (position < 0 || static_cast<std::size_t>(position) >= zustand.getIndizes().size()) {
        return {};
    }
    return zuText(zustand.getIndex(static_cast<std::size_t>(position)));
}

} // namespace

std::string MainValidatorController::ersetzePlatzhalter(const IterationState& zustand,
                                                        const std::string& meldung) const
{
    std::vector<std::string> teile = zerlegeMeldung(meldung);
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // Plain text and placeholder bodies alternate, starting with plain text, so the odd pieces
        // are the bodies: "Row $#0$ is empty" has "#0" at position 1.
        text += i % 2 == 1 ? ersetzeEinzelplatzhalter(zustand, teile[i]) : teile[i];
    }
    return text;
}

std::string MainValidatorController::ersetzeEinzelplatzhalter(const IterationState& zustand,
                                                              const std::string& rohRumpf) const
{
    if (rohRumpf.empty()) {
        return "$";  // "$$" stands for one "$"
    }
    const std::string rumpf = trim(rohRumpf, " ");
    // Both fixed names begin with "#", so they must be tested before the general "#" branch, which
    // would take them for a field.
    if (rumpf == LFD_NR_ANLAGE_N) {
        return zustand.getIndizes().size() > 1 ? anlageNBezeichnung(zustand.getIndex(1)) : std::string();
    }
    if (rumpf == USB) {
        // A state without indices has no sub-area and shows "0".
        return zustand.getIndizes().empty() ? std::string("0")
                                            : datenKontext->getUsbMapping().indexwertText(zustand.getIndex(0));
    }
    if (istIndexVersatz(rumpf)) {
        // Without any index the offset is applied to 0.
        return berechneIndexVersatz(rumpf, zustand.getIndizes().empty() ? 0 : zustand.getLetzterIndex());
    }
    if (startsWith(rumpf, "#")) {
        return ersetzeLaufendeNummer(rumpf, zustand);
    }
    // Tested before the next two forms, because an index body may itself end in ".Wert" or contain
    // "->".
    if (startsWith(rumpf, INDEX_PRAEFIX)) {
        const std::string rest = rumpf.substr(INDEX_PRAEFIX.size());
        // From "index(E1).Wert" the field name is "E1". The whole body is passed along as well,
        // because its ending decides the output.
        return ersetzeIndexPlatzhalter(rumpf, zustand, rest.substr(0, rest.find(')')));
    }
    if (endsWith(rumpf, WERT_SUFFIX)) {
        return formatiereWert(operandIdentifier(rumpf.substr(0, rumpf.size() - WERT_SUFFIX.size()), zustand));
    }
    // The operand keeps its arrow part and is parsed as a whole; the value is then inserted
    // without display formatting.
    if (rumpf.find(ZUORDNUNG) != std::string::npos) {
        return datenKontext->getWert(operandIdentifier(rumpf, zustand));
    }
    return anzeigetextMitDollar(operandIdentifier(rumpf, zustand));
}

RtInternalIdentifier MainValidatorController::operandIdentifier(const std::string& operandText,
                                                                const IterationState& zustand) const
{
    // An operand that covers several values contributes only its first one.
    return OperandCursor(parseOperand(operandText), zustand).ersterIdentifier();
}

std::string MainValidatorController::anzeigetextMitDollar(const RtInternalIdentifier& identifier) const
{
    RtExternalIdentifier extern_ = datenKontext->bildeExternenIdentifier(identifier);
    // The number comes from the resolved identifier here, not from index 0 of the state, as the
    // operand may point elsewhere.
    if (!nummerBeibehalten) {
        extern_.setNummer(identifier.getUsb());
    }
    const IDaten* daten = datenKontext->getDaten();
    // Without data there is no display text to ask for, and the field name takes its place.
    return "$" + (daten != nullptr ? daten->getAnzeigetext(&extern_) : extern_.getName()) + "$";
}

std::string MainValidatorController::ersetzeLaufendeNummer(const std::string& rumpf,
                                                           const IterationState& zustand) const
{
    const std::string rest = rumpf.substr(1);
    if (istGanzzahl(rest)) {
        // "#0" is the index of the outermost repetition layer (state index 1).
        return zustandsIndexText(zustand, int64_t{toInt(rest)} + 1);
    }
    // Not a number, so the rest names a field, and its own last index is shown once the identifier
    // has been normalised.
    const RtInternalIdentifier normalisiert = datenKontext->normalisiere(operandIdentifier(rest, zustand));
    if (normalisiert.getIndizes().empty()) {
        return {};
    }
    const int32_t letzter = normalisiert.getLetzterIndex();
    return letzter == INDEX_UNBEKANNT ? "?" : zuText(letzter);
}

std::string MainValidatorController::ermittleSchluesselwert(const std::string& feldName,
                                                            const IterationState& zustand) const
{
    // A key held by the state wins; the data is searched only without one.
    if (!zustand.getSchluessel().empty()) {
        return zustand.getSchluessel();
    }
    const IMetaFeld* feld = metaDaten->getMetaFeld(feldName);
    if (feld == nullptr) {
        return {};
    }
    const auto& maxIndices = boost::any_cast<const std::vector<int32_t>&>(feld->getWert("MaxIndices"));
    // The copy starts at 1 because index 0 of the state is the sub-area number, not a repetition.
    // The length follows the layers of the key field, which may lie higher than the field of the
    // rule.
    std::vector<int32_t> indizes = teilvektor(zustand.getIndizes(), 1, maxIndices.size() + 1);
    if (!indizes.empty()) {
        indizes.back() = 1;  // the key field's own repetition
    }
    return datenKontext->getWert(RtInternalIdentifier(feldName, std::move(indizes), KEIN_USB_U));
}

std::string MainValidatorController::ersetzeIndexPlatzhalter(const std::string& rumpf, const IterationState& zustand,
                                                             const std::string& feldName) const
{
    const std::string schluessel = ermittleSchluesselwert(feldName, zustand);
    // Both forms below translate the key, so without one there is nothing to show.
    if (schluessel.empty()) {
        return {};
    }
    if (endsWith(rumpf, WERT_SUFFIX)) {
        const IMetaFeld* feld = metaDaten->getMetaFeld(feldName);
        if (feld == nullptr) {
            return {};
        }
        try {
            return feld->convert(schluessel, &modus->getDarstellungsParameter(), true,
                                 modus->getSteuernummerDefinitionen());
        } catch (const FormalUngueltigException&) {
            // A key that does not fit its format is dropped from the text; other exceptions still
            // leave the method.
            return {};
        }
    }
    const auto pfeil = rumpf.find(ZUORDNUNG);
    if (pfeil == std::string::npos) {
        return {};
    }
    // The cast also gives null when the field has no format at all, so both cases end in an empty
    // text. Otherwise the part after the arrow selects what the format's table returns for the
    // key.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(metaDaten->getFormatDefinition(feldName));
    return format == nullptr ? std::string() : format->getTabellenWert(schluessel, rumpf.substr(pfeil + ZUORDNUNG.size()));
}

std::string MainValidatorController::formatiereWert(const RtInternalIdentifier& identifier) const
{
    // The value is shown as it was entered. Only an empty one is replaced by the null value of its
    // format, so the message has something to show for an undeclared amount.
    const std::string& eingabe = datenKontext->getEingabewert(identifier);
    if (!eingabe.empty()) {
        return eingabe;
    }
    const IFormatDefinition* format = metaDaten->getFormatDefinition(identifier.getName());
    return format == nullptr ? std::string() : format->getNullwert(*metaDaten, modus->getDarstellungsParameter());
}

} // namespace sorvikrules_52_0
