#pragma once

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <memory>
#include <string>

// Conversion between the parser's UTF-16 strings and UTF-8 text.
namespace oska::util::xml {

namespace xc = XERCES_CPP_NAMESPACE;

using XmlTranscoderPtr = std::shared_ptr<xc::XMLTranscoder>;

// Owns one zero-terminated XMLCh string from the parser's memory manager.
class XmlChString {
public:
    explicit XmlChString(XMLCh* text = nullptr) : text_(text) {}
    ~XmlChString();
    XmlChString(XmlChString&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    XmlChString& operator=(XmlChString&& other) noexcept;
    XmlChString(const XmlChString&) = delete;
    XmlChString& operator=(const XmlChString&) = delete;

    const XMLCh* get() const { return text_; }

private:
    XMLCh* text_;
};

// What toUtf8 does when the parser's conversion fails.
enum class TranscodeFailureMode : int32_t {
    Replace = 0,   // units below 128 kept, every other one becomes '?'
    Throw = 1,     // std::runtime_error
    Empty = 2,     // the empty text
};

inline constexpr std::size_t kWholeText = ~std::size_t {0};

std::string toUtf8(const XMLCh* text, const XmlTranscoderPtr& converter, TranscodeFailureMode mode);
std::string toUtf8(const XMLCh* text, std::size_t length, const XmlTranscoderPtr& converter,
                   TranscodeFailureMode mode);

XmlChString toXmlCh(const char* bytes, std::size_t length, const XmlTranscoderPtr& converter);
XmlChString toXmlCh(const std::string& text, const XmlTranscoderPtr& converter);
XmlChString toXmlCh(const char* text, const XmlTranscoderPtr& converter);

enum class ConverterKind : int32_t {
    Utf8 = 0,
    EmptyName = 1,
};

// Empty when the transcoding service cannot supply one.
XmlTranscoderPtr makeUtf8Converter(ConverterKind kind = ConverterKind::Utf8);
// A converter for any encoding name, or empty.
XmlTranscoderPtr makeConverter(const std::string& encodingName, std::size_t blockSize);

} // namespace oska::util::xml
