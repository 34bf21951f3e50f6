#pragma once

// The 17 predefined field types by name, and the verifier each name stands for.

#include <string>

namespace sorvikrules_52_0 {

class IFeldtypVordefiniert;

struct FeldtypNamen {
    inline static const std::string IDNr{"IDNr"};
    inline static const std::string Steuernummer{"Steuernummer"};
    inline static const std::string Bundesfinanzamtsnummer{"Bundesfinanzamtsnummer"};
    inline static const std::string Laenderkuerzel{"Laenderkuerzel"};
    inline static const std::string UStIdNr{"UStIdNr"};
    inline static const std::string Bundessteuernummer{"Bundessteuernummer"};
    inline static const std::string EMail{"EMail"};
    inline static const std::string IBAN{"IBAN"};
    inline static const std::string BIC{"BIC"};
    inline static const std::string DATUM_MMJJ{"DATUM_MMJJ"};
    inline static const std::string DATUM_TTMMJJ{"DATUM_TTMMJJ"};
    inline static const std::string deutscheUStIdNr{"deutscheUStIdNr"};
    inline static const std::string EinheitswertAktenzeichen{"EinheitswertAktenzeichen"};
    inline static const std::string WirtschaftsIdentifikationsnummer{"WirtschaftsIdentifikationsnummer"};
    inline static const std::string StrafAktenzeichen{"StrafAktenzeichen"};
    inline static const std::string WirtschaftsIdentifikationsnummerU{"WirtschaftsIdentifikationsnummerU"};
    inline static const std::string IBANinternational{"IBANinternational"};
};

// The verifier of a type name (exact, case-sensitive); any other name throws
// std::runtime_error "Ungueltiger Vordefinierter Typ".
const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName);

} // namespace sorvikrules_52_0
