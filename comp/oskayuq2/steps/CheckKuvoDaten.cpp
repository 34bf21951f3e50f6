/*
 * Decides whether a payload block may carry KUVO data and then checks that data from the outside
 * in. A block without such data passes at once; otherwise the permission, the KuvoId and the
 * VerifikationsId are tested before the ReferenzId of each field. The first failure is logged and
 * ends the check with its code. The format tests are static and depend on their arguments alone,
 * while the permission and field tests also use the metadata and the settings given to the
 * constructor.
 */
#include "comp/oskayuq2/steps/CheckKuvoDaten.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

#include "comp/oskayuq2/base/StatusCodes.h"
#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/adapters/MetaAccess.h"
#include "util/utf8str/CaseMapping.h"
#include "util/utf8str/Utf8Search.h"

namespace oska::yuq2 {
namespace iface = plugin2::iface;
namespace rt = sorvikrules_52_0;

namespace {

// Digits and lower-case letters without "l"; a character's weight is its position.
constexpr std::string_view KUVO_ALPHABET = "0123456789abcdefghijkmnopqrstuvwxyz";
constexpr std::size_t KUVO_ID_LAENGE = 32;
constexpr std::size_t VERIFIKATIONS_ID_MAX = 250;
constexpr const char* ANNOTATION_KEINE_KUVO = "KEINE_KUVO_NUTZDATEN_FELDER";
constexpr const char* NICHT_ERLAUBT =
    "Fuer diese Kombination von Datenart und Testmerker duerfen keine KUVO-bezogenen Angaben gemacht werden";

// Any answer to an annotation query means the annotation is present.
template <class Entity>
bool hatAnnotation(const Entity& entity, const char* name)
{
    return !entity.getWertParams("Annotation", {boost::any(std::string(name))}).empty();
}

// 0 when the entity exists and lets the field carry a ReferenzId, else the code after logging why.
template <class Entity>
int32_t pruefeAusschluss(const Entity* entity, const char* art, const std::string& feldName)
{
    // The null test must precede the annotation query, which dereferences the entity. A failed
    // lookup is reported as an internal error, not as an excluded field.
    if (!entity) {
        logText(4, "Kann nicht auf ", art, " zugreifen");
        return status::INTERN;
    }
    if (hatAnnotation(*entity, ANNOTATION_KEINE_KUVO)) {
        logText(1, "KuvoDaten: Fuer das Feld \"", feldName, "\" darf keine ReferenzId angegeben werden.");
        return status::KUVO_FELD_AUSGESCHLOSSEN;
    }
    return status::OK;
}

bool istHex(char c) { return std::string_view("0123456789abcdefABCDEF").find(c) != std::string_view::npos; }

} // namespace

CheckKuvoDaten::CheckKuvoDaten(const rt::IMetaDatenartVZApp& meta, bool kuvoErlaubt, bool testmerkerPruefen,
                               std::string erlaubteTestmerker)
    : meta_(meta), kuvoErlaubt_(kuvoErlaubt), testmerkerPruefen_(testmerkerPruefen),
      erlaubteTestmerker_(std::move(erlaubteTestmerker))
{
}

bool CheckKuvoDaten::istInListe(const std::string& text, const std::string& liste)
{
    if (text.empty())
        return false;
    if (liste.empty())
        return true;
    // Whole pieces are compared, without trimming or case folding: in the list "A|BC" the text
    // "BC" is found, but "B" is not.
    for (const std::string& teil : util::utf8str::splitUtf8(liste, "|"))
        if (teil == text)
            return true;
    return false;
}

bool CheckKuvoDaten::pruefeKuvoIdFormat(const std::string& kuvoId)
{
    // The length is settled first, since the code below reads fixed positions.
    if (kuvoId.size() != KUVO_ID_LAENGE || kuvoId.compare(0, 2, "rc") != 0)
        return false;
    int tag = 0;
    // Reads three digits as a day, so "rc045" gives 45. The id is not checked against a year, so
    // 366 is accepted at all times.
    for (std::size_t i = 2; i < 5; ++i) {
        if (kuvoId[i] < '0' || kuvoId[i] > '9')
            return false;
        tag = tag * 10 + (kuvoId[i] - '0');
    }
    if (tag < 1 || tag > 366)
        return false;

    // The check character comes from a weighted sum over the first 31 characters, with weight 4 at
    // even and 9 at odd positions. For "rc001" followed by 26 zeros: r is 26 and gives 104, c is
    // 12 and gives 108, the 1 at position 4 gives 4. The sum 216 modulo 35 is 6, so the last
    // character must be "6".
    std::size_t summe = 0;
    for (std::size_t i = 0; i < KUVO_ID_LAENGE; ++i) {
        const std::size_t p = KUVO_ALPHABET.find(kuvoId[i]);
        if (p == std::string_view::npos)
            return false;
        // The last character must belong to the alphabet as well, but stays out of the sum that it
        // is compared with.
        if (i + 1 < KUVO_ID_LAENGE)
            summe += p * (i % 2 == 0 ? 4 : 9);
    }
    return kuvoId.back() == KUVO_ALPHABET[summe % KUVO_ALPHABET.size()];
}

bool CheckKuvoDaten::pruefeUuidFormat(const std::string& text, std::string& grund)
{
    static constexpr std::size_t BINDESTRICHE[] = {8, 13, 18, 23};
    static constexpr std::size_t VERSION = 14, VARIANTE = 19;
    // Must stay ahead of the other tests, which index positions up to 23 without a bounds check.
    // The length counts the 32 hex digits and 4 hyphens.
    if (text.size() != 36) {
        grund = "Falsche Laenge";
        return false;
    }
    for (std::size_t i : BINDESTRICHE) {
        if (text[i] != '-') {
            grund = "Bindestriche \"-\" nicht richtig gesetzt";
            return false;
        }
    }
    if (text[VERSION] != '4') {
        grund = "Falsche UUID-Version";
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The four hyphen positions were checked above and are skipped here, so a hyphen at
        // another position is reported as a forbidden character.
        const bool bindestrich =
            std::find(std::begin(BINDESTRICHE), std::end(BINDESTRICHE), i) != std::end(BINDESTRICHE);
        if (!bindestrich && !istHex(text[i])) {
            grund = "Unerlaubte Zeichen";
            return false;
        }
    }
    // The variant sits in the top two bits of this digit, which must be binary 10. That leaves 8,
    // 9, a and b, in either case for the letters.
    if (std::string_view("89abAB").find(text[VARIANTE]) == std::string_view::npos) {
        grund = "Falsche Variant-Bits";
        return false;
    }
    return true;
}

int32_t CheckKuvoDaten::process(iface::IProcessingParameters& parameter, YUQDaten& block, const ProcessingContext&,
                                iface::IResultSink&)
{
    const YUQKuvoDaten& kuvo = block.getKuvoDaten();
    // Comes before the permission tests, so a block without KUVO data passes even where such data
    // is not permitted.
    if (kuvo.istLeer())
        return status::OK;
    // With the marker test switched on, an empty test marker is refused even if the list is empty,
    // because the list lookup tests the text first.
    if (!kuvoErlaubt_ || (testmerkerPruefen_ && !istInListe(parameter.getVersanddaten().getTestmerker(),
                                                            erlaubteTestmerker_))) {
        logLine(4, NICHT_ERLAUBT);
        return status::KUVO_NICHT_ERLAUBT;
    }
    // Besides the settings, the metadata of the data type itself must carry this annotation.
    if (!hatAnnotation(meta_, "KUVO_DV")) {
        logLine(4, "Fuer diese Datenart duerfen keine KUVO-bezogenen Angaben gemacht werden");
        return status::KUVO_NICHT_ERLAUBT;
    }

    const std::string ticket = "\"" + block.getNutzdatenTicket() + "\"";
    const std::string kuvoId = kuvo.getKuvoId();
    if (kuvoId.empty()) {
        logText(1, "KuvoDaten: Nutzdatenblock ", ticket, " enthaelt KUVO-bezogene Angaben, aber keine KuvoId");
        return status::KUVO_OHNE_KUVOID;
    }
    if (!pruefeKuvoIdFormat(kuvoId)) {
        logText(1, "KuvoDaten: Ungueltig formatierte KuvoId in Nutzdatenblock ", ticket);
        return status::KUVO_KUVOID;
    }
    // Optional: an empty id passes both the length test and the loop below.
    const std::string verifikationsId = kuvo.getVerifikationsId();
    if (verifikationsId.size() > VERIFIKATIONS_ID_MAX) {
        logText(1, "KuvoDaten: VerifikationsId in Nutzdatenblock ", ticket, " enthaelt zu viele Zeichen");
        return status::KUVO_VERIFIKATIONSID;
    }
    // Accepts printable ASCII without the space. Reading the bytes as unsigned puts those of
    // multi-byte UTF-8 characters above 0x7E, so they are refused.
    for (unsigned char c : verifikationsId) {
        if (c < 0x21 || c > 0x7E) {
            logText(1, "KuvoDaten: VerifikationsId in Nutzdatenblock ", ticket, " enthaelt unerlaubte Zeichen");
            return status::KUVO_VERIFIKATIONSID;
        }
    }
    return pruefeReferenzIds(block);
}

int32_t CheckKuvoDaten::pruefeReferenzIds(const YUQDaten& block) const
{
    const std::string ticket = "\"" + block.getNutzdatenTicket() + "\"";
    // Holds the forms whose container has already passed, so fields of the same form don't repeat
    // that lookup. A refused form never gets in, because its failure ends the method.
    std::set<std::string> gepruefteVordrucke;
    std::set<std::string> referenzIds;
    // The iterator belongs to this method and is released on every return path.
    std::unique_ptr<rt::IKuvoDatenIterator> it(block.getKuvoDaten().createIterator());
    for (; it->hasNext(); it->next()) {
        const rt::IIdentifier& id = *it->getIdentifier();
        const std::string referenzId = it->getWert();
        const std::string feld = "\"" + bildeIndexPfad(id) + "\"";

        std::string grund;
        if (!pruefeUuidFormat(referenzId, grund)) {
            logText(1, "KuvoDaten: Nutzdatenblock ", ticket, ", ReferenzID von Feld ", feld,
                    " ist nicht im UUID-Format: ", grund);
            return status::KUVO_REFERENZID;
        }
        // A reference must point to a field that has a value in this same block.
        if (block.getWert(&id).empty()) {
            logText(1, "KuvoDaten: Nutzdatenblock ", ticket, ", fuer das Feld ", feld,
                    " wurde eine ReferenzId aber kein Wert angegeben.");
            return status::KUVO_REFERENZID;
        }

        const std::string vordruck = "/" + ersterPfadelement(id);
        // An empty first path element leaves just "/", which has length 1 and names no form.
        if (vordruck.size() < 2) {
            logLine(4, "Name des Vordrucks konnte nicht bestimmt werden");
            return status::INTERN;
        }
        const std::string feldName = id.getName();
        if (!gepruefteVordrucke.count(vordruck)) {
            if (int32_t code = pruefeAusschluss(findeMetaContainer(meta_, vordruck), "Metacontainer", feldName))
                return code;
            gepruefteVordrucke.insert(vordruck);
        }
        // The exclusion can sit on the single field as well as on its form, so this test runs for
        // each field even when the form is already known to pass.
        if (int32_t code = pruefeAusschluss(findeMetaFeld(meta_, feldName), "Metafeld", feldName))
            return code;
        // Lower-casing makes two spellings of one UUID count as a duplicate, since the format test
        // accepts both cases.
        if (!referenzIds.insert(util::utf8str::toLowerUtf8(referenzId)).second) {
            logText(1, "KuvoDaten: Der Nutzdatenblock ", ticket, " enthaelt mehrfach vorkommende ReferenzIDs");
            return status::KUVO_REFERENZID_MEHRFACH;
        }
    }
    return status::OK;
}

} // namespace oska::yuq2
