#pragma once
// A calendar date in local time.
#include <compare>
#include <cstdint>
#include <string>

namespace oska::util {

class SimpleDate {
public:
    // Today's local date.
    SimpleDate();
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
    virtual ~SimpleDate() = default;

    std::int32_t getYear() const { return year; }
    std::int32_t getMonth() const { return month; }
    std::int32_t getDay() const { return day; }
    void setYear(std::int32_t value) { year = value; }
    void setMonth(std::int32_t value) { month = value; }
    void setDay(std::int32_t value) { day = value; }

    std::int64_t dayNumber() const;
    // boost::numeric::positive_overflow or negative_overflow when the
    // milliseconds do not fit into 64 bits (years beyond about 292 million).
    std::int64_t toMillis() const;
    void setFromMillis(std::int64_t millis);
    void setFromDayNumber(std::int64_t number);
    std::int32_t dayOfYear() const;

    void addDays(std::int64_t days);
    void subtractDays(std::int64_t days);
    // Calendar amounts: years and months first (the day kept, or cut to the
    // month's last day), then days.
    void addDate(std::int32_t years, std::int32_t months, std::int32_t days);
    void subtractDate(std::int32_t years, std::int32_t months, std::int32_t days);

    // With another date: its fields as amounts; with an integer: days.
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(std::int32_t days) const;
    SimpleDate operator-(std::int32_t days) const;
    SimpleDate& operator+=(std::int32_t days);
    SimpleDate& operator-=(std::int32_t days);

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    auto operator<=>(const SimpleDate& other) const { return dayNumber() <=> other.dayNumber(); }

    // "dd.mm.yyyy"; throws boost::bad_lexical_cast on a non-numeric part.
    void parse(const std::string& text);
    void setToday();
    // Replaces %C %d %D %e %F %m %y %Y.
    std::string format(const std::string& pattern) const;
    std::string toString() const;  // "%F"

private:
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

} // namespace oska::util
