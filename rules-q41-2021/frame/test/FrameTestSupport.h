/*
 * Lets a test feed field values into a run and afterwards read what the run logged, reported and
 * called. Payload and runSettings supply the input; the logger, the result receiver and the hook
 * append what reaches them to public vectors in the order of arrival. The hook registers itself
 * when it is built and clears the registration when it is destroyed, so it must live for as long
 * as the run. Nothing here takes a lock, so the recorders expect calls from one thread at a time.
 */
#pragma once
// Test doubles of the frame's tests: a logger and a result receiver that record what they get, a
// rule-call recorder, and a payload builder.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "rules-q41-2021/frame/RuleCallHook.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/IIdentifier.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace oska_q41_2021::test {

// One recorded call; the level is the lower-case name of the logger method.
struct LogLine {
    std::string level;
    std::string text;
};

// Keeps each line whatever the level queries answer. Those queries steer a caller that asks before
// it logs: debug and info answer false, yet a direct call to debug() is still recorded.
class RecordingLogger : public sorvikrules_52_0::ILogger {
public:
    explicit RecordingLogger(bool trace = false, bool error = true) : traceOn(trace), errorOn(error) {}
    void debug(const std::string& t) override { lines.push_back({"debug", t}); }
    void info(const std::string& t) override { lines.push_back({"info", t}); }
    void trace(const std::string& t) override { lines.push_back({"trace", t}); }
    void warn(const std::string& t) override { lines.push_back({"warn", t}); }
    void error(const std::string& t) override { lines.push_back({"error", t}); }
    void fatal(const std::string& t) override { lines.push_back({"fatal", t}); }
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return traceOn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return errorOn; }
    bool isFatalEnabled() const override { return true; }

    // Compares the level exactly, so "Error" finds nothing, and returns the texts in the order
    // they were logged.
    std::vector<std::string> linesAt(const std::string& level) const {
        std::vector<std::string> out;
        for (const LogLine& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }

    // Public and not const, so a test may switch the answer between two runs on the same logger.
    bool traceOn;
    bool errorOn;
    std::vector<LogLine> lines;
};

// One reported result, copied into plain values so that it can be read after the identifier is
// gone.
struct Finding {
    std::string kind;  // "Fehler", "Hinweis", "Info"
    std::string regel;
    std::string regelNummer;
    std::string feld;
    std::vector<int32_t> indizes;
    std::string text;

    // The rule's name ("Zaru_600010"): the last element of its path. Partner-key findings are
    // formal errors, whose path is "formalePruefung".
    std::string regelName() const { return regel.substr(regel.rfind('/') + 1); }
};

// Stores the three kinds of result in one list, which keeps their relative order.
class RecordingErgebnis : public sorvikrules_52_0::IErgebnis {
public:
    void addInfo(const std::string& r, const std::string& n, const sorvikrules_52_0::IIdentifier& i,
                 const std::string& t) override {
        add("Info", r, n, i, t);
    }
    void addHinweis(const std::string& r, const std::string& n, const sorvikrules_52_0::IIdentifier& i,
                    const std::string& t) override {
        add("Hinweis", r, n, i, t);
    }
    void addFehler(const std::string& r, const std::string& n, const sorvikrules_52_0::IIdentifier& i,
                   const std::string& t) override {
        add("Fehler", r, n, i, t);
        // Errors alone raise the counter; hints and infos leave getAnzahlFehler unchanged.
        ++fehler;
    }
    uint32_t getAnzahlFehler() const override { return fehler; }

    // The formal errors (rule path "formalePruefung") reported on a field.
    std::vector<std::string> formalErrorKeys(const std::string& feld) const {
        // Returns the rule numbers and not the texts, with repeats kept, so a test can also see
        // that an error came twice.
        std::vector<std::string> keys;
        for (const Finding& f : findings)
            if (f.regel == "formalePruefung" && f.feld == feld) keys.push_back(f.regelNummer);
        return keys;
    }

