/*
 * Compares the key with one literal after another and boxes the matching constant in a boost::any;
 * a key that matches none falls through to the throw.
 */
#include "rules-q41-2021/frame/meta/FormProperties.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace oska_q41_2021 {

boost::any getProperty(const std::string& schluessel) {
    // The explicit std::string matters: a bare literal would be boxed as const char*, and
    // any_cast<std::string> would then fail.
    if (schluessel == "Datenart") return std::string("Q41");
    if (schluessel == "AppVersion") return std::string("2021");
    if (schluessel == "Version") return std::string("17.0");
    if (schluessel == "Anwendung") return std::string("oska");
    if (schluessel == "BranchUrsprung") return std::string();
    if (schluessel == "Dezimaltrenner") return ',';
    if (schluessel == "VZbasiert") return true;
    if (schluessel == "W58DV") return true;
    if (schluessel == "VZ") {
        std::ostringstream text;
        // The classic locale has no digit grouping, so the year cannot come out as "2.021" under a
        // German global locale.
        text.imbue(std::locale::classic());
        text << 2021;
        return text.str();
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace oska_q41_2021
