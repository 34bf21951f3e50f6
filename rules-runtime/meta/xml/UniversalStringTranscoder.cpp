/*
 * Converts text between UTF-16 and UTF-8 with one Xerces transcoder, which the constructor makes
 * and the destructor deletes, so Xerces must be initialised before an object is built and
 * terminated only after it is gone. Both toUtf8 forms and the zero-terminated append end in the
 * appendUtf8 that takes a length; it copies pure ASCII itself and sends other text through the
 * transcoder. toUtf16 goes the opposite way. Both directions loop, because one transcoder call may
 * consume only part of its input.
 */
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
            // One path serves both failures, since delete does nothing on a null pointer.
            delete m_transcoder;
            throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
        }
    } catch (const xc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
}

UniversalStringTranscoder::~UniversalStringTranscoder() { delete m_transcoder; }

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
    std::string ergebnis;
    appendUtf8(ergebnis, text);
    return ergebnis;
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text, XMLSize_t laenge) const {
    std::string ergebnis;
    appendUtf8(ergebnis, text, laenge);
    return ergebnis;
}

void UniversalStringTranscoder::appendUtf8(std::string& ziel, const XMLCh* text) const {
    if (text != nullptr) {
        appendUtf8(ziel, text, xc::XMLString::stringLen(text));
    }
}

void UniversalStringTranscoder::appendUtf8(std::string& ziel, const XMLCh* text, XMLSize_t laenge) const {
    if (text == nullptr || laenge == 0) {
        return;
    }
    // Plain ASCII, the usual case for names and values, is its own UTF-8.
    XMLSize_t ascii = 0;
    // A single unit of 0x80 or more sends the whole text, its ASCII start included, through the
    // transcoder.
    while (ascii < laenge && text[ascii] < 0x80) {
        ++ascii;
    }
    const std::size_t anfang = ziel.size();
    if (ascii == laenge) {
        ziel.resize(anfang + laenge);
        for (XMLSize_t i = 0; i < laenge; ++i) {
            ziel[anfang + i] = static_cast<char>(text[i]);
        }
        return;
    }
    // Written straight behind the text so far: at most four bytes per UTF-16 unit.
    ziel.resize(anfang + laenge * 4);
    std::size_t geschriebenGesamt = 0;
    XMLSize_t verarbeitet = 0;
    try {
        while (verarbeitet < laenge) {
            XMLSize_t gelesen = 0;
            auto* platz = reinterpret_cast<XMLByte*>(ziel.data() + anfang + geschriebenGesamt);
            geschriebenGesamt += m_transcoder->transcodeTo(text + verarbeitet, laenge - verarbeitet, platz,
                                                           laenge * 4 - geschriebenGesamt, gelesen,
                                                           xc::XMLTranscoder::UnRep_Throw);
            // A call that consumes nothing would repeat forever with the same arguments, so it
            // ends the loop.
            if (gelesen == 0) {
                break;
            }
            verarbeitet += gelesen;
        }
    } catch (...) {
        // Takes back the growth and any partial output, so the caller's string is as it was before
        // the call.
        ziel.resize(anfang);
        throw;
    }
    // Cuts off the unused reserve: for "aä" the string grew by 8 bytes, 3 were written (61 C3 A4),
    // and 5 go.
    ziel.resize(anfang + geschriebenGesamt);
}

std::u16string UniversalStringTranscoder::toUtf16(const std::string& text) const {
    std::u16string ergebnis;
    if (text.empty()) {
        return ergebnis;
    }
    // UTF-8 never yields more UTF-16 units than it has bytes: one to three bytes give one unit,
    // four bytes give two. The byte count is therefore room enough for any pass.
    std::vector<XMLCh> puffer(text.size() + 1);
    // transcodeFrom reports here how many bytes each unit came from; it demands the array, though
    // the values are not used.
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
