/*
 * Stores the code and text for the exception; constructors given only a message fall back to
 * kDefaultCode.
 */
#include "util/OskaException.h"

#include <utility>

namespace oska::exception {

namespace {
// A std::string must not be built from a null pointer, so a null message becomes an empty text and
// what() still returns a valid string.
std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }
} // namespace

OskaException::OskaException(std::string message) : code_(kDefaultCode), message_(std::move(message)) {}
OskaException::OskaException(const char* message) : code_(kDefaultCode), message_(orEmpty(message)) {}
OskaException::OskaException(int32_t code, std::string message) : code_(code), message_(std::move(message)) {}
OskaException::OskaException(int32_t code, const char* message) : code_(code), message_(orEmpty(message)) {}
OskaException::~OskaException() = default;

const char* OskaException::what() const noexcept { return message_.c_str(); }

} // namespace oska::exception
