#pragma once
// The form's metadata: the runtime's data-type metadata built from the form's records,
// with the payload reader and writer and the permitted characters. One instance per process.

#include <string>

#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/meta/MetaDatenartVZApp.h"

namespace sorvikrules_52_0 {
class IMetaDataValidierung;
}

namespace oska_q41_2021 {

class Meta_oska_q41_2021 : public sorvikrules_52_0::IMetaDatenartVZApp {
public:
    Meta_oska_q41_2021();
    Meta_oska_q41_2021(const Meta_oska_q41_2021&) = delete;
    Meta_oska_q41_2021& operator=(const Meta_oska_q41_2021&) = delete;
    ~Meta_oska_q41_2021() override;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const sorvikrules_52_0::MetaParameterListe& parameter) const override;

    // The validation view that the embedded metadata holds.
    sorvikrules_52_0::IMetaDataValidierung& getMetaDataValidierung();
    const sorvikrules_52_0::IMetaDataValidierung& getMetaDataValidierung() const;

    const sorvikrules_52_0::MetaDatenartVZApp& getDatenart() const { return datenart; }

private:
    sorvikrules_52_0::MetaDatenartVZApp datenart;
};

// The process-wide form metadata, built on the first call (thread-safe; a failed construction is
// retried by the next call). Never delete it.
Meta_oska_q41_2021* getMetaInstance();

}  // namespace oska_q41_2021
