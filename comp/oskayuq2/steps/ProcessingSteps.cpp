/*
 * Runs the step tree of a request and counts its steps by class name. The request-level list runs
 * its children in order, LoopNutzdaten hands the payload blocks one at a time to a block step, and
 * ErklProcessingStepAdapter narrows a block to a declaration for the step it wraps. Status codes
 * travel back up, and one that isProcessingOk refuses ends the run at the lists and the loop
 * alike.
 */
#include "comp/oskayuq2/steps/ProcessingSteps.h"

#include <boost/core/demangle.hpp>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "host/iface/FactoryLookup.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

uint32_t zaehleEigenenTyp(const void*, const std::type_info& type, const std::string& typeName)
{
    // The whole demangled name must match, namespace included; the name of a base class counts as
    // 0.
    return boost::core::demangle(type.name()) == typeName ? 1 : 0;
}

uint32_t IProcessingStep::countSteps(const std::string& typeName) const
{
    // typeid on a polymorphic object yields its run-time class, so a derived step is counted under
    // its own name without an override.
    return zaehleEigenenTyp(this, typeid(*this), typeName);
}

uint32_t INutzdatenProcessingStep::countSteps(const std::string& typeName) const
{
    return zaehleEigenenTyp(this, typeid(*this), typeName);
}

uint32_t IErklProcessingStep::countSteps(const std::string& typeName) const
{
    return zaehleEigenenTyp(this, typeid(*this), typeName);
}

int32_t ProcessingSteps::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                 iface::IResultSink& sink)
{
    logText(1, "Beginne Verarbeitung von ", name_);
    int32_t code = runChildren(request, context, sink);
    // Also written when a child stopped the run, so the begin and end lines stay paired for any
    // returned code.
    logText(1, "Beende Verarbeitung von ", name_);
    return code;
}

int32_t NutzdatenProcessingSteps::process(iface::IProcessingParameters& parameter, YUQDaten& block,
                                          const ProcessingContext& context, iface::IResultSink& sink)
{
    if (!name_.empty())
        logText(1, "Beginne Verarbeitung von ", name_);
    int32_t code = runChildren(parameter, block, context, sink);
    if (!name_.empty())
        logText(1, "Beende Verarbeitung von ", name_);
    return code;
}

int32_t ErklProcessingSteps::process(iface::IProcessingParameters& parameter, YUQErklDaten& block,
                                     const ProcessingContext& context, iface::IResultSink& sink)
{
    logText(1, "Beginne Verarbeitung von ", name_);
    int32_t code = runChildren(parameter, block, context, sink);
    logText(1, "Beende Verarbeitung von ", name_);
    return code;
}

int32_t ErklProcessingStepAdapter::process(iface::IProcessingParameters& parameter, YUQDaten& block,
                                           const ProcessingContext& context, iface::IResultSink& sink)
{
    // The pointer form of the cast gives null for another kind of block, where the reference form
    // would throw.
    if (auto* erkl = dynamic_cast<YUQErklDaten*>(&block))
        return inner_->process(parameter, *erkl, context, sink);
    logLine(4, "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
    return status::INKONSISTENT;
}

uint32_t ErklProcessingStepAdapter::countSteps(const std::string& typeName) const
{
    // Counts the wrapped step and the adapter itself. The qualified call avoids virtual dispatch,
    // which would lead back into this method without end.
    return inner_->countSteps(typeName) + INutzdatenProcessingStep::countSteps(typeName);
}

YUQNutzdatenListe* nutzdatenDerAnfrage(iface::IProcessingRequest& request)
{
    // A request without payload ends here too, since casting a null pointer gives null.
    auto* liste = dynamic_cast<YUQNutzdatenListe*>(request.getNutzdaten());
    if (!liste)
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return liste;
}

int32_t LoopNutzdaten::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                               iface::IResultSink& sink)
{
    YUQNutzdatenListe* liste = nutzdatenDerAnfrage(request);
    if (!liste)
        return status::INKONSISTENT;
    iface::IProcessingParameters& parameter = request.getParameter();
    const auto n = static_cast<uint32_t>(liste->size());
    // The reporter is optional: when the host supplies none, the blocks are processed all the
    // same.
    std::unique_ptr<iface::IProgressReporter> progress(
        iface::makeHostObject<iface::IProgressReporter>(iface::FACTORY_PROGRESS, context.hostContext));

    int32_t code = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (progress)
            progress->meldeFortschritt(30, i, n);
        // The combined code carries over from block to block; once it is no longer ok, the
        // remaining blocks are not processed.
        code = combineProcessingResult(code, inner_->process(parameter, liste->at(i), context, sink));
        if (!isProcessingOk(code))
            break;
    }
    // Reports the full count even after an early stop. With three blocks and no stop, the host
    // sees 0, 1, 2 and 3 of 3.
    if (progress)
        progress->meldeFortschritt(30, n, n);
    return code;
}

uint32_t LoopNutzdaten::countSteps(const std::string& typeName) const
{
    return inner_->countSteps(typeName) + IProcessingStep::countSteps(typeName);
}

} // namespace oska::yuq2
