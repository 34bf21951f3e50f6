/*
 * Lets a numeric code travel with the text from the throw to the handler, while a handler that
 * knows only std::exception still reads the text through what().
 */
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "util/ErrorCodes.h"

namespace oska::exception {

// The utility library's error: a numeric code beside the message text.
class OskaException : public std::exception {
public:
    static constexpr int32_t kDefaultCode = util::kErrorCodeRuntime;

    explicit OskaException(std::string message);
    explicit OskaException(const char* message);
    OskaException(int32_t code, std::string message);
    OskaException(int32_t code, const char* message);
    OskaException(const OskaException&) = default;
    OskaException& operator=(const OskaException&) = default;
    ~OskaException() override;

    // The pointer leads into message_, so it is valid only while this exception object lives and
    // is not assigned to.
    const char* what() const noexcept override;
    int32_t getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    int32_t code_;
    std::string message_;
};

} // namespace oska::exception
