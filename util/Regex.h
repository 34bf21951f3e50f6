#pragma once
// A thin object layer over PCRE2 (8-bit code units). Patterns are not
// anchored; RegexIterator walks the successive matches in a subject.
#include <cstddef>
#include <cstdint>
#include <string>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace oska::util {

// One compiled pattern; immutable after construction, may be shared.
class Regex {
public:
    // Throws std::runtime_error "Pattern <pattern> nicht valide".
    Regex(const std::string& pattern, bool utf, std::uint32_t options = 0);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    pcre2_real_code_8* getCode() const { return code; }

private:
    pcre2_real_code_8* code = nullptr;
};

// Byte offsets into the subject.
struct MatchRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// Cursor over the matches of one Regex in one subject; both must outlive
// it and the subject must stay unchanged.
class RegexIterator {
public:
    RegexIterator(const Regex& regex, const std::string& subject);
    ~RegexIterator();
    RegexIterator(const RegexIterator&) = delete;
    RegexIterator& operator=(const RegexIterator&) = delete;

    bool first();
    bool next();

    // Group 0 is the whole match; unset or unknown groups give an empty text.
    std::string group(std::uint32_t n) const;
    std::uint32_t groupCount() const;
    MatchRange groupRange(std::uint32_t n) const;
    // Text between the previous match (or the start) and the current match.
    std::string prefix() const;
    // Text after the current match.
    std::string suffix() const;
    // Whether the first match found covers the whole subject.
    bool matchesWhole();

private:
    const std::string* subject;
    const Regex* regex;
    pcre2_real_match_data_8* matchData;
    std::size_t offset = 0;
    MatchRange prefixRange;
    MatchRange suffixRange;
};

// The Unicode version of the PCRE2 library in use, for example "14.0.0".
std::string getUnicodeVersion();

} // namespace oska::util
