#pragma once
// One walk over a block's values for the steps that judge each value by its name.

#include <memory>
#include <stdexcept>
#include <string>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/payload/YUQDaten.h"

namespace oska::yuq2 {

// The block hands out its values ordered by name, so the values of one name follow each other:
// `antwortZu(name)` is asked once per name, and `jeWert(identifier, antwort)` for each value. A
// std::runtime_error of antwortZu goes to `beiFehler(name, error)`. A value without identifier, a
// failed answer or a code other than OK from jeWert ends the walk with status::INTERN or that code.
template <typename AntwortZu, typename JeWert, typename BeiFehler>
[[nodiscard]] int32_t durchlaufeWerteJeName(const YUQDaten& block, AntwortZu antwortZu, JeWert jeWert,
                                            BeiFehler beiFehler)
{
    std::string letzterName;
    decltype(antwortZu(letzterName)) antwort{};
    bool erster = true;
    std::unique_ptr<sorvikrules_52_0::IDatenIterator> it(block.createIterator());
    for (; it->hasNext(); it->next()) {
        const sorvikrules_52_0::IIdentifier* id = it->getIdentifier();
        if (!id) {
            logLine(4, "Daten-Iterator liefert einen ungueltigen Identifier");
            return status::INTERN;
        }
        const std::string& name = id->getName();
        if (erster || name != letzterName) {
            try {
                antwort = antwortZu(name);
            } catch (const std::runtime_error& e) {
                beiFehler(name, e);
                return status::INTERN;
            }
            letzterName = name;
            erster = false;
        }
        const int32_t code = jeWert(*id, antwort);
        if (code != status::OK)
            return code;
    }
    return status::OK;
}

} // namespace oska::yuq2
