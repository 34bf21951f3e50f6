#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

class IDaten;
class IIdentifier;
class ILogger;

// The runtime's view of logging over the host-side ILogger. Rule-level lines
// and durations are built only when tracing is on, so a run without tracing
// builds no rule texts and reads no clock.
class ValidationLogger {
public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;

    // The logger must not be null.
    explicit ValidationLogger(ILogger* logger);
    virtual ~ValidationLogger() = default;

    virtual void logRegelNichtAusgewertet(const std::string& regel, const std::string& grund);
    virtual void logRegelFeuert(const std::string& regel, const IIdentifier& feld, const IDaten& daten);
    virtual void logRegelWirdGeprueft(const std::string& regel);

    virtual void info(const std::string& text);
    virtual void trace(const std::string& text);
    virtual void debug(const std::string& text);
    virtual void error(const std::string& text);
    virtual void fatal(const std::string& text);
    virtual void warn(const std::string& text);

    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;

    // The monotonic clock when tracing is on, else the zero time point.
    virtual Zeitpunkt getStartzeit() const;
    // Trace line: text + ": " + elapsed microseconds + " microsec".
    virtual void logDauer(const std::string& text, Zeitpunkt start);
    // As logDauer with "(" + nummer + ")" after the text unless nummer is 1.
    virtual void logRegelDauer(const std::string& text, int32_t nummer, Zeitpunkt start);

    ILogger* getLogger() const { return logger; }

private:
    void schreibeDauer(const std::string& text, Zeitpunkt start);

    ILogger* logger;
};

} // namespace sorvikrules_52_0
