#include "rules-runtime/meta/xml/UniversalStringTranscoder.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <stdexcept>
#include <vector>

namespace sorvikrules_52_0 {

namespace xc = xercesc;

namespace {
constexpr XMLSize_t BLOCKGROESSE = 4096;
const XMLCh UTF8_NAME[] = {u'U', u'T', u'F', u'-', u'8', 0};
} // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
    if (xc::XMLPlatformUtils::fgTransService == nullptr) {
        throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
    try {
        xc::XMLTransService::Codes code = xc::XMLTransService::Ok;
        m_transcoder = xc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(UTF8_NAME, code, BLOCKGROESSE,
                                                                                 xc::XMLPlatformUtils::fgMemoryManager);
        if (code != xc::XMLTransService::Ok || m_transcoder == nullptr) {
            delete m_transcoder;
            throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
        }
    } catch (const xc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
}

UniversalStringTranscoder::~UniversalStringTranscoder() { delete m_transcoder; }

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
    return text == nullptr ? std::string() : toUtf8(text, xc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text, XMLSize_t laenge) const {
    std::string ergebnis;
    if (text == nullptr || laenge == 0) {
        return ergebnis;
    }
    // Plain ASCII, the usual case for names and values, is its own UTF-8.
    XMLSize_t ascii = 0;
    while (ascii < laenge && text[ascii] < 0x80) {
        ++ascii;
    }
    if (ascii == laenge) {
        ergebnis.resize(laenge);
        for (XMLSize_t i = 0; i < laenge; ++i) {
            ergebnis[i] = static_cast<char>(text[i]);
        }
        return ergebnis;
    }
    std::vector<XMLByte> puffer(laenge * 4 + 1);
    XMLSize_t verarbeitet = 0;
    while (verarbeitet < laenge) {
        XMLSize_t gelesen = 0;
        const XMLSize_t geschrieben =
            m_transcoder->transcodeTo(text + verarbeitet, laenge - verarbeitet, puffer.data(), puffer.size() - 1,
                                      gelesen, xc::XMLTranscoder::UnRep_Throw);
        if (gelesen == 0) {
            break;
        }
        ergebnis.append(reinterpret_cast<const char*>(puffer.data()), geschrieben);
        verarbeitet += gelesen;
    }
    return ergebnis;
}

std::u16string UniversalStringTranscoder::toUtf16(const std::string& text) const {
    std::u16string ergebnis;
    if (text.empty()) {
        return ergebnis;
    }
    std::vector<XMLCh> puffer(text.size() + 1);
    std::vector<unsigned char> groessen(text.size() + 1);
    XMLSize_t verarbeitet = 0;
    while (verarbeitet < text.size()) {
        XMLSize_t gelesen = 0;
        const XMLSize_t geschrieben = m_transcoder->transcodeFrom(
            reinterpret_cast<const XMLByte*>(text.data()) + verarbeitet, text.size() - verarbeitet, puffer.data(),
            puffer.size() - 1, gelesen, groessen.data());
        if (gelesen == 0) {
            break;
        }
        ergebnis.append(reinterpret_cast<const char16_t*>(puffer.data()), geschrieben);
        verarbeitet += gelesen;
    }
    return ergebnis;
}

} // namespace sorvikrules_52_0
