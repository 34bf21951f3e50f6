/*
 * Pairs an output call for each severity with a query for the same level, so that a caller can ask
 * first and skip building a text that would not be written.
 */
#pragma once

#include <string>

namespace sorvikrules_52_0 {

// Logging sink handed to a validation run; implemented on the host side.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    // The queries are const and the output calls are not: through a const logger code can ask but
    // not write.
    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

} // namespace sorvikrules_52_0
