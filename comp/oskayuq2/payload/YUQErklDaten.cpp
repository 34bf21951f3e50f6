/*
 * Reads and writes the header fields of a declaration as ordinary values of the block and keeps
 * the private Kennnummern in a map beside them. Each accessor turns a fixed path into a
 * YUQIdentifier and goes through getWert or addWert of the base class. The Q-XML variant swaps the
 * paths and the display format and reuses the logging.
 */
#include "comp/oskayuq2/payload/YUQErklDaten.h"

#include "comp/oskayuq2/adapters/HostLogger.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

// The key gets the indices 1, 1 and no sub-area number although these paths have three levels.
// Both take part in key comparison, so getter and setter must build the same key.
#define OSKA_VORSATZ_FELD(Name, pfad)                                                                                  \
    std::string YUQErklDaten::get##Name() const { return wertUnter(YUQIdentifier(pfad, false)); }                      \
    void YUQErklDaten::set##Name(const std::string& wert) { setzeUnter(YUQIdentifier(pfad, false), wert); }
OSKA_VORSATZ_FELD(Unterfallart, "/Vorsatzdat/Vorsatzdaten/unterfallart")
OSKA_VORSATZ_FELD(OrdNrArt, "/Vorsatzdat/Vorsatzdaten/ordNrArt")
OSKA_VORSATZ_FELD(Vorgang, "/Vorsatzdat/Vorsatzdaten/vorgang")
OSKA_VORSATZ_FELD(StNr, "/Vorsatzdat/Vorsatzdaten/StNr")
OSKA_VORSATZ_FELD(ID, "/Vorsatzdat/Vorsatzdaten/ID")
OSKA_VORSATZ_FELD(IDEhefrau, "/Vorsatzdat/Vorsatzdaten/IDEhefrau")
OSKA_VORSATZ_FELD(Zeitraum, "/Vorsatzdat/Vorsatzdaten/Zeitraum")
OSKA_VORSATZ_FELD(Erstelldatum, "/Vorsatzdat/Vorsatzdaten/Erstelldatum")
OSKA_VORSATZ_FELD(Erstellzeit, "/Vorsatzdat/Vorsatzdaten/Erstellzeit")
OSKA_VORSATZ_FELD(AbsName, "/Vorsatzdat/Vorsatzdaten/AbsName")
OSKA_VORSATZ_FELD(AbsStr, "/Vorsatzdat/Vorsatzdaten/AbsStr")
OSKA_VORSATZ_FELD(AbsPlz, "/Vorsatzdat/Vorsatzdaten/AbsPlz")
OSKA_VORSATZ_FELD(AbsOrt, "/Vorsatzdat/Vorsatzdaten/AbsOrt")
#undef OSKA_VORSATZ_FELD

std::string YUQErklDaten::getAnzeigetext(const rt::IIdentifier* identifier) const
{
    return identifier ? bildeAnzeigetext(*identifier) : std::string();
}

std::string YUQErklDaten::bildeAnzeigetext(const rt::IIdentifier& identifier)
{
    const std::vector<int32_t>& indizes = identifier.getIndizes();
    std::string out = letztesPfadelement(identifier) + "/";
    // Only the first and last index appear: 2, 3, 4 gives "2.4" and a single 3 gives "3.3". Keys
    // that differ only in a middle index share one text.
    out += indizes.empty() ? std::string() : std::to_string(indizes.front()) + "." + std::to_string(indizes.back());
    // getUsb is unsigned; the cast brings 4294967294 back to -2, so an unset number adds no "@"
    // part.
    int32_t usb = static_cast<int32_t>(identifier.getUsb());
    if (usb != YUQIdentifier::USB_NICHT_GESETZT)
        out += "@" + usbText(usb);
    return out;
}

void YUQErklDaten::logKopf(const char* text) const
{
    logText(2, text);
    logWerte();
}

void YUQErklDaten::logInhalt() const
{
    logKopf("YUQErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
}

std::string YUQErklDaten::getFeldZusatzwert(const rt::IIdentifier& identifier) const
{
    // Building the key throws std::invalid_argument for an empty index list instead of answering
    // with the empty text.
    auto it = privateKennnummern_.find(YUQIdentifier(identifier));
    return it == privateKennnummern_.end() ? std::string() : it->second;
}

void YUQErklDaten::addPrivateKennnummer(const rt::IIdentifier& identifier, const std::string& text)
{
    YUQIdentifier key(identifier);
    // emplace leaves an existing entry as it is, so the first text survives the exception. The
    // message names the path, not the indices.
    if (!privateKennnummern_.emplace(key, text).second)
        throw PrivateKennnummerFehler("Unter " + key.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
}

YUQEErklDaten::YUQEErklDaten()
    : pfadOrdNrArt_("/Vorsatz/OrdNrArt", false), pfadUnterfallart_("/Vorsatz/Unterfallart", false),
      pfadVorgang_("/Vorsatz/Vorgang", false), pfadErstelldatum_("/Vorsatz/Erstelldatum", false),
      pfadErstellzeit_("/Vorsatz/Erstellzeit", false), pfadStNr_("/Vorsatz/StNr", false),
      pfadOrdnungsbegriff_("/Vorsatz/Ordnungsbegriff", false), pfadID_("/Vorsatz/ID", false),
      pfadIDEhefrau_("/Vorsatz/IDEhefrau", false), pfadZeitraum_("/Vorsatz/Zeitraum", false),
      pfadAbsName_("/Vorsatz/AbsName", false), pfadAbsStr_("/Vorsatz/AbsStr", false),
      pfadAbsPlz_("/Vorsatz/AbsPlz", false), pfadAbsOrt_("/Vorsatz/AbsOrt", false)
{
}

std::string YUQEErklDaten::getStNr() const
{
    // OrdNrArt is read from this block on each call; any text but exactly "S", the empty one
    // included, selects the Ordnungsbegriff.
    return wertUnter(getOrdNrArt() == "S" ? pfadStNr_ : pfadOrdnungsbegriff_);
}

std::string YUQEErklDaten::getAnzeigetext(const rt::IIdentifier* identifier) const
{
    return identifier ? bildeIndexPfad(*identifier) : std::string();
}

void YUQEErklDaten::logInhalt() const
{
    logKopf("YUQEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
}

} // namespace oska::yuq2
