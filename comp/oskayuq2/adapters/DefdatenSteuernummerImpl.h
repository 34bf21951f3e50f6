/*
 * Adapts the host's tax-number definitions to the interfaces the rules runtime expects. Two holder
 * classes implement the runtime's result interfaces over public fields; the adapter fills them
 * from host objects and hands out their addresses. The result members are mutable because the
 * queries are const, so even a const call writes to the adapter, and threads sharing one instance
 * would need a lock around the query and the use of its result.
 */
#pragma once
// The runtime's view of the host's tax-number definitions.

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/HostObjects.h"
#include "rules-runtime/core/interfaces/IDefdatenSteuernummer.h"
#include "rules-runtime/core/interfaces/IFormatierung.h"
#include "rules-runtime/core/interfaces/IPruefziffernverfahrenDefinition.h"

namespace oska::yuq2 {

// Holds a copy of one formatting definition, independent of the host object it came from. The text
// getters return references to the fields, so a reference kept by the caller shows the new text
// once the adapter refills the holder.
class FormatierungImpl : public sorvikrules_52_0::IFormatierung {
public:
    uint32_t getStellenBezirk() const override { return stellenBezirk; }
    uint32_t getStellenFinanzamt() const override { return stellenFinanzamt; }
    uint32_t getZahl3() const override { return zahl3; }
    uint32_t getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer; }
    const std::string& getTextVorFinanzamt() const override { return textVorFinanzamt; }
    const std::string& getTextNachFinanzamt() const override { return textNachFinanzamt; }
    const std::string& getTextNachBezirk() const override { return textNachBezirk; }
    const std::string& getTextVorPruefziffer() const override { return textVorPruefziffer; }

    // The zero defaults matter: the adapter assigns a fresh object before each fill, and these
    // values remain when the host supplies no formatting.
    uint32_t stellenBezirk = 0, stellenFinanzamt = 0, zahl3 = 0, stellenUnterscheidungsnummer = 0;
    std::string textVorFinanzamt, textNachFinanzamt, textNachBezirk, textVorPruefziffer;
};

// Works like the formatting holder; in the default state the name and both lists are empty, which
// is what the runtime sees when the host knows no procedure.
class PruefziffernverfahrenDefinitionImpl : public sorvikrules_52_0::IPruefziffernverfahrenDefinition {
public:
    const std::string& getBezeichnung() const override { return bezeichnung; }
    const std::vector<uint32_t>& getFaktoren() const override { return faktoren; }
    const std::vector<uint32_t>& getSummanden() const override { return summanden; }

    std::string bezeichnung;
    std::vector<uint32_t> faktoren, summanden;
};

// Lives for one validation call; the objects it hands out stay valid until the
// next call of the same operation.
class DefdatenSteuernummerImpl : public sorvikrules_52_0::IDefdatenSteuernummer {
public:
    // Keeps only a reference to the host definitions, so they must outlive the adapter.
    explicit DefdatenSteuernummerImpl(const plugin2::iface::ISteuernummerDefinitionen& host) : host_(host) {}

    // The result points into this adapter: the caller must not delete it or use it after the
    // adapter is gone.
    const sorvikrules_52_0::IFormatierung* getFormatierung(uint32_t landPrefix) const override;
    bool istFinanzamtsnummerBekannt(int32_t finanzamtsnummer) const override;
    const sorvikrules_52_0::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(
        uint32_t landPrefix, uint32_t finanzamtsnummer, int32_t bezirksnummer) const override;
    std::string getBundesland(int32_t landNummer) const override;
    const sorvikrules_52_0::NegativmusterListe* getNegativmuster(uint32_t landPrefix) const override;
    bool istBundeslandGueltig(const std::string& kuerzel) const override;
    bool istFinanzamtGueltig(int32_t finanzamtsnummer, int32_t zweiteNummer) const override;

private:
    const plugin2::iface::ISteuernummerDefinitionen& host_;
    mutable sorvikrules_52_0::NegativmusterListe negativmuster_;
    mutable FormatierungImpl formatierung_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
};

} // namespace oska::yuq2
