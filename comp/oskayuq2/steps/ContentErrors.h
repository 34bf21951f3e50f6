#pragma once
// Content errors of the header checks: numbers that go to the host result sink
// with the block's payload ticket; the host knows their texts.

#include <cstdint>

#include "comp/oskayuq2/payload/YUQDaten.h"
#include "host/iface/HostObjects.h"

namespace oska::yuq2 {

namespace inhaltsfehler {
inline constexpr int32_t STNR_PASST_NICHT_ZUM_EMPFAENGER = 10010;
inline constexpr int32_t RUECKUEBERMITTLUNG = 10150;
inline constexpr int32_t EMPFAENGER_FEHLT = 10422;
inline constexpr int32_t FELD_OHNE_AUTHENTIFIZIERUNG = 10441;
inline constexpr int32_t AUTHENTIFIZIERT_OHNE_FELD = 10442;
} // namespace inhaltsfehler

// Hands the error with the block's ticket to the sink and answers 610001002.
[[nodiscard]] int32_t meldeInhaltsfehler(plugin2::iface::IResultSink& sink, const YUQDaten& block,
                                         int32_t fehlernummer);

} // namespace oska::yuq2
