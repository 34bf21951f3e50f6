#pragma once
// Rule bodies of the rule set that run a description of a rule table. Each body finds its
// description once (the first call) and hands it to the interpreter; it holds nothing else.
//
//   OSKA_TABLE_RULE_BODY(generalDataAndIncomeRules, Zaru_600010)
//
// defines R_oska_q41_2021::Zaru_600010 over the description "Zaru_600010" of that table.

#include "rules-q41-2021/engine/RuleEngine.h"
#include "rules-q41-2021/frame/R_oska_q41_2021.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/api/MainValidatorController.h"

namespace oska_q41_2021::engine {

// The metadata view through which a body reads the tax year: the rule set's form metadata, or the
// run's own view when the rule set was made without metadata (as in some tests).
inline const sorvikrules_52_0::IMetaDataValidierung& metaFuer(const R_oska_q41_2021& regelmenge,
                                                               const sorvikrules_52_0::MainValidatorController& c) {
    return regelmenge.getMeta() != nullptr ? regelmenge.getMeta()->getMetaDataValidierung() : c.getMetaDaten();
}

}  // namespace oska_q41_2021::engine

#define OSKA_TABLE_RULE_BODY(tabelle, name)                                                              \
    void R_oska_q41_2021::name(Controller& controller, const IndexVector& indizes) const {              \
        static const ::oska_q41_2021::engine::RegelBeschreibung& regel = tabelle().regel(#name);        \
        ::oska_q41_2021::engine::fuehreAus(regel, controller, indizes,                                   \
                                           ::oska_q41_2021::engine::metaFuer(*this, controller));       \
    }
