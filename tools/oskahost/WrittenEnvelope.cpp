#include "tools/oskahost/WrittenEnvelope.h"

#include <string_view>

#include "util/xml/XmlStartTag.h"
#include "util/xml/XmlTagReading.h"

namespace oska::oskahost {
namespace {

// The version the envelope's declaration gives, by which its start tags read.
util::xml::XmlVersion versionOf(const std::string& envelope)
{
    const std::optional<util::xml::XmlTextForm> form = util::xml::textFormOf(envelope);
    return form ? form->version : util::xml::XmlVersion::V1_0;
}

} // namespace

std::string writtenEnvelope(const host::StandInRequest& request, const std::string& datenTeilNamespace)
{
    if (!request.datenTeilSet || request.datenTeilStart > request.payload.size() ||
        request.datenTeilLength > request.payload.size() - request.datenTeilStart)
        return request.writtenText;
    std::string envelope = request.payload;
    envelope.replace(request.datenTeilStart, request.datenTeilLength, request.writtenText);
    // The data part starts right after DatenTeil's start tag, which holds no '<' of its own.
    const std::size_t tagStart =
        request.datenTeilStart > 0 ? envelope.rfind('<', request.datenTeilStart - 1) : std::string::npos;
    if (!datenTeilNamespace.empty() && tagStart != std::string::npos && envelope[request.datenTeilStart - 1] == '>') {
        const std::size_t tagLength = request.datenTeilStart - tagStart;
        envelope.replace(tagStart, tagLength,
                         util::xml::withDefaultNamespace(std::string_view(envelope).substr(tagStart, tagLength),
                                                         datenTeilNamespace, versionOf(envelope)));
    }
    return envelope;
}

} // namespace oska::oskahost
