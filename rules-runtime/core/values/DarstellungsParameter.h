#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace sorvikrules_52_0 {

// A caller's presentation settings as text pairs; an absent key reads as "null".
class DarstellungsParameter {
public:
    using Schluesselpaar = std::pair<std::string, std::string>;

    DarstellungsParameter() = default;

    // Throws std::runtime_error for an empty key; replaces an existing entry.
    void setWert(const std::string& schluessel, const std::string& zweiterSchluessel, const std::string& wert);
    void set(const std::string& schluessel, const std::string& wert) { setWert(schluessel, std::string(), wert); }

    const std::string& getWert(const std::string& schluessel, const std::string& zweiterSchluessel) const;
    const std::string& getWert(const std::string& schluessel) const;
    const std::string& getWert(const Schluesselpaar& paar) const;

    bool enthaelt(const Schluesselpaar& paar) const { return werte.count(paar) != 0; }

    int32_t getNummer() const { return nummer; }
    bool istLeer() const { return werte.empty(); }

private:
    int32_t nummer = 0;
    std::map<Schluesselpaar, std::string> werte;
};

} // namespace sorvikrules_52_0
