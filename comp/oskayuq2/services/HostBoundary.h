#pragma once
// The edge between the host and the plug-in: an exception that crossed an exported
// function or a service operation would end the host's process, so each of them
// runs its body through atHostBoundary, which turns any exception into the
// operation's failure answer and a level-4 log line.

#include <exception>
#include <utility>

namespace oska::yuq2 {

// Logs "Unerwartete Ausnahme in <operation>: <text>"; never throws.
void logBoundaryFailure(const char* operation, const char* text) noexcept;

// body() when it returns; `failure` when it throws anything at all.
template <class Result, class Body>
Result atHostBoundary(const char* operation, Result failure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        logBoundaryFailure(operation, e.what());
    } catch (...) {
        logBoundaryFailure(operation, "keine Standardausnahme");
    }
    return failure;
}

// For operations without a result.
template <class Body>
void atHostBoundary(const char* operation, Body&& body) noexcept
{
    atHostBoundary(operation, true, [&] {
        std::forward<Body>(body)();
        return true;
    });
}

} // namespace oska::yuq2
