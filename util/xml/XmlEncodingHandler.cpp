#include "util/xml/XmlEncodingHandler.h"

#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/Utf8Codec.h"
#include "util/utf8str/Utf8Edit.h"

#include <utility>

namespace oska::util::xml {

namespace {
std::string normalizedName(const std::string& name) {
    return utf8str::trimString(utf8str::toLowerUtf8(name), utf8str::whitespaceChars);
}
} // namespace

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, XmlTranscoderPtr converter)
    : converter_(std::move(converter)), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const version, const XMLCh* const encoding, const XMLCh* const,
                                 const XMLCh* const) {
    const bool version10 = version == nullptr || *version == 0 ||
                           toUtf8(version, converter_, TranscodeFailureMode::Replace) == "1.0";
    const bool utf8 = encoding == nullptr || *encoding == 0 ||
                      normalizedName(toUtf8(encoding, converter_, TranscodeFailureMode::Replace)) == "utf-8";
    utf8Xml10_ = version10 && utf8;
    if (encoding == nullptr || *encoding == 0) return;
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) return;
    declaredEncoding_ = toUtf8(encoding, converter_, TranscodeFailureMode::Replace);
    if (normalizedName(declaredEncoding_) != normalizedName(expectedEncoding_))
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
}

} // namespace oska::util::xml
