#pragma once
// Status codes of the processing steps and how they combine.

#include <cstdint>

#include "util/ErrorCodes.h"

namespace oska::yuq2 {

namespace status {
inline constexpr int32_t OK = 0;
inline constexpr int32_t NUR_HINWEISE = 610001003;
inline constexpr int32_t FEHLER = 610001002;
inline constexpr int32_t LAUFZEITFEHLER = util::kErrorCodeRuntime;
inline constexpr int32_t AUSWAHLLISTE_LEER = 610001008;
inline constexpr int32_t INKONSISTENT = 610001017;
inline constexpr int32_t TESTDATUM_ECHTFALL = 610001019;
inline constexpr int32_t INTERN = 610001032;
inline constexpr int32_t EMPFAENGER_FINANZAMT = 610001038;
inline constexpr int32_t SCHLUESSEL_RUECKUEBERMITTLUNG = 610001048;
inline constexpr int32_t EMPFAENGER_LAND = 610001528;
inline constexpr int32_t TESTDATUM_UNGUELTIG = 610001861;
inline constexpr int32_t TICKET_MEHRFACH = 610001865;
inline constexpr int32_t EMPFAENGER_ART = 610001869;
inline constexpr int32_t XML_LESEFEHLER = 610301006;
inline constexpr int32_t KEIN_READER = 610301001;
inline constexpr int32_t EINGEFUEGTES_FELD = 610301106;
inline constexpr int32_t TICKET_ZEICHEN = 610301107;
inline constexpr int32_t MEHRERE_NUTZDATEN = 610301109;
inline constexpr int32_t MEHRERE_BLOECKE = 610301110;
inline constexpr int32_t ZU_VIELE_BLOECKE = 610301115;
inline constexpr int32_t ZUSATZ_INFOS = 610301200;
inline constexpr int32_t KEIN_DATENTEIL = 610301252;
inline constexpr int32_t PDF_DATEI = 610501004;
// A header Zusatz/Info text starts with the mapping-information marker (same number as a read error).
inline constexpr int32_t ZUSATZINFO_MARKER = XML_LESEFEHLER;
// KUVO data: not allowed, no KuvoId, KuvoId, VerifikationsId, ReferenzId, field excluded, ReferenzId twice.
inline constexpr int32_t KUVO_NICHT_ERLAUBT = 610301170;
inline constexpr int32_t KUVO_OHNE_KUVOID = 610301171;
inline constexpr int32_t KUVO_KUVOID = 610301172;
inline constexpr int32_t KUVO_VERIFIKATIONSID = 610301173;
inline constexpr int32_t KUVO_REFERENZID = 610301174;
inline constexpr int32_t KUVO_FELD_AUSGESCHLOSSEN = 610301175;
inline constexpr int32_t KUVO_REFERENZID_MEHRFACH = 610301176;
} // namespace status

// True for 0, hints only and plausibility errors: the run may go on.
constexpr bool isProcessingOk(int32_t code)
{
    return code == status::OK || code == status::FEHLER || code == status::NUR_HINWEISE;
}

// Worst of the two by 0 < hints < errors < any other code; of two failures the first stays.
[[nodiscard]] int32_t combineProcessingResult(int32_t current, int32_t next);

} // namespace oska::yuq2
