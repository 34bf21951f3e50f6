#pragma once
// The fixed parts of the form's print template: drawing classes, components,
// fixation parameters, global constants, page outputs and layouts.

#include <string>
#include <utility>
#include <vector>

namespace oska::yuq2::templategen {

using Paare = std::vector<std::pair<std::string, std::string>>;

struct Alternative {
    std::string bedingung;
    Paare parameter;
    std::string vorlage;
};

struct BedingteVorlage {
    std::string id;
    std::vector<Alternative> alternativen;
};

const Paare& registrierklassen();          // klassenname -> elementname
const std::vector<std::string>& exportvariablen();
const Paare& fixierungsparameter();
const Paare& globaleVariablen();
const std::vector<std::string>& ausgaben(); // layouts printed on the pages
const std::vector<std::string>& vorlagen(); // plain layouts
const std::vector<BedingteVorlage>& bedingteVorlagen();

// The layouts of the running data.
inline const char* const VORLAGE_FELD = "feldformat";
inline const char* const VORLAGE_ZEILENFELD = "feldformat_zeile";

} // namespace oska::yuq2::templategen
