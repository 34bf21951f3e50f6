#pragma once

// Writes a block's values back as tax XML. The values carry only identifiers, so the
// element tree is rebuilt from them and ordered by the metadata, as the schema wants;
// anything the schema could not describe (an unknown field, a gap in the repetitions)
// is refused rather than written.

#include "rules-runtime/meta/xml/IXMLWriter.h"

namespace sorvikrules_52_0 {

class IMetaDatenartVZApp;

class QXMLWriter : public IXMLWriter {
public:
    // The metadata's "W58DV" must be true: std::invalid_argument otherwise.
    explicit QXMLWriter(const IMetaDatenartVZApp& meta);

    // Refusals are std::invalid_argument; no partial output is produced then.
    void write(std::string& ausgabe, const IDaten& werte, const std::map<std::string, std::string>& zusatzDaten,
               const IKuvoDaten* kuvoDaten, const XMLWriterModus& parameter, ILogger& logger) const override;

    // The five XML special characters and CR replaced by their entities or references, and
    // the characters XML 1.0 has no place for (C0 controls) as references; every other byte
    // (multi-byte UTF-8 included) copied unchanged.
    static std::string escape(const std::string& text);
    // The same, appended to the end of `ziel`, into a document of the version: XML 1.1 also
    // has U+007F to U+009F and LS written as references.
    static void escapeAn(const std::string& text, std::string& ziel,
                         oska::util::xml::XmlVersion version = oska::util::xml::XmlVersion::V1_0);

private:
    const IMetaDatenartVZApp& m_meta;
};

} // namespace sorvikrules_52_0
