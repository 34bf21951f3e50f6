#pragma once
// Runs the form validator over a small payload and collects the findings of chosen rules.

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-q41-2021/frame/test/FrameTestSupport.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021::test {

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

    // The findings of the given rule numbers.
    std::vector<Finding> von(Payload& payload, const std::set<std::string>& nummern) const {
        std::vector<Finding> out;
        for (Finding& f : alle(payload))
            if (nummern.count(f.regelNummer) != 0) out.push_back(std::move(f));
        return out;
    }

    // Whether the rule reported anything.
    bool meldet(Payload& payload, const std::string& nummer) const { return !von(payload, {nummer}).empty(); }
};

}  // namespace oska_q41_2021::test
