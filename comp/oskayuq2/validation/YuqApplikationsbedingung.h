#pragma once
// Base of the plug-in's application conditions: the run context that the
// validation step hands every condition before the validator runs.

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "rules-runtime/core/interfaces/IApplikationsBed.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"

namespace oska::yuq2 {

class YuqApplikationsbedingung : public sorvikrules_52_0::IApplikationsBed {
public:
    void setKontext(plugin2::iface::IProcessingParameters* parameter, YUQDaten* block,
                    const ProcessingContext* context, sorvikrules_52_0::IErgebnis* ergebnis)
    {
        parameter_ = parameter;
        block_ = block;
        context_ = context;
        ergebnis_ = ergebnis;
    }
    plugin2::iface::IProcessingParameters* getParameter() const { return parameter_; }
    YUQDaten* getBlock() const { return block_; }
    const ProcessingContext* getContext() const { return context_; }
    sorvikrules_52_0::IErgebnis* getErgebnis() const { return ergebnis_; }

private:
    plugin2::iface::IProcessingParameters* parameter_ = nullptr;
    YUQDaten* block_ = nullptr;
    const ProcessingContext* context_ = nullptr;
    sorvikrules_52_0::IErgebnis* ergebnis_ = nullptr;
};

// "Bescheid_gewuenscht": whether the taxpayer wants a notice.
class CheckBescheidE : public YuqApplikationsbedingung {
public:
    bool pruefe(const sorvikrules_52_0::IDaten*, const sorvikrules_52_0::IIdentifier&,
                std::set<const sorvikrules_52_0::IIdentifier*>&, const std::set<const sorvikrules_52_0::IIdentifier*>&,
                sorvikrules_52_0::ILogger*) const override;
};

// Host setting with the producer ids (decimal, separated by commas) for whom the
// release-date checks may be switched off. Without it no producer id matches.
inline constexpr const char* SETTING_FREIGABE_HERSTELLER = "freigabedatum.herstellercodes";

// "OSKA_DV_Freigabedatum_pruefen": whether the release-date checks apply.
class CheckFreigabedatumPruefen : public YuqApplikationsbedingung {
public:
    bool pruefe(const sorvikrules_52_0::IDaten*, const sorvikrules_52_0::IIdentifier&,
                std::set<const sorvikrules_52_0::IIdentifier*>&, const std::set<const sorvikrules_52_0::IIdentifier*>&,
                sorvikrules_52_0::ILogger*) const override;
    bool isFreigabeCodeGiven(const std::string& herstellerId) const;
};

} // namespace oska::yuq2
