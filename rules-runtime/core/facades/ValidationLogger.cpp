/*
 * Passes messages and level queries straight to the host's logger and adds rule lines and timings
 * that depend on the trace level. A timing takes two calls: getStartzeit before the work, then
 * logDauer or logRegelDauer with that start, and both ends ask the trace level for themselves. The
 * object holds nothing but the logger pointer.
 */
#include "rules-runtime/core/facades/ValidationLogger.h"

#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/ILogger.h"
#include "rules-runtime/core/support/VektorHelfer.h"

namespace sorvikrules_52_0 {

ValidationLogger::ValidationLogger(ILogger* l) : logger(l) {}

void ValidationLogger::logRegelNichtAusgewertet(const std::string& regel, const std::string& grund)
{
    // The line is written at info level but depends on the trace level, so enabling info alone
    // does not show it.
    if (logger->isTraceEnabled()) {
        logger->info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
    }
}

void ValidationLogger::logRegelFeuert(const std::string& regel, const IIdentifier& feld, const IDaten& daten)
{
    // The display text is fetched inside the condition, so a run without tracing does not ask the
    // data for it.
    if (logger->isTraceEnabled()) {
        logger->info("Regel '" + regel + "' feuert fuer '" + daten.getAnzeigetext(&feld) + "'");
    }
}

void ValidationLogger::logRegelWirdGeprueft(const std::string& regel)
{
    if (logger->isTraceEnabled()) {
        logger->trace("Regel '" + regel + "' wird geprueft.");
    }
}

void ValidationLogger::info(const std::string& text) { logger->info(text); }
void ValidationLogger::trace(const std::string& text) { logger->trace(text); }
void ValidationLogger::debug(const std::string& text) { logger->debug(text); }
void ValidationLogger::error(const std::string& text) { logger->error(text); }
void ValidationLogger::fatal(const std::string& text) { logger->fatal(text); }
void ValidationLogger::warn(const std::string& text) { logger->warn(text); }

bool ValidationLogger::isDebugEnabled() const { return logger->isDebugEnabled(); }
bool ValidationLogger::isTraceEnabled() const { return logger->isTraceEnabled(); }
bool ValidationLogger::isInfoEnabled() const { return logger->isInfoEnabled(); }
bool ValidationLogger::isWarnEnabled() const { return logger->isWarnEnabled(); }
bool ValidationLogger::isErrorEnabled() const { return logger->isErrorEnabled(); }
bool ValidationLogger::isFatalEnabled() const { return logger->isFatalEnabled(); }

ValidationLogger::Zeitpunkt ValidationLogger::getStartzeit() const
{
    // The zero time point is only a filler: a duration measured from it would count from the
    // clock's epoch, so tracing should not be switched on between start and end.
    return logger->isTraceEnabled() ? std::chrono::steady_clock::now() : Zeitpunkt{};
}

// Does not ask for the trace level itself; its callers do that first.
void ValidationLogger::schreibeDauer(const std::string& text, Zeitpunkt start)
{
    const auto nanos =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    // Integer division drops the rest, so 1999 ns are shown as 1. The 32-bit number holds just
    // under 36 minutes.
    const auto micros = static_cast<int32_t>(nanos / 1000);
    logger->trace(text + ": " + zuText(micros) + " microsec");
}

void ValidationLogger::logDauer(const std::string& text, Zeitpunkt start)
{
    if (logger->isTraceEnabled()) {
        schreibeDauer(text, start);
    }
}

void ValidationLogger::logRegelDauer(const std::string& text, int32_t nummer, Zeitpunkt start)
{
    if (logger->isTraceEnabled()) {
        // With text "Regel", number 1 is written as "Regel: ..." and number 3 as "Regel(3): ...".
        schreibeDauer(nummer == 1 ? text : text + "(" + zuText(nummer) + ")", start);
    }
}

} // namespace sorvikrules_52_0
