/*
 * Assembles a nested chain: steps for the whole request, a loop over the payload blocks, and
 * inside it named lists of declaration steps wrapped by adapters. Steps run in the order they are
 * added, so the sequence of add calls is part of the behaviour. The tax year in the metadata is
 * read once, during construction, and decides which steps exist; processing afterwards only
 * delegates to the finished chain.
 */
#include "comp/oskayuq2/zaru_q41/ZARUProcessingSteps.h"

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include <memory>

#include "comp/oskayuq2/steps/AnreichernContent.h"
#include "comp/oskayuq2/steps/AnreichernEmpfaenger.h"
#include "comp/oskayuq2/steps/AnreichernErklOrdnungsbegriff.h"
#include "comp/oskayuq2/steps/AnreichernMappingInfos.h"
#include "comp/oskayuq2/steps/AnreichernTeleNummer.h"
#include "comp/oskayuq2/steps/CheckAuthentification.h"
#include "comp/oskayuq2/steps/CheckEingefuegtKennzeichen.h"
#include "comp/oskayuq2/steps/CheckEmpfaenger.h"
#include "comp/oskayuq2/steps/CheckKuvoDaten.h"
#include "comp/oskayuq2/steps/CheckMaxNumSammeldaten.h"
#include "comp/oskayuq2/steps/CheckNdhZusatzInfo.h"
#include "comp/oskayuq2/steps/CheckNutzdatenTickets.h"
#include "comp/oskayuq2/steps/CheckPrintWriteAccess.h"
#include "comp/oskayuq2/steps/CheckRueckuebermittlung.h"
#include "comp/oskayuq2/validation/YuqValidator.h"
#include "comp/oskayuq2/zaru_q41/ZARUOrdnungsmerkmal.h"

namespace oska::zaru_q41 {
using namespace yuq2;
namespace rt = sorvikrules_52_0;

namespace {

// The authentication check belongs to tax years before this one.
constexpr int32_t ERSTES_JAHR_OHNE_AUTHENTIFIZIERUNGSPRUEFUNG = 2021;

// The entry must hold a std::string, otherwise any_cast throws; the whole text must be a number,
// so "2021" gives 2021 while "20x1" throws.
int32_t veranlagungsjahr(const rt::IMetaDatenartVZApp& meta)
{
    return boost::lexical_cast<int32_t>(boost::any_cast<std::string>(meta.getWert("VZ")));
}

// The adapter turns a list of declaration steps into a single block step. The list's name appears
// in its start and end log lines, which the tests compare word for word.
std::unique_ptr<ErklProcessingStepAdapter> vorsatzChecks(const DataProcessingInfo& info)
{
    auto checks = std::make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks fuer die ZARU_Q41");
    checks->add(std::make_unique<CheckErklEmpfaenger>(info));
    checks->add(std::make_unique<CheckRueckuebermittlungE>());
    checks->add(std::make_unique<CheckSchluesselRueckuebermittlungE>());
    return std::make_unique<ErklProcessingStepAdapter>(std::move(checks));
}

std::unique_ptr<ErklProcessingStepAdapter> anreicherungen(const rt::IMetaDatenartVZApp& meta)
{
    auto schritte = std::make_unique<ErklProcessingSteps>("Anreicherungen für die ZARU_Q41");
    // The TeleNummer has to come first: the order key ends with it, and the key builder answers
    // with an empty text while it is missing.
    schritte->add(std::make_unique<AnreichernTeleNummer>(true));
    schritte->add(
        std::make_unique<AnreichernErklOrdnungsbegriff>(std::make_unique<ZARUOrdnungsmerkmal>(meta), true));
    return std::make_unique<ErklProcessingStepAdapter>(std::move(schritte));
}

} // namespace

// Throws when the metadata cannot be used, so a chain exists either completely or not at all. The
// order key step keeps a reference to the validator's metadata, which must therefore outlive the
// chain.
ZARUProcessingSteps::ZARUProcessingSteps(const rt::IYUValidator& validator, const std::string& name,
                                         const DataProcessingInfo& info)
    : top_(name + "-Verarbeitung")
{
    const rt::IMetaDatenartVZApp& meta = *validator.getMeta();
    // These request-wide steps stand before the loop, so a failure here ends the run before a
    // block step has started.
    top_.add(std::make_unique<CheckMaxNumSammeldaten>(info, 0));
    top_.add(std::make_unique<CheckNutzdatenTickets>());
    top_.add(std::make_unique<CheckPrintWriteAccess>());

    auto block = std::make_unique<NutzdatenProcessingSteps>();
    block->add(std::make_unique<CheckNdhZusatzInfo>());
    block->add(std::make_unique<CheckKuvoDaten>(meta, false, false, std::string()));
    // The comparison is strict: 2020 adds the step, 2021 does not.
    if (veranlagungsjahr(meta) < ERSTES_JAHR_OHNE_AUTHENTIFIZIERUNGSPRUEFUNG)
        block->add(std::make_unique<CheckAuthentification>(makeFeldIdentifier("E6000021", meta)));
    block->add(vorsatzChecks(info));
    block->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    // Puts the recipient into the payload ahead of the validator, so that the rules can see it
    // there.
    block->add(std::make_unique<AnreichernContent>([](const YUQDaten& b) { return b.getEmpfaenger(); },
                                                   makeFeldIdentifier("Bundesfinanzamtsnummer", meta)));

    auto validation = std::make_unique<YuqValidator>(validator);
    // The condition must be registered before the move below, which leaves this pointer null.
    validation->addApplikationsbedingung("Bescheid_gewuenscht", std::make_unique<CheckBescheidE>());
    block->add(std::move(validation));
    block->add(std::make_unique<AnreichernMappingInfos>(meta));
    // Runs after the validation, so the validator does not yet see the generated TeleNummer and
    // order key.
    block->add(anreicherungen(meta));

    // Takes over the finished block list; steps for single blocks must be added before this move.
    top_.add(std::make_unique<LoopNutzdaten>(std::move(block)));
    // Placed after the loop, so a block that fails leaves the transfer header's recipient unset.
    top_.add(std::make_unique<AnreichernEmpfaenger>());
}

} // namespace oska::zaru_q41
