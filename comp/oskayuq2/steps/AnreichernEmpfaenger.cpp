/*
 * Puts the recipient on the host's transfer header by two routes that share the same helpers. The
 * step reads the recipient from the first payload block, while setzeEmpfaenger gets it from its
 * caller. Both turn a tax office into its state first and pass other recipients on unchanged. When
 * no state is found, the step writes the empty text and answers OK, whereas setzeEmpfaenger
 * returns before touching the header.
 */
#include "comp/oskayuq2/steps/AnreichernEmpfaenger.h"

#include "comp/oskayuq2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "util/TextConversions.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;

namespace {

// The state code of a tax office: the host's text for the number in its first two digits.
std::string landDesFinanzamts(const std::string& finanzamt, const iface::ISteuernummerDefinitionen* definitionen)
{
    if (!definitionen)
        return std::string();
    // The text "2801" gives "28" and so the number 28. substr from position 0 accepts shorter
    // texts, even an empty one, without throwing.
    const int32_t land = util::toInt(finanzamt.substr(0, 2), 0);
    return DefdatenSteuernummerImpl(*definitionen).getBundesland(land);
}

void setzeAufTransferHeader(iface::IProcessingRequest& request, const std::string& empfaenger)
{
    iface::ITransferHeader& header = request.getParameter().getTransferHeader();
    header.setEmpfaenger(empfaenger);
    header.setEmpfaengerId("L");
}

} // namespace

int32_t AnreichernEmpfaenger::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                      iface::IResultSink&)
{
    // A null payload and one of another type both end as null here, so a single test covers them
    // along with the empty list, before at(0) is used.
    auto* liste = dynamic_cast<YUQNutzdatenListe*>(request.getNutzdaten());
    if (!liste || liste->size() == 0) {
        logLine(4, "Es liegen keine Nutzdaten vor");
        return status::INTERN;
    }
    const YUQDaten& erster = liste->at(0);
    const std::string& empfaenger = erster.getEmpfaenger();
    setzeAufTransferHeader(request, erster.getEmpfaengerId() == "F"
                                        ? landDesFinanzamts(empfaenger, context.steuernummerDefinitionen)
                                        : empfaenger);
    return status::OK;
}

int32_t setzeEmpfaenger(iface::IProcessingRequest& request, std::string empfaenger, std::string art,
                        const iface::ISteuernummerDefinitionen* definitionen)
{
    if (art == "F") {
        empfaenger = landDesFinanzamts(empfaenger, definitionen);
        if (empfaenger.empty())
            return status::EMPFAENGER_FINANZAMT;
    }
    setzeAufTransferHeader(request, empfaenger);
    return status::OK;
}

} // namespace oska::yuq2
