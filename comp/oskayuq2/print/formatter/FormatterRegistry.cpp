/*
 * Maps the field-format names to formatter objects and hands out the one that fits. The table is
 * filled once in the constructor and not changed afterwards. The formatters have no data members
 * of their own, so one object can serve every field and several names can share it.
 */
#include "comp/oskayuq2/print/formatter/Formatter.h"

#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::print2::businesslogic::formatter {

// standard_ is created before the table because entries refer to it. The predefined types share
// one VordefiniertFormatter, which tells them apart by the field's own type and not by the name
// used here. A new format needs an entry, or it falls back to String.
FormatterRegistry::FormatterRegistry() : standard_(new StringFormatter())
{
    const BaseIntrusivePtr<Formatter> vordefiniert(new VordefiniertFormatter());
    const std::pair<const char*, BaseIntrusivePtr<Formatter>> eintraege[] = {
        {"String", standard_},
        {"Zahl", new ZahlFormatter()},
        {"Datum", new DatumFormatter()},
        {"DatumBereich", new DatumBereichFormatter()},
        {"GeldBetragMitCent", new GeldMitCentFormatter()},
        {"GeldBetragOhneCent", new GeldOhneCentFormatter()},
        {"Ja", new JaFormatter()},
        {"JaNein", new JaNeinFormatter()},
        {"EMail", vordefiniert},
        {"IDNr", vordefiniert},
        {"EinheitswertAktenzeichen", vordefiniert},
        {"IBAN", vordefiniert},
        {"BIC", vordefiniert},
        {"Steuernummer", vordefiniert},
        {"Bundesfinanzamtsnummer", vordefiniert},
        {"Länderkürzel", vordefiniert},
        {"Laenderkuerzel", vordefiniert},
        {"UStIdNr", vordefiniert},
        {"DATUM_MMJJ", vordefiniert},
        {"DATUM_TTMMJJ", vordefiniert},
        {"Enumeration", new EnumerationFormatter()},
        {"NichtAbgeschlosseneEnumeration", standard_},
        {"Bundessteuernummer", standard_},
        {"WirtschaftsIdentifikationsnummer", standard_},
    };
    for (const auto& [name, formatter] : eintraege)
        formatter_.emplace(name, formatter);
}

const Formatter& FormatterRegistry::getFormatter(const std::string& feldformat) const
{
    // The match is exact, including case: "zahl" would not find "Zahl" and would end in the
    // fallback.
    const auto it = formatter_.find(feldformat);
    if (it != formatter_.end())
        return *it->second;
    yuq2::logText(4, "Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
    return *standard_;
}

// The local static is built by the first call, and the language makes that safe with concurrent
// callers. References from getFormatter stay valid as long as this registry lives.
const FormatterRegistry& formatterRegistry()
{
    static const FormatterRegistry registry;
    return registry;
}

} // namespace oska::print2::businesslogic::formatter
