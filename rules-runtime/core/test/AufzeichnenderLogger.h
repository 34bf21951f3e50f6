/*
 * Collects log output in memory so that a test can compare it afterwards. Each log method appends
 * its level name and text to one list, which keeps the order of the calls across levels. The
 * switches only answer the enabled queries and filter nothing: a line is recorded even while its
 * level is off. A test can therefore see whether the calling code asked the switch before logging.
 */
#pragma once

#include "rules-runtime/core/interfaces/ILogger.h"

#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0::test {

// ILogger that records every line with its level; each level switch can be set.
class AufzeichnenderLogger : public ILogger {
public:
    struct Zeile {
        std::string ebene;
        std::string text;
        // Also lets a test compare zeilen as a whole with an expected sequence.
        bool operator==(const Zeile& o) const { return ebene == o.ebene && text == o.text; }
    };

    bool debugAn = false, infoAn = false, traceAn = false, warnAn = false, errorAn = false, fatalAn = false;
    std::vector<Zeile> zeilen;

    void alleAn() { debugAn = infoAn = traceAn = warnAn = errorAn = fatalAn = true; }

    void debug(const std::string& t) override { zeilen.push_back({"debug", t}); }
    void info(const std::string& t) override { zeilen.push_back({"info", t}); }
    void trace(const std::string& t) override { zeilen.push_back({"trace", t}); }
    void warn(const std::string& t) override { zeilen.push_back({"warn", t}); }
    void error(const std::string& t) override { zeilen.push_back({"error", t}); }
    void fatal(const std::string& t) override { zeilen.push_back({"fatal", t}); }

    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return warnAn; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return fatalAn; }

    // Needs the complete text to match, and ignores the level: a line logged as "info" or as
    // "warn" is found alike.
    bool enthaelt(const std::string& text) const
    {
        for (const auto& z : zeilen) {
            if (z.text == text) {
                return true;
            }
        }
        return false;
    }
};

} // namespace sorvikrules_52_0::test
