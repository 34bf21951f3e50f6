/*
 * Keeps one evaluated set of presentation settings: the raw text pairs, a shared
 * DatumsDarstellung, two conversion switches, the texts for true and false, and two decimal
 * separators. The inline getters hand out stored results without evaluating anything again. Every
 * method except assignment is const or static, so after construction an object changes only when
 * another one is assigned to it.
 */
#pragma once

#include "rules-runtime/core/values/DarstellungsParameter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace sorvikrules_52_0 {

// A forward declaration is enough here because a shared_ptr carries the deleter chosen when it was
// created, so including files need not know the full type.
class DatumsDarstellung;

// The evaluated presentation settings. Without parameters every conversion leaves values
// unchanged. Throws UngueltigeDarstellungsInformationException for a "DezimalTrenner"
// other than "." or ",".
class DarstellungsInformation {
public:
    DarstellungsInformation(char standardDezimaltrenner, const DarstellungsParameter& parameter, uint32_t bezugsjahr);
    // Declaring the copy operations suppresses the implicit moves, so std::move on an object still
    // copies the map and texts, while datum is shared.
    DarstellungsInformation(const DarstellungsInformation&) = default;
    DarstellungsInformation& operator=(const DarstellungsInformation&) = default;
    ~DarstellungsInformation();

    // The reference points either into the stored map or to the static "null" text, so don't keep
    // it beyond this object's lifetime or across an assignment to it.
    const std::string& getWert(const std::string& schluessel) const { return parameter.getWert(schluessel); }
    const DarstellungsParameter& getDarstellungsParameter() const { return parameter; }

    bool istKonvertiereSteuernummer() const { return konvertiereSteuernummer; }
    bool istKonvertiereEnumerationen() const { return konvertiereEnumerationen; }
    bool istDezimaltrennerAngegeben() const { return dezimaltrennerAngegeben; }
    char getDezimaltrenner() const { return dezimaltrenner; }
    char getStandardDezimaltrenner() const { return standardDezimaltrenner; }
    // Looks at the separator in effect, whether or not one was given in the parameters.
    bool istDezimaltrennerNichtPunkt() const { return dezimaltrenner != '.'; }
    const std::string& getWertWahr() const { return wertWahr; }
    const std::string& getWertFalsch() const { return wertFalsch; }

    // Date conversions; each answers its input unchanged when no parameters were given.
    std::string datumAusDarstellung(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string datumInDarstellung(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string datumBereichAusDarstellung(const std::string& wert, const std::string& muster,
                                           const std::string& bereichTrenner, uint32_t bereichsArt) const;
    std::string datumBereichInDarstellung(const std::string& wert, const std::string& muster,
                                          const std::string& bereichTrenner, uint32_t bereichsArt) const;
    std::string passeDatumMusterAn(const std::string& muster) const;

    std::string getDatumBereichTrenner(const std::string& standardTrenner) const;
    int32_t brauchtAbschliessendenPunkt(const std::string& muster) const;
    int32_t getMaxLaengeDatum(const std::string& muster) const;
    int32_t getMinLaengeDatum(const std::string& muster) const;
    int32_t getMaxLaengeDatumBereich(const std::string& muster, const std::string& bereichTrenner) const;
    int32_t getMinLaengeDatumBereich(const std::string& muster, const std::string& bereichTrenner) const;

    // A decimal separator for use inside a regular expression: 0 an escaped dot, 1 ",".
    static std::string dezimaltrennerAlsMuster(int32_t trennerCode);

private:
    // Handed out by const reference only, so callers cannot change the raw pairs behind the values
    // evaluated from them.
    DarstellungsParameter parameter;
    // Immutable once built, so copies share it.
    std::shared_ptr<const DatumsDarstellung> datum;
    bool konvertiereSteuernummer = false;
    bool konvertiereEnumerationen = false;
    bool dezimaltrennerAngegeben = false;
    std::string wertWahr;
    std::string wertFalsch;
    // Unlike the switches, the two separators have no default initialiser; a constructor that
    // leaves them out would make their getters read indeterminate values.
    char standardDezimaltrenner;
    char dezimaltrenner;
};

} // namespace sorvikrules_52_0
