#pragma once
// The form's validator; the plug-in frame holds one for the whole process, and the exports
// below may make more. Building the rule set and the metadata is costly, so it happens on
// first use (and again after a failed attempt), not in the constructor.

#include <memory>
#include <string>

#include "rules-q41-2021/frame/RetryingOnce.h"
#include "rules-runtime/core/interfaces/IYUValidator.h"

namespace sorvikrules_52_0 {
class IMetaDataValidierung;
}

namespace oska_q41_2021 {

class Meta_oska_q41_2021;
class R_oska_q41_2021;

class YUValidator_oska_q41_2021 : public sorvikrules_52_0::IYUValidator {
public:
    YUValidator_oska_q41_2021();
    YUValidator_oska_q41_2021(const YUValidator_oska_q41_2021&) = delete;
    YUValidator_oska_q41_2021& operator=(const YUValidator_oska_q41_2021&) = delete;
    ~YUValidator_oska_q41_2021() override;

    // Findings go to the result receiver; a failure is logged at error level and rethrown.
    void checkAll(sorvikrules_52_0::IDaten* daten, const sorvikrules_52_0::ApplikationsBedingungen& bedingungen,
                  sorvikrules_52_0::IErgebnis* ergebnis, const sorvikrules_52_0::ValidierungsModus& modus,
                  sorvikrules_52_0::ILogger* logger) const override;
    // The process-wide form metadata; never delete it.
    const sorvikrules_52_0::IMetaDatenartVZApp* getMeta() const override;
    // The form's property lookup; needs no set-up.
    boost::any getProperty(const std::string& schluessel) const override;

    // The rule set, once the set-up has run (null before).
    const R_oska_q41_2021* getRegelmenge() const { return regelmenge.get(); }

private:
    friend const YUValidator_oska_q41_2021* ErzeugeYUValidator_oska_q41_2021();
    friend void ReleaseYUValidator_oska_q41_2021(const YUValidator_oska_q41_2021* validator);

    // Runs at most once to its end; a set-up that throws is run again by the next call.
    void initValidatorOnce() const;

    mutable RetryingOnce einrichtung;
    mutable Meta_oska_q41_2021* meta = nullptr;                          // not owned
    mutable const sorvikrules_52_0::IMetaDataValidierung* validierung = nullptr;  // not owned, inside meta
    mutable std::unique_ptr<R_oska_q41_2021> regelmenge;                 // owned
    bool vomExport = false;  // made by ErzeugeYUValidator_oska_q41_2021, so the release export may delete it
};

// A new validator that is not set up yet; release it with ReleaseYUValidator_oska_q41_2021.
const YUValidator_oska_q41_2021* ErzeugeYUValidator_oska_q41_2021();
// Deletes a validator made by ErzeugeYUValidator_oska_q41_2021. Null and any other validator (such as
// the plug-in's process-wide one) are left alone.
void ReleaseYUValidator_oska_q41_2021(const YUValidator_oska_q41_2021* validator);

}  // namespace oska_q41_2021
