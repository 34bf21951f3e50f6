#pragma once
// Whether a payload block may carry KUVO data, and whether that data is well formed.

#include <string>

#include "comp/oskayuq2/steps/ProcessingSteps.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"

namespace oska::yuq2 {

class CheckKuvoDaten : public INutzdatenProcessingStep {
public:
    // `erlaubteTestmerker`: test markers separated by "|"; consulted only with `testmerkerPruefen`.
    CheckKuvoDaten(const sorvikrules_52_0::IMetaDatenartVZApp& meta, bool kuvoErlaubt, bool testmerkerPruefen,
                   std::string erlaubteTestmerker);

    [[nodiscard]] int32_t process(plugin2::iface::IProcessingParameters& parameter, YUQDaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultSink& sink) override;

    // False for an empty text; true for an empty list; else whether one "|" piece equals the text.
    static bool istInListe(const std::string& text, const std::string& liste);
    // 32 characters "rc" + day 001..366 + 26 more, all from the KUVO alphabet, the last a check character.
    static bool pruefeKuvoIdFormat(const std::string& kuvoId);
    // A version-4 UUID in text form; on false `grund` names the first failing test.
    static bool pruefeUuidFormat(const std::string& text, std::string& grund);

private:
    // 0 when every per-field ReferenzId is acceptable, else the code after logging why.
    [[nodiscard]] int32_t pruefeReferenzIds(const YUQDaten& block) const;

    const sorvikrules_52_0::IMetaDatenartVZApp& meta_;
    bool kuvoErlaubt_;
    bool testmerkerPruefen_;
    std::string erlaubteTestmerker_;
};

} // namespace oska::yuq2
