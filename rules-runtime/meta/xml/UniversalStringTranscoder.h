#pragma once

// Conversion between the parser's UTF-16 text and UTF-8.

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <memory>
#include <string>

namespace sorvikrules_52_0 {

class UniversalStringTranscoder {
public:
    // std::runtime_error "Could not create UTF-8-std::string transcoder." when the
    // platform's transcoding service fails, "Could not create transcoder: Out of
    // memory" when Xerces runs out of memory.
    UniversalStringTranscoder();
    UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
    UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;
    ~UniversalStringTranscoder();

    // Zero-terminated UTF-16 to UTF-8; a null text gives "".
    std::string toUtf8(const XMLCh* text) const;
    // A UTF-16 chunk of the given length to UTF-8.
    std::string toUtf8(const XMLCh* text, XMLSize_t laenge) const;
    // Appends the UTF-8 form to `ziel`, with no text in between; a null text appends nothing.
    void appendUtf8(std::string& ziel, const XMLCh* text) const;
    void appendUtf8(std::string& ziel, const XMLCh* text, XMLSize_t laenge) const;
    // UTF-8 to UTF-16.
    std::u16string toUtf16(const std::string& text) const;

private:
    xercesc::XMLTranscoder* m_transcoder = nullptr;
};

} // namespace sorvikrules_52_0
