#pragma once
// Runs the form validator over a small payload and collects the findings of chosen rules.

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-q41-2021/frame/lists/RuleBodyCatalogue.h"
#include "rules-q41-2021/frame/test/FrameTestSupport.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021::test {

// The name of the rule with that number ("Zaru_600010" for 600010), for tests that count rule
// numbers on from a family's first; throws std::logic_error for a number no rule has.
inline std::string regelName(int32_t nummer) {
    const std::string endung = "_" + std::to_string(nummer);
    for (const RuleBodyInfo& b : ruleBodyCatalogue()) {
        const std::string_view name(b.name);
        if (name.size() > endung.size() && name.substr(name.size() - endung.size()) == endung)
            return std::string(name);
    }
    throw std::logic_error("no rule numbered " + std::to_string(nummer));
}

// The number a finding of the rule `name` reports: the digits after the last "_".
inline std::string regelNummer(const std::string& name) { return name.substr(name.rfind('_') + 1); }

struct Lauf {
    int32_t regelart = sorvikrules_52_0::ValidierungsModus::FEHLER;
    boost::gregorian::date pruefdatum{2022, 3, 1};

    // Every finding of the run, in the order the rules inserted them.
    std::vector<Finding> alle(Payload& payload) const {
        static const YUValidator_oska_q41_2021 validator;
        RecordingErgebnis ergebnis;
        RecordingLogger logger;
        const sorvikrules_52_0::ValidierungsModus modus(nullptr, {}, sorvikrules_52_0::ValidierungsModus::VOLLSTAENDIG,
                                                        regelart, boost::posix_time::ptime(pruefdatum));
        validator.checkAll(&payload.daten, {}, &ergebnis, modus, &logger);
        return ergebnis.findings;
    }

    // The findings of the given rules, by name ("Zaru_600010").
    std::vector<Finding> von(Payload& payload, const std::set<std::string>& namen) const {
        std::vector<Finding> out;
        for (Finding& f : alle(payload))
            if (namen.count(f.regelName()) != 0) out.push_back(std::move(f));
        return out;
    }

    // Whether the rule of that name reported anything.
    bool meldet(Payload& payload, const std::string& name) const { return !von(payload, {name}).empty(); }
};

}  // namespace oska_q41_2021::test
