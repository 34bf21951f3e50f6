#pragma once
// Answers the proposed values of open-enumeration fields as an XML document.

#include <map>
#include <string>
#include <vector>

#include "comp/oskayuq2/services/BasePluginService.h"
#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace oska::yuq2 {

class SelectListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    SelectListService(const sorvikrules_52_0::IYUValidator& validator, plugin2::iface::IHostContext* context);

    // An empty identifier asks for every field; the document is appended to `out`.
    [[nodiscard]] int32_t getSelectList(const std::string& fieldId, std::string* out) override;

    // The container's own fields, then those of its sub-containers, depth first.
    static void collectFelderListe(const sorvikrules_52_0::IMetaContainer& container,
                                   std::vector<const sorvikrules_52_0::IMetaFeld*>& felder);
    static std::string getFeldtyp(const sorvikrules_52_0::IMetaFeld& feld);

private:
    using Auswahl = std::map<std::string, std::vector<std::string>>;
    static void schreibeDokument(const Auswahl& auswahl, std::string* out);

    const sorvikrules_52_0::IMetaDatenartVZApp& meta_;
};

const std::string& auswahlListenNamespace();

} // namespace oska::yuq2
