/*
 * Builds the table from country code to VAT-id validator once, on the first call of getInstanz,
 * and then answers lookups from it. The registry owns the validators and hands out plain pointers,
 * which callers must not delete.
 */
#include "rules-runtime/fieldtypes/ValidatorRegistry.h"

#include "rules-runtime/fieldtypes/UstIdValidatorenEinfach.h"
#include "rules-runtime/fieldtypes/UstIdValidatorenMehrfach.h"

namespace sorvikrules_52_0 {

namespace {

// Returns the base-class pointer, so that validators of different types fit into one array.
template <typename V, typename... Args>
std::unique_ptr<IUstIdNrValidator> neu(Args... args) {
    return std::make_unique<V>(args...);
}

} // namespace

ValidatorRegistry::ValidatorRegistry() {
    // An array is used because unique_ptr can't be copied out of the initializer list of a map;
    // its elements can be moved. Greece is registered as "EL", so a lookup of "GR" yields null.
    std::pair<const char*, std::unique_ptr<IUstIdNrValidator>> eintraege[] = {
        {"AT", neu<AustriaValidator>()},        {"BE", neu<BelgienValidator>()},
        {"GB", neu<BritannienValidator>("GB")}, {"BG", neu<BulgarienValidator>()},
        {"DK", neu<DaenemarkValidator>()},      {"DE", neu<DeutschlandValidator>(false)},
        {"EE", neu<EstlandValidator>()},        {"FI", neu<FinnlandValidator>()},
        {"FR", neu<FrankreichValidator>()},     {"EL", neu<GriechenlandValidator>()},
        {"IE", neu<IrlandValidator>()},         {"IT", neu<ItalienValidator>()},
        {"HR", neu<KroatienValidator>()},       {"LV", neu<LettlandValidator>()},
        {"LT", neu<LitauenValidator>()},        {"LU", neu<LuxemburgValidator>()},
        {"MT", neu<MaltaValidator>()},          {"NL", neu<NiederlandeValidator>()},
        {"XI", neu<BritannienValidator>("XI")}, {"PL", neu<PolenValidator>()},
        {"PT", neu<PortugalValidator>()},       {"RO", neu<RumaenienValidator>()},
        {"SE", neu<SchwedenValidator>()},       {"SK", neu<SlowakeiValidator>()},
        {"SI", neu<SlowenienValidator>()},      {"ES", neu<SpanienValidator>()},
        {"CZ", neu<TschechienValidator>()},     {"HU", neu<UngarnValidator>()},
        {"CY", neu<ZypernValidator>()},
    };
    for (auto& [code, validator] : eintraege) {
        // emplace keeps the first entry of a repeated code and drops the later one without an
        // error.
        validatoren_.emplace(code, std::move(validator));
    }
    // Kept outside the map because the key "DE" already belongs to the instance built with false.
    deutschlandMitFuehrenderNull_ = neu<DeutschlandValidator>(true);
}

const ValidatorRegistry& ValidatorRegistry::getInstanz() {
    // Initialised on first use, and by the language rules just once even when several threads
    // arrive together.
    static const ValidatorRegistry instanz;
    return instanz;
}

const IUstIdNrValidator* ValidatorRegistry::getValidator(const std::string& laenderkennung) const {
    const auto it = validatoren_.find(laenderkennung);
    return it == validatoren_.end() ? nullptr : it->second.get();
}

const IUstIdNrValidator* ValidatorRegistry::getDeutschlandValidatorMitFuehrenderNull() const {
    return deutschlandMitFuehrenderNull_.get();
}

} // namespace sorvikrules_52_0
