/*
 * Maps the name of a predefined field type to the shared checker that handles it. The table stores
 * access functions instead of objects, so building it creates no checker; the one asked for is
 * fetched when its entry is called. A new field type needs a row here, otherwise its name is
 * rejected.
 */
#include "rules-runtime/fieldtypes/FeldtypNamen.h"

#include "rules-runtime/fieldtypes/BankVerifier.h"
#include "rules-runtime/fieldtypes/BundesfinanzamtsnummerVerifier.h"
#include "rules-runtime/fieldtypes/DatumVerifier.h"
#include "rules-runtime/fieldtypes/EMailVerifier.h"
#include "rules-runtime/fieldtypes/EWAzVerifier.h"
#include "rules-runtime/fieldtypes/IdNrVerifier.h"
#include "rules-runtime/fieldtypes/SteuernummerVerifier.h"
#include "rules-runtime/fieldtypes/StrafAzVerifier.h"
#include "rules-runtime/fieldtypes/UStIdVerifier.h"
#include "rules-runtime/fieldtypes/WIdNrVerifier.h"

#include <map>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Gives every checker the same function type. The getInstanz functions return references to
// different classes, so their addresses could not share one map.
template <typename Verifier>
const IFeldtypVordefiniert& instanz() {
    return Verifier::getInstanz();
}

} // namespace

// The name must match a key exactly, including case; an unknown one throws std::runtime_error. The
// table is built on the first call and kept. The caller gets a reference to a shared instance and
// must not delete it.
const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName) {
    using Zugriff = const IFeldtypVordefiniert& (*)();
    static const std::map<std::string, Zugriff> verifier = {
        {FeldtypNamen::IDNr, &instanz<IdNrVerifier>},
        {FeldtypNamen::Steuernummer, &instanz<SteuernummerVerifier>},
        {FeldtypNamen::Bundesfinanzamtsnummer, &instanz<BundesfinanzamtsnummerVerifier>},
        {FeldtypNamen::Laenderkuerzel, &instanz<LaenderkuerzelVerifier>},
        {FeldtypNamen::UStIdNr, &instanz<UStIdNrVerifier>},
        {FeldtypNamen::Bundessteuernummer, &instanz<BundessteuernummerVerifier>},
        {FeldtypNamen::EMail, &instanz<EMailVerifier>},
        {FeldtypNamen::IBAN, &instanz<IBANVerifier>},
        {FeldtypNamen::BIC, &instanz<BICVerifier>},
        {FeldtypNamen::DATUM_MMJJ, &instanz<DatumMMJJVerifier>},
        {FeldtypNamen::DATUM_TTMMJJ, &instanz<DatumTTMMJJVerifier>},
        {FeldtypNamen::deutscheUStIdNr, &instanz<DeutscheUStIdNrVerifier>},
        {FeldtypNamen::EinheitswertAktenzeichen, &instanz<EWAzVerifier>},
        {FeldtypNamen::WirtschaftsIdentifikationsnummer, &instanz<WIdNrVerifier>},
        {FeldtypNamen::StrafAktenzeichen, &instanz<StrafAzVerifier>},
        {FeldtypNamen::WirtschaftsIdentifikationsnummerU, &instanz<WIdNrUVerifier>},
        {FeldtypNamen::IBANinternational, &instanz<IBANinternationalVerifier>},
    };
    const auto it = verifier.find(typName);
    if (it == verifier.end()) {
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    }
    // Calls the stored function, which leads to the getInstanz of the matching class.
    return it->second();
}

} // namespace sorvikrules_52_0
