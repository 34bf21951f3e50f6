#include "rules-runtime/meta/xml/QXMLWriter.h"

#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/meta/xml/QXMLWriterInternal.h"

#include <boost/any.hpp>

#include <array>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Entity of each byte that needs one; null for all others.
const std::array<const char*, 256>& escapeTabelle() {
    static const std::array<const char*, 256> tabelle = [] {
        std::array<const char*, 256> t{};
        t[static_cast<unsigned char>('&')] = "&amp;";
        t[static_cast<unsigned char>('"')] = "&quot;";
        t[static_cast<unsigned char>('\'')] = "&apos;";
        t[static_cast<unsigned char>('<')] = "&lt;";
        t[static_cast<unsigned char>('>')] = "&gt;";
        // A carriage return written as itself reads back as a line feed (XML end-of-line
        // handling), so a value that carried one would change on its way through.
        t[static_cast<unsigned char>('\r')] = "&#13;";
        return t;
    }();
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

void QXMLWriter::escapeAn(const std::string& text, std::string& ziel) {
    const auto& tabelle = escapeTabelle();
    // Runs without a special character are copied in one piece.
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* entity = tabelle[static_cast<unsigned char>(text[i])];
        if (entity != nullptr) {
            ziel.append(text, lauf, i - lauf);
            ziel += entity;
            lauf = i + 1;
        }
    }
    ziel.append(text, lauf, std::string::npos);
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
