/*
 * Gives rules their view of the payload. An operand and the iteration state are resolved to an
 * internal identifier, and the data context then supplies its value as text, number or date.
 * getWert and getWertstatus ask istVerfuegbar first, so a rule can tell an unavailable operand
 * from an available one without a value. Counts and index numbers are wrapped as
 * YUQRationalNumber, and rule timing is passed on to the logger.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/iteration/OperandAufloesung.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"
#include "rules-runtime/core/iteration/Verfuegbarkeit.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/values/YUQDate.h"
#include "rules-runtime/core/values/YUQRationalNumber.h"
#include "rules-runtime/core/values/YUQString.h"

namespace sorvikrules_52_0 {

// The references are kept as pointers, so the objects behind them must outlive the controller.
RuntimeController::RuntimeController(IErgebnis& ergebnis_, DatenKontext& datenKontext_, ValidationLogger& logger_,
                                     const ValidierungsModus& modus_, const IMetaDataValidierung& metaDaten_)
    : metaDaten(&metaDaten_), ergebnis(&ergebnis_), logger(&logger_), modus(&modus_), datenKontext(&datenKontext_),
      pruefzeitpunkt(modus_.getPruefzeitpunkt())
{
}

RuntimeController::~RuntimeController() = default;

RtInternalIdentifier RuntimeController::getInternenIdentifier(const IterationState& zustand,
                                                              const OperandSpec& operand) const
{
    // The namespace qualifier is needed: an unqualified call would find this member function and
    // hide the free one.
    return sorvikrules_52_0::getInternenIdentifier(operand, zustand);
}

bool RuntimeController::istVerfuegbar(const RtInternalIdentifier& identifier, bool strikt) const
{
    // H-model data types know no erroneous containers.
    const bool effektivStrikt = strikt && !metaDaten->istHModell();
    return sorvikrules_52_0::istVerfuegbar(identifier, *datenKontext, effektivStrikt);
}

// The value is looked at after availability, so LEER means available but without a value.
Wertstatus RuntimeController::getWertstatus(const RtInternalIdentifier& identifier, bool strikt) const
{
    if (!istVerfuegbar(identifier, strikt)) {
        return Wertstatus::NICHT_VERFUEGBAR;
    }
    return datenKontext->istWertVorhanden(identifier) ? Wertstatus::WERT : Wertstatus::LEER;
}

YUQString RuntimeController::getWert(const RtInternalIdentifier& identifier) const
{
    if (!istVerfuegbar(identifier, false)) {
        return YUQString::NICHT_VERFUEGBAR;
    }
    std::string text = datenKontext->getWert(identifier);
    // Empty text becomes the constant LEER, so callers can tell it from NICHT_VERFUEGBAR returned
    // above.
    return text.empty() ? YUQString::LEER : YUQString(std::move(text), false, false);
}

YUQRationalNumber RuntimeController::getZahl(const RtInternalIdentifier& identifier) const
{
    // getWert's special values go into the number as they are; the format is chosen by the
    // identifier's name.
    return YUQRationalNumber(getWert(identifier), metaDaten->getFormatDefinition(identifier.getName()));
}

// Unavailable and empty both come back as an empty string here; getWertstatus keeps them apart.
std::string RuntimeController::getRohwert(const RtInternalIdentifier& identifier) const
{
    return istVerfuegbar(identifier, false) ? datenKontext->getWert(identifier) : std::string();
}

// Skips the availability test that getZahl makes through getWert, so NICHT_VERFUEGBAR is not
// produced here.
YUQRationalNumber RuntimeController::getZahlRoh(const RtInternalIdentifier& identifier) const
{
    std::string text = datenKontext->getWert(identifier);
    const YUQString wert = text.empty() ? YUQString::LEER : YUQString(std::move(text), false, false);
    return YUQRationalNumber(wert, metaDaten->getFormatDefinition(identifier.getName()));
}

YUQString RuntimeController::getString(const IterationState& zustand, const OperandSpec& operand) const
{
    return getWert(getInternenIdentifier(zustand, operand));
}

YUQString RuntimeController::getString(const OperandSpec& operand, const IterationState& zustand) const
{
    return getString(zustand, operand);
}

YUQRationalNumber RuntimeController::getZahl(const IterationState& zustand, const OperandSpec& operand) const
{
    return getZahl(getInternenIdentifier(zustand, operand));
}

YUQDate RuntimeController::getDatum(const IterationState& zustand, const OperandSpec& operand) const
{
    return getDatum(getInternenIdentifier(zustand, operand));
}

YUQRationalNumber RuntimeController::getIndexWert(const IterationState& zustand, const OperandSpec& operand) const
{
    const RtInternalIdentifier identifier = getInternenIdentifier(zustand, operand);
    // An available but empty operand also counts as not available here, and the emptiness test
    // protects front(). With a value present, indices {3, 2} give 3.
    if (getWertstatus(identifier, false) != Wertstatus::WERT || identifier.getIndizes().empty()) {
        return YUQRationalNumber::NICHT_VERFUEGBAR;
    }
    return YUQRationalNumber(identifier.getIndizes().front(), false, false, false, false);
}

YUQRationalNumber RuntimeController::getLetzterIndex(const IterationState& zustand, const OperandSpec& operand) const
{
    const RtInternalIdentifier normalisiert = datenKontext->normalisiere(getInternenIdentifier(zustand, operand));
    // Unlike getIndexWert this needs no value, just a known last index after normalisation; the
    // empty case is tested before that index is read.
    if (normalisiert.getIndizes().empty() || normalisiert.getLetzterIndex() == INDEX_UNBEKANNT) {
        return YUQRationalNumber::NICHT_VERFUEGBAR;
    }
    return YUQRationalNumber(normalisiert.getLetzterIndex(), false, false, false, false);
}

int32_t RuntimeController::getAnzahl(int32_t position) const
{
    // A negative position yields 1 and must be caught before the cast, which would turn -1 into a
    // huge std::size_t.
    return position < 0 ? 1 : datenKontext->getAnzahl(static_cast<std::size_t>(position));
}

int32_t RuntimeController::getAnzahlDimension0() const { return datenKontext->getAnzahlDimension(0); }

int32_t RuntimeController::getMaxZeilen() const { return datenKontext->getMaxZeilen(); }

YUQRationalNumber RuntimeController::getAnzahlInstanzen(const std::vector<std::string>& containerNamen,
                                                        int32_t usb) const
{
    // An empty list gives 0, and a name listed twice is counted twice.
    int32_t anzahl = 0;
    for (const auto& name : containerNamen) {
        anzahl += datenKontext->getAnzahlInstanzen(name, usb);
    }
    return YUQRationalNumber(anzahl, false, true, false, false);
}

YUQRationalNumber RuntimeController::getAnzahlInstanzen(const std::string& containerName, int32_t usb) const
{
    // The vector is built explicitly to reach the other overload; passing the string on would call
    // this method again without end.
    return getAnzahlInstanzen(std::vector<std::string>{containerName}, usb);
}

YUQRationalNumber RuntimeController::getAnzahlSubbereiche() const
{
    return YUQRationalNumber(datenKontext->getAnzahlUsb(), false, true, false, false);
}

ValidationLogger::Zeitpunkt RuntimeController::logRegelStart() const { return logger->getStartzeit(); }

void RuntimeController::logRegelEnde(const std::string& schluessel, int32_t gruppenIndex,
                                     ValidationLogger::Zeitpunkt start) const
{
    // start must be the time obtained from logRegelStart before the rule ran.
    logger->logRegelDauer(schluessel, gruppenIndex, start);
}

} // namespace sorvikrules_52_0
