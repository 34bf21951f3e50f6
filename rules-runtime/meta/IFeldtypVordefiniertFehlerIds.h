#pragma once

// Sub-error ids of the predefined field types, shared between the formal-error
// table and the verifiers that report them (0 = valid).

#include <cstdint>

namespace sorvikrules_52_0 {

class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // An error key that uses no sub-error ids files its one text under -1.
    static constexpr int32_t ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

    static constexpr int32_t BIC_AUFBAU = 101;
    static constexpr int32_t BIC_LAENDERCODE = 102;
    static constexpr int32_t BUFANR_AUFBAU = 201;
    static constexpr int32_t BUFANR_UNBEKANNT = 202;
    static constexpr int32_t IBAN_AUFBAU = 601;
    static constexpr int32_t IBAN_LAENDERCODE = 602;
    static constexpr int32_t IBAN_LAENDERFORMAT = 603;
    static constexpr int32_t IBAN_PRUEFZIFFER = 604;
    static constexpr int32_t IDNR_TESTNUMMER = 705;
    static constexpr int32_t USTIDNR_AUFBAU = 901;
    static constexpr int32_t USTIDNR_DE_LAENGE = 902;
    static constexpr int32_t USTIDNR_ZU_KURZ = 903;
    static constexpr int32_t USTIDNR_ZU_LANG = 904;
    static constexpr int32_t USTIDNR_UNGUELTIG = 905;
    static constexpr int32_t DE_USTIDNR_LAENGE = 1101;
    static constexpr int32_t DE_USTIDNR_ERSTE_ZIFFER = 1102;
    static constexpr int32_t DE_USTIDNR_UNGUELTIG = 1103;
    static constexpr int32_t WIDNR_AUFBAU = 1701;
    static constexpr int32_t WIDNR_UNGUELTIG = 1702;
    static constexpr int32_t STRAFAKTENZEICHEN_1 = 1801;
    static constexpr int32_t STRAFAKTENZEICHEN_2 = 1802;
    static constexpr int32_t WIDNR_U_AUFBAU = 1901;
    static constexpr int32_t WIDNR_U_UNGUELTIG = 1902;
    static constexpr int32_t IBAN_INT_AUFBAU = 2001;
    static constexpr int32_t IBAN_INT_LAENDERFORMAT = 2002;
    static constexpr int32_t IBAN_INT_PRUEFZIFFER = 2003;
};

} // namespace sorvikrules_52_0
