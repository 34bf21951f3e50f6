#pragma once
// A time of day in local time with milliseconds.
#include <compare>
#include <cstdint>
#include <string>

namespace oska::util {

class SimpleTime {
public:
    // The current local time.
    SimpleTime();
    SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
    virtual ~SimpleTime() = default;

    std::int32_t getHour() const { return hour; }
    std::int32_t getMinute() const { return minute; }
    std::int32_t getSecond() const { return second; }
    std::int32_t getMillisecond() const { return millisecond; }
    void setHour(std::int32_t value) { hour = value; }
    void setMinute(std::int32_t value) { minute = value; }
    void setSecond(std::int32_t value) { second = value; }
    void setMillisecond(std::int32_t value) { millisecond = value; }

    std::uint32_t millisOfDay() const;
    std::int32_t secondsOfDay() const;
    void setMillisOfDay(std::int64_t millis);
    void setSecondsOfDay(std::int64_t seconds);

    // Change the time and return the whole days carried (negative when
    // subtracting goes back over midnight).
    std::int32_t add(std::int32_t hours, std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);
    std::int32_t subtract(std::int32_t hours, std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& other) const { return millisOfDay() == other.millisOfDay(); }
    auto operator<=>(const SimpleTime& other) const { return millisOfDay() <=> other.millisOfDay(); }

    // "hh:mm:ss"; throws boost::bad_lexical_cast on a missing or non-numeric part.
    void parse(const std::string& text);
    void setNow();
    // Replaces %H %I %M %p %r %R %S %T %X.
    std::string format(const std::string& pattern) const;
    std::string toString() const;  // "%T"

private:
    std::int32_t millisecond;
    std::int32_t second;
    std::int32_t minute;
    std::int32_t hour;
};

} // namespace oska::util
