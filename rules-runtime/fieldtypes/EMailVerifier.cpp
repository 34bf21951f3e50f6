/*
 * Accepts an address when its form matches and its last domain label is in the list of top-level
 * domains. The list is turned into a set on the first lookup and then reused; both sides are
 * lowered the same way, so case does not matter.
 */
#include "rules-runtime/fieldtypes/EMailVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"

#include <locale>
#include <sstream>

namespace sorvikrules_52_0 {

namespace {

const char* const TOP_LEVEL_DOMAIN_LISTE =
#include "rules-runtime/fieldtypes/data/TopLevelDomains.inc"
    ;

std::string kleinGeschrieben(std::string text) {
    // The classic locale keeps the result independent of the program's global locale.
    const std::locale& klassisch = std::locale::classic();
    for (char& c : text) {
        c = std::tolower(c, klassisch);
    }
    return text;
}

std::set<std::string> baueTopLevelDomains() {
    std::set<std::string> domains;
    std::istringstream zeilen(TOP_LEVEL_DOMAIN_LISTE);
    std::string zeile;
    while (std::getline(zeilen, zeile, '\n')) {
        if (!zeile.empty()) {
            domains.insert(kleinGeschrieben(zeile));
        }
    }
    return domains;
}

} // namespace

const std::set<std::string>& getTopLevelDomains() {
    static const std::set<std::string> domains = baueTopLevelDomains();
    return domains;
}

const EMailVerifier& EMailVerifier::getInstanz() {
    static const EMailVerifier instanz;
    return instanz;
}

uint32_t EMailVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster(
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
        "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 501;
    }
    std::string label = matcher.group(2);
    if (label.empty()) {
        label = matcher.group(1);
    }
    return getTopLevelDomains().count(kleinGeschrieben(label)) != 0 ? 0 : 501;
}

} // namespace sorvikrules_52_0
