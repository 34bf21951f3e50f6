#pragma once

#include "rules-runtime/core/values/DarstellungsParameter.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>

namespace sorvikrules_52_0 {

class IDefdatenSteuernummer;

// The settings of one validation run. The host side fills them; the run copies them.
class ValidierungsModus {
public:
    // modus
    static constexpr int32_t NUR_FORMAL = 0;
    static constexpr int32_t ENDE_NACH_FORMALEN_FEHLERN = 1;
    static constexpr int32_t VOLLSTAENDIG = 2;
    // regelart
    static constexpr int32_t FEHLER = 0;
    static constexpr int32_t HINWEISE = 1;
    static constexpr int32_t KEINE = 2;
    static constexpr int32_t ALLE = 3;

    // No definitions, empty parameters, full run of all rules, no check time.
    ValidierungsModus() = default;
    ValidierungsModus(IDefdatenSteuernummer* steuernummerDefinitionen, DarstellungsParameter darstellungsParameter,
                      int32_t modus, int32_t regelart, boost::posix_time::ptime pruefzeitpunkt)
        : steuernummerDefinitionen(steuernummerDefinitionen),
          darstellungsParameter(std::move(darstellungsParameter)),
          modus(modus),
          regelart(regelart),
          pruefzeitpunkt(pruefzeitpunkt)
    {
    }
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    // The host's tax-number definitions; not owned, may be null.
    IDefdatenSteuernummer* getSteuernummerDefinitionen() const { return steuernummerDefinitionen; }
    void setSteuernummerDefinitionen(IDefdatenSteuernummer* definitionen) { steuernummerDefinitionen = definitionen; }

    const DarstellungsParameter& getDarstellungsParameter() const { return darstellungsParameter; }
    void setDarstellungsParameter(DarstellungsParameter parameter) { darstellungsParameter = std::move(parameter); }

    // 0 formal check only, 1 stop after counted formal errors, any other value full run.
    int32_t getModus() const { return modus; }
    void setModus(int32_t wert) { modus = wert; }

    // The rule kind: 0 error rules, 1 hint rules, 2 none, 3 all.
    int32_t getRegelart() const { return regelart; }
    void setRegelart(int32_t wert) { regelart = wert; }

    // The check time: German local time when the settings were made, or a test date.
    const boost::posix_time::ptime& getPruefzeitpunkt() const { return pruefzeitpunkt; }
    void setPruefzeitpunkt(const boost::posix_time::ptime& zeitpunkt) { pruefzeitpunkt = zeitpunkt; }

private:
    IDefdatenSteuernummer* steuernummerDefinitionen = nullptr;
    DarstellungsParameter darstellungsParameter;
    int32_t modus = VOLLSTAENDIG;
    int32_t regelart = ALLE;
    boost::posix_time::ptime pruefzeitpunkt;
};

} // namespace sorvikrules_52_0