    std::vector<Finding> findings;

private:
    void add(const char* kind, const std::string& r, const std::string& n, const sorvikrules_52_0::IIdentifier& i,
             const std::string& t) {
        findings.push_back({kind, r, n, i.getName(), i.getIndizes(), t});
    }
    uint32_t fehler = 0;
};

// A rule call reduced to its name and leading index; a call with indices {3, 1} is kept as 3.
struct RuleCall {
    std::string name;
    int32_t index;  // first element of the index vector
};

// Records every rule call; `action` may act in the body's place (for example throw).
class RecordingHook : public IRuleCallHook {
public:
    // The object hands out its own address, which is why copying is deleted.
    RecordingHook() { setRuleCallHook(this); }
    // Clears the hook instead of restoring an earlier one, so two recorders must not overlap: the
    // end of the inner one would also switch off the outer one.
    ~RecordingHook() override { setRuleCallHook(nullptr); }
    RecordingHook(const RecordingHook&) = delete;
    RecordingHook& operator=(const RecordingHook&) = delete;

    void vorRegel(std::string_view name, sorvikrules_52_0::MainValidatorController& controller,
                  const IndexVector& indizes) override {
        // Recorded before the action runs, so a call whose action throws still appears in the
        // list. An empty index vector is kept as -1. The name is copied, since a string_view does
        // not own its text.
        calls.push_back({std::string(name), indizes.empty() ? -1 : indizes.front()});
        if (action) action(name, controller, indizes);
    }

    // Empty by default, and then the hook just records.
    std::function<void(std::string_view, sorvikrules_52_0::MainValidatorController&, const IndexVector&)> action;
    std::vector<RuleCall> calls;
};

// A payload of field values; indices as the payload gives them, no sub-area number.
class Payload {
public:
    // Returns the object itself so that calls can be chained. The value is passed as text in the
    // form's notation, for example "100,00" with a comma.
    Payload& add(const std::string& feld, std::vector<int32_t> indizes, const std::string& wert) {
        daten.addWert(sorvikrules_52_0::RtExternalIdentifier(feld, std::move(indizes), sorvikrules_52_0::KEIN_USB_U),
                      wert);
        return *this;
    }
    sorvikrules_52_0::DatenImpl daten;
};

// A full validation with the given rule kind. The fixed date, 1 March 2022, keeps results from
// depending on the day the test runs.
inline sorvikrules_52_0::ValidierungsModus runSettings(int32_t regelart) {
    return sorvikrules_52_0::ValidierungsModus(nullptr, {}, sorvikrules_52_0::ValidierungsModus::VOLLSTAENDIG,
                                               regelart, boost::posix_time::ptime(boost::gregorian::date(2022, 3, 1)));
}

// A payload with one value in each of the eight sections and the partner instances 1 and 3 of the
// three per-partner sections.
inline Payload allSectionsWithPartners1And3() {
    // The index vector has one element per path element: E6300001 at /SE/Bet/E6300001 takes three,
    // Beteiligter_2 at /SE/Beteiligter takes two.
    Payload p;
    p.add("E6000016", {1, 1, 1}, "Muster GmbH")
        .add("E6007071", {1, 1, 1, 1}, "100,00")
        .add("E6013901", {1, 1, 1}, "10,00")
        .add("E6700401", {1, 1, 1}, "1")
        .add("Zeitraum", {1, 1}, "2021");
    // The gap at 2 is deliberate test data: instance numbers cannot be mistaken for positions, as
    // the second partner present has number 3.
    for (int32_t partner : {1, 3}) {
        const std::string key = std::to_string(partner);
        // The key's value repeats the leading index, "3" under {3, 1}, so the key and the instance
        // agree.
        p.add("Beteiligter_2", {partner, 1}, key).add("E6300001", {partner, 1, 1}, "Partner " + key);
        p.add("Beteiligter_0", {partner, 1}, key).add("E6500001", {partner, 1, 1}, "Partner " + key);
        p.add("Beteiligter_1", {partner, 1}, key).add("E6600001", {partner, 1, 1}, "Partner " + key);
    }
    return p;
}

}  // namespace oska_q41_2021::test
