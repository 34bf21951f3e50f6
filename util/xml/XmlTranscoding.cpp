/*
 * Converts between the parser's XMLCh strings and byte strings through Xerces transcoders.
 * makeConverter creates the transcoder, or returns an empty pointer that both directions accept:
 * toUtf8 treats it as a failure and answers by the caller's mode, toXmlCh gives an empty string.
 * XmlChString owns the buffers that toXmlCh allocates and returns them to the same memory manager.
 * That manager and the transcoding service are globals of Xerces, so the platform has to be
 * initialised before any conversion.
 */
#include "util/xml/XmlTranscoding.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace oska::util::xml {

XmlChString::~XmlChString() {
    if (text_ == nullptr) return;
    // An exception leaving a destructor would end the program, so one from the release is
    // swallowed.
    try {
        xc::XMLString::release(&text_, xc::XMLPlatformUtils::fgMemoryManager);
    } catch (...) {
    }
}

XmlChString& XmlChString::operator=(XmlChString&& other) noexcept {
    if (this != &other) {
        // The temporary takes over the present buffer and frees it when the block ends. Clearing
        // the other pointer leaves the moved buffer with one owner.
        XmlChString old(text_);
        text_ = other.text_;
        other.text_ = nullptr;
    }
    return *this;
}

namespace {

std::string replaceNonAscii(const XMLCh* text, std::size_t length) {
    std::string out;
    out.reserve(length);
    // Works on code units: U+00FC becomes one '?', a character stored as a surrogate pair becomes
    // two.
    for (std::size_t i = 0; i < length; ++i) out += text[i] < 128 ? static_cast<char>(text[i]) : '?';
    return out;
}

std::string transcode(const XMLCh* text, std::size_t length, xc::XMLTranscoder* converter) {
    xc::TranscodeToStr converted(text, length, converter, xc::XMLPlatformUtils::fgMemoryManager);
    const auto* bytes = reinterpret_cast<const char*>(converted.str());
    // Bounded by the converted length, the scan needs no terminator; a zero inside the result ends
    // the string there. The copy is made while converted still owns the bytes.
    return bytes ? std::string(bytes, strnlen(bytes, converted.length())) : std::string();
}

} // namespace

std::string toUtf8(const XMLCh* text, const XmlTranscoderPtr& converter, TranscodeFailureMode mode) {
    return toUtf8(text, kWholeText, converter, mode);
}

std::string toUtf8(const XMLCh* text, std::size_t length, const XmlTranscoderPtr& converter,
                   TranscodeFailureMode mode) {
    if (text == nullptr || length == 0) return std::string();
    if (length == kWholeText) length = xc::XMLString::stringLen(text);
    if (length == 0) return std::string();
    // Used only once length holds the real count, as Replace goes through the text again. Each
    // mode answers here, for a missing converter as well as for a failed conversion.
    auto fail = [&](const std::string& message, int code) {
        switch (mode) {
        case TranscodeFailureMode::Replace: return replaceNonAscii(text, length);
        case TranscodeFailureMode::Throw:
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" + message +
                                     "\" Fehlercode: " + std::to_string(code));
        case TranscodeFailureMode::Empty: break;
        }
        return std::string();
    };
    if (!converter) return fail("Kein Transcoder", 0);
    try {
        return transcode(text, length, converter.get());
    } catch (const xc::OutOfMemoryException&) {
        return std::string();
    } catch (const xc::XMLException& e) {
        return fail(toUtf8(e.getMessage(), converter, TranscodeFailureMode::Empty), e.getCode());
    }
}

XmlChString toXmlCh(const char* bytes, std::size_t length, const XmlTranscoderPtr& converter) {
    xc::MemoryManager* memory = xc::XMLPlatformUtils::fgMemoryManager;
    auto* buffer = static_cast<XMLCh*>(memory->allocate((length + 1) * sizeof(XMLCh)));
    // Owned from here on, so the buffer is freed even if the vector or the transcoder throws.
    XmlChString result(buffer);
    std::size_t written = 0;
    if (converter && bytes != nullptr && length > 0) {
        std::vector<unsigned char> charSizes(length + 1);
        XMLSize_t eaten = 0;
        written = converter->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length, buffer, length + 1,
                                           eaten, charSizes.data());
    }
    // The transcoder may fill all length + 1 units, so the minimum keeps the terminator inside the
    // buffer. Where nothing was converted it goes to index 0 and the result is an empty string.
    buffer[std::min(written, length)] = 0;
    return result;
}

XmlChString toXmlCh(const std::string& text, const XmlTranscoderPtr& converter) {
    return toXmlCh(text.data(), text.size(), converter);
}

XmlChString toXmlCh(const char* text, const XmlTranscoderPtr& converter) {
    // A null text is given length 0 and yields an empty string, not a null one.
    return toXmlCh(text, text ? std::strlen(text) : 0, converter);
}

// Needs the transcoding service to be present, as it is used without a test; lineEndBytes checks
// it beforehand. An encoding the service cannot provide is signalled by the code.
XmlTranscoderPtr makeConverter(const std::string& encodingName, std::size_t blockSize) {
    try {
        xc::XMLTransService::Codes code = xc::XMLTransService::Ok;
        xc::XMLTranscoder* made = xc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName.c_str(), code, blockSize, xc::XMLPlatformUtils::fgMemoryManager);
        if (code != xc::XMLTransService::Ok) {
            // Deleting is harmless if no transcoder was made, since delete accepts null.
            delete made;
            return XmlTranscoderPtr();
        }
        return XmlTranscoderPtr(made);
    } catch (const xc::OutOfMemoryException&) {
        return XmlTranscoderPtr();
    }
}

XmlTranscoderPtr makeUtf8Converter(ConverterKind kind) {
    return makeConverter(kind == ConverterKind::Utf8 ? "UTF-8" : "", 4096);
}

} // namespace oska::util::xml
