/*
 * Answers office names from a table filled at construction or set directly, and passes tax numbers
 * and file references through; 0 means a result was written.
 */
#include "host/standin/StandInRequest.h"

namespace oska::host {

StandInKonverter::StandInKonverter(const std::map<std::string, std::string>& namen)
{
    for (const auto& [nummer, name] : namen)
        finanzamtsnamen[nummer] = {name, std::string()};
}

int32_t StandInKonverter::convertSteuernummer(const std::string& wert, std::string& ergebnis) const
{
    ergebnis = wert;
    return 0;
}

int32_t StandInKonverter::convertToBescheidEWAz(const std::string& wert, std::string& ergebnis) const
{
    ergebnis = wert;
    return 0;
}

int32_t StandInKonverter::getFinanzamtsname(const std::string& nummer, std::string& zeile1, std::string& zeile2,
                                            std::string&, std::string&, std::string&, bool) const
{
    const auto it = finanzamtsnamen.find(nummer);
    // An unknown number leaves the output lines untouched. For a known one only the first two are
    // written, so the caller must not expect lines three to five to be cleared.
    if (it == finanzamtsnamen.end())
        return 1;
    zeile1 = it->second.first;
    zeile2 = it->second.second;
    return 0;
}

} // namespace oska::host
