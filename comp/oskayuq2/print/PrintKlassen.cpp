/*
 * Keeps one table that pairs each print class name with the factory function registering it.
 * Registration and the name list both run over this table, so they cannot differ in content or
 * order.
 */
#include "comp/oskayuq2/print/PrintKlassen.h"

#include "comp/oskayuq2/print/attendants/BlockVariableAttendant.h"
#include "comp/oskayuq2/print/attendants/ErklIteratorAttendant.h"
#include "comp/oskayuq2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/oskayuq2/print/expressions/Bedingungen.h"
#include "comp/oskayuq2/print/fixations/ErklVorbereitung.h"

namespace oska::yuq2 {

namespace {

using Registrierung = void (*)(print2::ObjectFactory&, const std::string&);

struct PrintKlasse {
    const char* name;
    Registrierung registriere;
};

// Turns one class name into a table row: the text is the bare name, the type is looked up in
// print2. The trailing comma lets the list macro expand rows back to back.
#define OSKA_PRINT_KLASSE(Name) {#Name, &print2::ObjectFactory::registerClass<print2::Name>},
const PrintKlasse PRINT_KLASSEN[] = {
    {"PropertyPublisherAttendant", &print2::ObjectFactory::registerClass<print2::PropertyPublisherAttendant>},
    {"ErklIteratorAttendant", &print2::ObjectFactory::registerClass<print2::ErklIteratorAttendant>},
    {"ZARUVorbereitung", &print2::ObjectFactory::registerClass<zaru_q41::ZARU_Q41_Vorbereitung>},
    OSKA_PRINT_BEDINGUNGEN(OSKA_PRINT_KLASSE)
    {"BlockVariableAttendant", &print2::ObjectFactory::registerClass<print2::BlockVariableAttendant>},
};
#undef OSKA_PRINT_KLASSE

} // namespace

void registerPrintClasses(print2::ObjectFactory& factory)
{
    for (const PrintKlasse& k : PRINT_KLASSEN)
        k.registriere(factory, k.name);
}

const std::vector<std::string>& printClassNames()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n;
        for (const PrintKlasse& k : PRINT_KLASSEN)
            n.emplace_back(k.name);
        return n;
    }();
    return namen;
}

} // namespace oska::yuq2
