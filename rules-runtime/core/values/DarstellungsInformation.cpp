/*
 * Holds the settings for showing and reading values: decimal separator, texts for true and false,
 * two conversion switches and a date helper. The constructor reads and checks the parameters once;
 * afterwards the date methods only delegate to the helper. Without parameters, date conversions
 * return their input unchanged.
 */
#include "rules-runtime/core/values/DarstellungsInformation.h"

#include "rules-runtime/core/support/UngueltigeDarstellungsInformationException.h"

#include "rules-runtime/meta/DatumsDarstellung.h"

namespace sorvikrules_52_0 {

namespace {

// A local static is built on first use, so it is ready even if the constructor runs during the
// initialisation of other globals.
const DarstellungsParameter::Schluesselpaar& dezimaltrennerSchluessel()
{
    static const DarstellungsParameter::Schluesselpaar paar("DezimalTrenner", "");
    return paar;
}

} // namespace

DarstellungsInformation::DarstellungsInformation(char standard, const DarstellungsParameter& p, uint32_t bezugsjahr)
    : parameter(p), standardDezimaltrenner(standard), dezimaltrenner(standard)
{
    // Uses the member copy of the parameters, already set by the initialiser list, along with the
    // reference year.
    datum = std::make_shared<const DatumsDarstellung>(bezugsjahr, parameter);
    // Asking for presence first separates a missing entry, which keeps the standard separator,
    // from an empty one, which is rejected below.
    if (parameter.enthaelt(dezimaltrennerSchluessel())) {
        const std::string& trenner = parameter.getWert(dezimaltrennerSchluessel());
        if (trenner != "." && trenner != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                             "' in Darstellungsinformation.");
        }
        // The check above leaves exactly one character, so front is well defined.
        dezimaltrenner = trenner.front();
        dezimaltrennerAngegeben = true;
    }
    wertWahr = parameter.getWert("WertWahr");
    wertFalsch = parameter.getWert("WertFalsch");
    // Only the exact text "j" switches a conversion on; "J" or "ja" leaves it off.
    konvertiereSteuernummer = parameter.getWert("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen = parameter.getWert("KonvertiereEnumerationen") == "j";
}

DarstellungsInformation::~DarstellungsInformation() = default;

std::string DarstellungsInformation::dezimaltrennerAlsMuster(int32_t trennerCode)
{
    // The dot is escaped because an unescaped one matches any character in a regular expression.
    // Code 0 selects it and every other code the comma, regardless of the separator configured
    // here.
    return trennerCode == 0 ? "\\." : ",";
}

std::string DarstellungsInformation::datumAusDarstellung(const std::string& wert, const std::string& muster,
                                                         bool teilbekannt) const
{
    // With no parameters the pattern and teilbekannt are not looked at, so the value is not
    // checked here either.
    return parameter.istLeer() ? wert : datum->konvertiereInIntern(wert, muster, teilbekannt);
}

std::string DarstellungsInformation::datumInDarstellung(const std::string& wert, const std::string& muster,
                                                        bool teilbekannt) const
{
    return parameter.istLeer() ? wert : datum->konvertiereInDarstellung(wert, muster, teilbekannt);
}

std::string DarstellungsInformation::datumBereichAusDarstellung(const std::string& wert, const std::string& muster,
                                                                const std::string& bereichTrenner,
                                                                uint32_t bereichsArt) const
{
    return parameter.istLeer() ? wert : datum->konvertiereBereichInIntern(wert, muster, bereichTrenner, bereichsArt);
}

std::string DarstellungsInformation::datumBereichInDarstellung(const std::string& wert, const std::string& muster,
                                                               const std::string& bereichTrenner,
                                                               uint32_t bereichsArt) const
{
    return parameter.istLeer() ? wert
                               : datum->konvertiereBereichInDarstellung(wert, muster, bereichTrenner, bereichsArt);
}

std::string DarstellungsInformation::passeDatumMusterAn(const std::string& muster) const
{
    // Follows the same rule as the conversions, so that pattern and converted value stay in step:
    // both are adapted or both are left alone.
    return parameter.istLeer() ? muster : datum->getDarstellungsMuster(muster);
}

std::string DarstellungsInformation::getDatumBereichTrenner(const std::string& standardTrenner) const
{
    // Unlike the conversions, this and the following queries go to the date helper even when no
    // parameters are set, so the helper must exist in every object; the constructor creates it
    // unconditionally.
    return datum->getDatumBereichTrenner(standardTrenner);
}

int32_t DarstellungsInformation::brauchtAbschliessendenPunkt(const std::string& muster) const
{
    return datum->brauchtAbschliessendenPunkt(muster);
}

int32_t DarstellungsInformation::getMaxLaengeDatum(const std::string& muster) const
{
    return datum->getMaxLaengeDatum(muster);
}

int32_t DarstellungsInformation::getMinLaengeDatum(const std::string& muster) const
{
    return datum->getMinLaengeDatum(muster);
}

int32_t DarstellungsInformation::getMaxLaengeDatumBereich(const std::string& muster,
                                                          const std::string& bereichTrenner) const
{
    // The range lengths need the separator as well as the pattern, since its characters are part
    // of the text.
    return datum->getMaxLaengeDatumBereich(muster, bereichTrenner);
}

int32_t DarstellungsInformation::getMinLaengeDatumBereich(const std::string& muster,
                                                          const std::string& bereichTrenner) const
{
    return datum->getMinLaengeDatumBereich(muster, bereichTrenner);
}


} // namespace sorvikrules_52_0
