#pragma once

// A field-type pattern describes the whole value, so it is compiled anchored at both ends
// (and in UTF mode): "[0-9]{4}" must not pass "12345".

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace sorvikrules_52_0 {

class Pattern {
public:
    // Compiles the text; std::runtime_error "Pattern <text> nicht valide" when
    // PCRE2 rejects it.
    explicit Pattern(const std::string& muster, uint32_t zusatzOptionen = 0);
    Pattern(const Pattern& other);
    Pattern(Pattern&& other) noexcept;
    Pattern& operator=(Pattern other) noexcept;
    ~Pattern();

    const pcre2_code* code() const { return m_code; }

    // Runs the pattern over one subject text. The text is copied, so a temporary
    // (a value built in the call) cannot dangle; the pattern must outlive the matcher.
    class Matcher {
    public:
        Matcher(const Pattern& pattern, std::string text);
        Matcher(Pattern&& pattern, std::string text) = delete;
        Matcher(const Matcher&) = delete;
        Matcher& operator=(const Matcher&) = delete;
        ~Matcher();

        // One match from the current offset; false on no match or any error.
        bool find();
        // True only when the whole subject matches.
        bool matches();
        // Text of capture group i of the last match; empty for a group that did
        // not take part or an index not below groupCount().
        std::string group(uint32_t i) const;
        // Number of capture groups plus one.
        uint32_t groupCount() const;

    private:
        const std::string m_text;
        const Pattern& m_pattern;
        pcre2_match_data* m_matchData;
        uint64_t m_offset = 0;
        bool m_treffer = false; // a match has filled the match data
    };

private:
    pcre2_code* m_code = nullptr;
};

// Process-wide cache of compiled patterns; entries live until process exit.
class PatternCache {
public:
    static PatternCache& instance();
    // The compiled form of the text; compiles and keeps it on first use. An
    // invalid text throws each time and is never cached.
    const Pattern& get(const std::string& muster);

    // Shorthand for instance().get(muster).
    static const Pattern& holen(const std::string& muster) { return instance().get(muster); }

private:
    PatternCache() = default;
    std::mutex m_mutex;
    std::unordered_map<std::string, Pattern> m_patterns;
};

// Convenience: true when the whole value matches the (cached) pattern text.
bool passtGanz(const Pattern& pattern, const std::string& wert);

} // namespace sorvikrules_52_0
