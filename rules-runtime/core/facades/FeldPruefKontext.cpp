/*
 * Fills the context of one field check: the value is moved in and owned, whereas the pointers are
 * stored as given, so their targets must outlive the context and its copies.
 */
#include "rules-runtime/core/facades/FeldPruefKontext.h"

#include <utility>

namespace sorvikrules_52_0 {

FeldPruefKontext::FeldPruefKontext(std::string wert_, const IIdentifier* identifier_,
                                   IErgebnis* ergebnis_, bool fehlerUnterdrueckt_,
                                   const DarstellungsInformation* darstellung_,
                                   const IDefdatenSteuernummer* steuernummerDefinitionen_,
                                   ValidationLogger* logger_, const IDaten* daten_)
    : wert(std::move(wert_)), identifier(identifier_), ergebnis(ergebnis_),
      fehlerUnterdrueckt(fehlerUnterdrueckt_), darstellung(darstellung_),
      steuernummerDefinitionen(steuernummerDefinitionen_), logger(logger_), daten(daten_) {}

} // namespace sorvikrules_52_0
