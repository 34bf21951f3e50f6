#pragma once
// A local date and time of day.
#include <compare>
#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace oska::util {

struct TimeSpan {
    bool positive = true;  // the first operand is not earlier
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t milliseconds = 0;
};

class OskaDate : public SimpleDate, public SimpleTime {
public:
    // The current local date and time.
    OskaDate();
    OskaDate(const OskaDate&) = default;
    OskaDate& operator=(const OskaDate&) = default;
    // "dd.mm.yyyy hh:mm:ss"; without a time part midnight.
    explicit OskaDate(const std::string& text);
    ~OskaDate() override = default;

    std::int64_t toMillis() const;

    // Compared by day, then time of day: no milliseconds are counted, so far years compare too.
    bool operator==(const OskaDate& other) const { return (*this <=> other) == 0; }
    std::strong_ordering operator<=>(const OskaDate& other) const
    {
        if (auto byDay = dayNumber() <=> other.dayNumber(); byDay != 0)
            return byDay;
        return millisOfDay() <=> other.millisOfDay();
    }

    OskaDate operator+(std::int32_t days) const;
    OskaDate operator-(std::int32_t days) const;
    OskaDate& operator+=(std::int32_t days);
    OskaDate& operator-=(std::int32_t days);

    void add(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours, std::int32_t minutes,
             std::int32_t seconds, std::int32_t milliseconds);
    void subtract(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                  std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

    // Throws boost::numeric::positive_overflow / negative_overflow when the
    // day count does not fit into 32 bits.
    static TimeSpan difference(const OskaDate& a, const OskaDate& b);

    std::string toString() const;  // "hh:mm:ss dd.mm.yyyy"
    // "%c" is the toString form; then the time and the date placeholders.
    std::string format(const std::string& pattern) const;

    // Reads "YYYYMMDDhhmmss" (fields that are not there stay 0); false,
    // leaving `target` unchanged, only when the text ends before the first field.
    static bool parse(const std::string& text, OskaDate& target);
    void setNow();
};

} // namespace oska::util
