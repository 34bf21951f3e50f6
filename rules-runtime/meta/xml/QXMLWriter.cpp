#include "rules-runtime/meta/xml/QXMLWriter.h"

#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/meta/xml/QXMLWriterInternal.h"
#include "util/xml/XmlTextEscape.h"

#include <boost/any.hpp>

#include <array>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Entity of each ASCII character that needs one; null for all others.
const oska::util::xml::AsciiEntities& escapeTabelle() {
    // A carriage return written as itself reads back as a line feed (XML end-of-line
    // handling), so a value that carried one would change on its way through.
    static const oska::util::xml::AsciiEntities tabelle = oska::util::xml::asciiEntities(
        {{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\r', "&#13;"}});
    return tabelle;
}

} // namespace

QXMLWriter::QXMLWriter(const IMetaDatenartVZApp& meta) : m_meta(meta) {
    if (!boost::any_cast<bool>(meta.getWert("W58DV"))) {
        throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

std::string QXMLWriter::escape(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    escapeAn(text, ergebnis);
    return ergebnis;
}

void QXMLWriter::escapeAn(const std::string& text, std::string& ziel, oska::util::xml::XmlVersion version) {
    oska::util::xml::appendEscaped(ziel, text, escapeTabelle(), version);
}

void QXMLWriter::write(std::string& ausgabe, const IDaten& werte, const std::map<std::string, std::string>& zusatzDaten,
                       const IKuvoDaten* kuvoDaten, const XMLWriterModus& parameter, ILogger&) const {
    if (!zusatzDaten.empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    QXMLWriterInternal intern(m_meta);
    ausgabe = intern.schreibe(werte, kuvoDaten, parameter);
}

} // namespace sorvikrules_52_0
