#include "comp/oskayuq2/zaru_q41/ZARUProcessingSteps.h"

#include <memory>

#include "comp/oskayuq2/YuqValidator.h"

namespace oska::zaru_q41 {
using namespace yuq2;

ZARUProcessingSteps::ZARUProcessingSteps(const sorvikrules_52_0::IYUValidator& validator, const std::string& name,
                                         const DataProcessingInfo&)
    : top_(name + "-Verarbeitung")
{
    auto block = std::make_unique<NutzdatenProcessingSteps>();

    auto validation = std::make_unique<YuqValidator>(validator);
    validation->addApplikationsbedingung("Bescheid_gewuenscht", std::make_unique<CheckBescheidE>());
    block->add(std::move(validation));

    top_.add(std::make_unique<LoopNutzdaten>(std::move(block)));
}

} // namespace oska::zaru_q41
