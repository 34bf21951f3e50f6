/*
 * Runs the formal check of a payload and fills the data context with what passes. Entries are
 * sorted by name into fields, containers and unknown names, then checked for index count, index
 * ranges, sub-area and value, with findings going to the caller's result. Accepted values are
 * first gathered in a GepruefteWerte; after the loop the missing parent containers are added and
 * the whole set is moved into the context. Unknown names are reported last. Metadata answers are
 * remembered per name for the life of the object, and the data must be set in the context before
 * pruefeFormal runs.
 */
#include "rules-runtime/core/check/CheckCommand.h"

#include "rules-runtime/core/facades/FeldWerteIteratorWrapper.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/values/GermanLocalTime.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/interfaces/IIdentifier.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/support/RuntimePfad.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/identifiers/UsbMapping.h"
#include "rules-runtime/core/support/RuntimeUtf8.h"
#include "rules-runtime/core/support/VektorHelfer.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/FormaleFehlerDokument.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/LegalCharTester.h"
#include "util/MessageText.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/any.hpp>

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// The index errors below their range (running number, row, sub-area, context) are
// reported without an info line; every other formal error of the check writes one.
bool mitLog(uint32_t code) { return code != 68 && code != 70 && code != 72 && code != 83; }

const std::string REGELPFAD = "formalePruefung";
// Counted in characters, not bytes; a value of exactly this length is still accepted.
constexpr std::size_t MAX_WERTLAENGE = 99999;

// Misuse by the caller is reported, not dereferenced.
template <typename T>
T* nichtNull(T* zeiger, const char* was)
{
    if (zeiger == nullptr) {
        throw std::invalid_argument(std::string("Fehlerhafter Aufruf: ") + was + " fehlt.");
    }
    // Returning the pointer lets the check sit inside a member initialiser, ahead of the first
    // dereference.
    return zeiger;
}

bool istBlankOderTab(char c) { return c == ' ' || c == '\t'; }

std::string textAusAny(const boost::any* wert)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // or non-string property ends up as empty text.
    const auto* text = wert == nullptr ? nullptr : boost::any_cast<std::string>(wert);
    return text == nullptr ? std::string() : *text;
}

// Whether the identifier is the container holding kind, whose name is elternName:
// the same sub-area, the name, and kind's indices but the last (all of them when one).
bool istElternContainer(const RtInternalIdentifier& eltern, const FeldName& elternName, const RtInternalIdentifier& kind)
{
    const auto& indizes = kind.getIndizes();
    // Indices {2, 5, 1} belong to a parent with {2, 5}, while a single index {4} is shared by
    // parent and child. This must match how ergaenzeUebergeordneteContainer shortens them.
    const std::size_t n = indizes.size() > 1 ? indizes.size() - 1 : indizes.size();
    const auto& elternIndizes = eltern.getIndizes();
    // The size comparison has to precede std::equal, which reads as many of kind's indices as the
    // parent has. Comparing the name addresses first saves a text comparison when both use the
    // same name object.
    return eltern.getUsb() == kind.getUsb() && elternIndizes.size() == n &&
           std::equal(elternIndizes.begin(), elternIndizes.end(), indizes.begin()) &&
           eltern.getSemanticIndexSpec().istOhne() &&
           (&eltern.getName() == &elternName.text() || eltern.getName() == elternName.text());
}

ValidierungsModus standardModus()
{
    // The rule kind ALLE makes bestimmeFormaleFehlerMelden true, so a run with these defaults
    // reports formal errors.
    return ValidierungsModus(nullptr, DarstellungsParameter(), ValidierungsModus::VOLLSTAENDIG,
                             ValidierungsModus::ALLE, germanLocalNow());
}

DarstellungsInformation baueDarstellung(const IMetaDataValidierung& meta, const DarstellungsParameter& parameter)
{
    // The reference year is asked for before the separator.
    const uint32_t jahr = meta.getVZJahr();
    return DarstellungsInformation(meta.getDezimaltrenner(), parameter, jahr);
}

std::unique_ptr<LegalCharTester> baueZeichenTester(const IMetaDataValidierung& meta)
{
    // Separate locals fix the order of the three metadata calls; written as arguments of one call,
    // their order would be unspecified.
    const bool abgeschaltet = meta.istZeichenpruefungAbgeschaltet();
    const TrieNode& folgen = meta.getErlaubteZeichenfolgen();
    const ZeichenBereichMenge& bereiche = meta.getErlaubteZeichenbereiche();
    return std::make_unique<LegalCharTester>(bereiche, folgen, abgeschaltet);
}

} // namespace

// Members are initialised in the order of their declaration. A null logger or null metadata
// therefore throws before any later initialiser dereferences meta, and the data context receives
// the addresses of members that already exist. Reordering the declarations would break both. The
// rule set pointer is stored without a null check.
CheckCommand::CheckCommand(IValidatorIntern* r, const ValidierungsModus& m, const IMetaDataValidierung* meta,
                           ILogger* l)
    : logger(nichtNull(l, "der Logger")),
      modus(m),
      darstellung(baueDarstellung(*nichtNull(meta, "die Metadatensicht"), modus.getDarstellungsParameter())),
      regelmenge(r),
      metaDaten(meta),
      gemerkteMetaDaten(*meta),
      datenKontext(&gemerkteMetaDaten, &modus, &darstellung),
      zeichenTester(baueZeichenTester(*meta)),
      formaleFehlerMelden(bestimmeFormaleFehlerMelden(modus.getRegelart()))
{
}

// Delegates first, so the data context is complete when it gets the data. With the other
// constructor the caller sets the data through getDatenKontext().
CheckCommand::CheckCommand(IValidatorIntern* r, const IMetaDataValidierung* meta, ILogger* l, IDaten* daten)
    : CheckCommand(r, standardModus(), meta, l)
{
    datenKontext.setDaten(daten);
}

// Defined here because the header only forward-declares LegalCharTester, and the unique_ptr needs
// the complete type to delete it.
CheckCommand::~CheckCommand() = default;

bool CheckCommand::bestimmeFormaleFehlerMelden(int32_t regelart)
{
    return regelart == ValidierungsModus::FEHLER || regelart == ValidierungsModus::ALLE;
}

std::string CheckCommand::getFehlertext(uint32_t fehlercode) { return getDefaultFehlertext(fehlercode); }

void CheckCommand::fuegeFormalenFehlerHinzuOhneLog(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                                   const std::string& errorKey, const std::string& text)
{
    if (!formaleFehlerMelden) {
        return;
    }
    const std::string anzeige = datenKontext.getDaten()->getAnzeigetext(&eintrag);
    // All occurrences of the placeholder are replaced; a text without it goes out unchanged.
    ergebnis->addFehler(REGELPFAD, errorKey, eintrag, boost::algorithm::replace_all_copy(text, "<fieldName>", anzeige));
}

void CheckCommand::fuegeFormalenFehlerHinzu(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                            const std::string& errorKey, const std::string& text)
{
    // The level is tested first so that the message is not built in vain. The line names the field
    // itself, so text is logged with its placeholder still in it.
    if (formaleFehlerMelden && logger.isInfoEnabled()) {
        logger.info("Feld <" + oska::util::quoteForMessage(datenKontext.getDaten()->getAnzeigetext(&eintrag)) +
                    "> hat formalen Fehler " +
                    errorKey + ": " + text);
    }
    fuegeFormalenFehlerHinzuOhneLog(ergebnis, eintrag, errorKey, text);
}

// Reporting has no influence on the checks' return values: a run that reports no formal errors
// still rejects the same entries.
void CheckCommand::melde(IErgebnis* ergebnis, const IIdentifier& eintrag, uint32_t code, const std::string& text)
{
    const std::string& schluessel = formalFehlerSchluessel(static_cast<int32_t>(code));
    if (mitLog(code)) {
        fuegeFormalenFehlerHinzu(ergebnis, eintrag, schluessel, text);
    } else {
        fuegeFormalenFehlerHinzuOhneLog(ergebnis, eintrag, schluessel, text);
    }
}

void CheckCommand::melde(IErgebnis* ergebnis, const IIdentifier& eintrag, uint32_t code)
{
    melde(ergebnis, eintrag, code, getFehlertext(code));
}

void CheckCommand::pruefeFormal(IErgebnis* ergebnis)
{
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    nichtNull(ergebnis, "das Ergebnis");
    IDaten* daten = nichtNull(datenKontext.getDaten(), "die Daten");
    const auto start = logger.getStartzeit();
    // Results are gathered first because completing the parents and ordering the registration need
    // the whole set of accepted values.
    GepruefteWerte gepruefte;
    {
        FeldWerteIteratorWrapper eintraege(logger.getLogger(), daten->createIterator());
        while (eintraege.hatNaechstes()) {
            pruefeEintrag(ergebnis, *eintraege.aktuellesElement(), gepruefte);
            eintraege.weiter();
        }
        // These steps rely on the finished loop: it has filled gepruefte and recorded the faulty
        // and unknown entries in the data context.
        uebernehmeGepruefteWerte(gepruefte);
        datenKontext.uebernehmeFormalFehlerhafte();
        meldeUnbekannteFelder(ergebnis);
        if (logger.isTraceEnabled()) {
            logger.logDauer("Die formale Pruefung benoetigt ", start);
        }
    }
}

// The key is the name as the payload spells it, so two spellings of one field get separate entries
// with the same unique name. References into an unordered_map survive later insertions, so the
// result stays usable while further names are added.
const CheckCommand::NamensAngaben& CheckCommand::angabenZu(const std::string& name)
{
    const auto bekannt = angabenJeName.find(name);
    if (bekannt != angabenJeName.end()) {
        return bekannt->second;
    }
    NamensAngaben angaben;
    // Fields are asked for first, so a name defined as both field and container is treated as a
    // field.
    if (gemerkteMetaDaten.istFeldDefiniert(name)) {
        const std::string& uniqueName = gemerkteMetaDaten.uniqueName(name);
        angaben.art = NamensAngaben::Art::Feld;
        angaben.name = FeldName::aus(uniqueName);
        // A pointer to the vector owned by the metadata view is kept, so that vector must stay in
        // place as long as this cache is used.
        angaben.maxIndizes = &gemerkteMetaDaten.maxIndicesZuFeld(uniqueName);
        // A name with a leading "/" is looked up by its unique name, any other as written. mitUsb
        // below always asks with the unique name, so the two answers need not agree.
        angaben.maxUsb = gemerkteMetaDaten.getMaxUsb(!name.empty() && name.front() == '/' ? uniqueName : name);
        angaben.mitUsb = gemerkteMetaDaten.getMaxUsb(uniqueName) != KEIN_USB;
        angaben.format = gemerkteMetaDaten.getFormatDefinition(uniqueName);
        // A missing format is tolerated here; pruefeFeld throws once an entry of that field has
        // passed its index and sub-area checks.
        if (angaben.format != nullptr) {
            const auto* stringFormat = dynamic_cast<const FormatDefinitionString*>(angaben.format);
            angaben.ersetztDurchX = stringFormat != nullptr && stringFormat->ersetztWertDurchX();
            angaben.ohneZeichenpruefung = darstellung.istKonvertiereEnumerationen() &&
                                          textAusAny(angaben.format->getWert("Feldtyp")) == "Enumeration";
        }
    } else if (gemerkteMetaDaten.istContainerDefiniert(name) && !gemerkteMetaDaten.istHModell()) {
        // In the H model this branch is not taken, so a container entry keeps Art::Unbekannt and
        // is handled like an unknown field.
        angaben.art = NamensAngaben::Art::Container;
        angaben.name = FeldName::aus(name);
        angaben.maxIndizes = &gemerkteMetaDaten.maxIndicesZuContainer(name);
    }
    return angabenJeName.emplace(name, std::move(angaben)).first->second;
}

void CheckCommand::pruefeEintrag(IErgebnis* ergebnis, const IIdentifier& eintrag, GepruefteWerte& gepruefte)
{
    const NamensAngaben& angaben = angabenZu(eintrag.getName());
    switch (angaben.art) {
    case NamensAngaben::Art::Feld:
        pruefeFeld(ergebnis, eintrag, angaben, gepruefte);
        break;
    case NamensAngaben::Art::Container:
        pruefeContainerEintrag(ergebnis, eintrag, angaben, gepruefte);
        break;
    case NamensAngaben::Art::Unbekannt:
        // Just noted for now; meldeUnbekannteFelder reports these after the loop.
        datenKontext.erfasseUnbekanntesFeld(eintrag);
        break;
    }
}

void CheckCommand::pruefeFeld(IErgebnis* ergebnis, const IIdentifier& eintrag, const NamensAngaben& angaben,
                              GepruefteWerte& gepruefte)
{
    // The first failing check ends the chain, so an entry gets at most one of these errors. The
    // count must come first, because the upper limits are read by index position. Entries rejected
    // here are dropped without being recorded as formally faulty, unlike those with a bad value.
    if (!pruefeIndexAnzahl(ergebnis, eintrag, angaben.maxIndizes->size()) ||
        !pruefeIndexWerte(ergebnis, eintrag, *angaben.maxIndizes) || !pruefeUsb(ergebnis, eintrag, angaben.maxUsb)) {
        return;
    }
    IDaten& daten = *datenKontext.getDaten();
    if (logger.isTraceEnabled()) {
        logger.trace("Field == " + daten.getAnzeigetext(&eintrag));
    }
    // Built with the shared unique name, but still with the sub-area number from the payload;
    // uebernehmeGepruefteWerte swaps in the internal number.
    RtInternalIdentifier identifier(angaben.name, eintrag.getIndizes(), eintrag.getUsb());
    if (angaben.format == nullptr) {
        // A gap in the metadata is not a finding about the payload, so it aborts the check with an
        // exception.
        throw std::runtime_error("Feld <" + identifier.getName() + "> hat keine Formatdefinition");
    }
    // For such formats the payload value is not even read: "X" is stored as raw and converted
    // value, and no value check takes place.
    if (angaben.ersetztDurchX) {
        merkeGeprueftenWert(gepruefte, angaben, std::move(identifier), "X", "X");
        return;
    }
    std::string wert = daten.getWert(&eintrag);
    // A character takes at least one byte: only a long value can exceed the limit.
    if (wert.size() > MAX_WERTLAENGE && utf8Laenge(wert) > MAX_WERTLAENGE) {
        melde(ergebnis, eintrag, 77);
        datenKontext.erfasseFormalFehlerhaft(eintrag);
        return;
    }
    // Line ends are unified after the length check, so "\r\n" counts as two characters there. A
    // lone "\r" stays and reaches the character check.
    if (wert.find('\r') != std::string::npos) {
        boost::algorithm::replace_all(wert, "\r\n", "\n");
    }
    // Status 1 rejects the value. Status 2 is counted in nichtZaehlendeFehler, yet the value is
    // kept and converted like a correct one.
    const int32_t status = pruefeFeldwert(ergebnis, wert, eintrag, angaben);
    if (status == 1) {
        datenKontext.erfasseFormalFehlerhaft(eintrag);
        return;
    }
    if (status == 2) {
        ++nichtZaehlendeFehler;
    }
    // Converted in a statement of its own, because the call below moves wert away and the order of
    // argument evaluation is not fixed.
    std::string konvertiert =
        angaben.format->konvertiere(wert, darstellung, false, modus.getSteuernummerDefinitionen());
    merkeGeprueftenWert(gepruefte, angaben, std::move(identifier), std::move(wert), std::move(konvertiert));
}

bool CheckCommand::pruefeIndexAnzahl(IErgebnis* ergebnis, const IIdentifier& eintrag, std::size_t erwartet)
{
    const std::size_t angegeben = eintrag.getIndizes().size();
    if (angegeben == erwartet) {
        return true;
    }
    // The code's own placeholders are filled in here, for example 1 specified and 2 expected;
    // "<fieldName>" is left for the reporting step.
    std::string text = getFehlertext(82);
    boost::algorithm::replace_all(text, "<fieldPathName>", eintrag.getName());
    boost::algorithm::replace_all(text, "<numberOfIndicesSpecified>", zuText(static_cast<int32_t>(angegeben)));
    boost::algorithm::replace_all(text, "<numberOfIndicesExpected>", zuText(static_cast<int32_t>(erwartet)));
    melde(ergebnis, eintrag, 82, text);
    return false;
}

bool CheckCommand::pruefeIndexWerte(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                    const std::vector<int32_t>& maxIndizes)
{
    // All lower limits are checked before any upper one: {9, 0} with limits {5, 5} is reported
    // with code 70 for the 0, not with 69 for the 9.
    return pruefeIndexUntergrenzen(ergebnis, eintrag) && pruefeIndexObergrenzen(ergebnis, eintrag, maxIndizes);
}

bool CheckCommand::pruefeIndexUntergrenzen(IErgebnis* ergebnis, const IIdentifier& eintrag)
{
    const auto& indizes = eintrag.getIndizes();
    if (indizes.empty()) {
        return true;  // nothing to check: the count check has accepted an empty vector
    }
    // The position decides the code: the first index gives 68, the last 70 and one in between 83.
    // So {0} gives 68, {1, 2, 0} gives 70 and {1, 0, 2} gives 83. The first violation ends the
    // check.
    if (indizes.front() < 1) {
        melde(ergebnis, eintrag, 68);
        return false;
    }
    for (std::size_t i = 1; i < indizes.size(); ++i) {
        if (indizes[i] >= 1) {
            continue;
        }
        if (i + 1 == indizes.size()) {
            melde(ergebnis, eintrag, 70);
            return false;
        }
        std::string text = getFehlertext(83);
        boost::algorithm::replace_all(text, "<groupName>", pfadPraefix(eintrag.getName(), static_cast<int32_t>(i)));
        boost::algorithm::replace_all(text, "<groupIndexSpecified>", zuText(indizes[i]));
        melde(ergebnis, eintrag, 83, text);
        return false;
    }
    return true;
}

bool CheckCommand::pruefeIndexObergrenzen(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                          const std::vector<int32_t>& maxIndizes)
{
    const auto& indizes = eintrag.getIndizes();
    if (indizes.empty()) {
        return true;
    }
    // Mirrors the lower limits with codes 69, 71 and 84. With limits {10, 3, 5}, {1, 4, 2} gives
    // 84 and {1, 3, 6} gives 71. at() would throw if there were fewer limits than indices, which
    // the preceding count check rules out.
    if (indizes.front() > maxIndizes.at(0)) {
        melde(ergebnis, eintrag, 69);
        return false;
    }
    for (std::size_t i = 1; i < indizes.size(); ++i) {
        if (indizes[i] <= maxIndizes.at(i)) {
            continue;
        }
        if (i + 1 == indizes.size()) {
            melde(ergebnis, eintrag, 71);
            return false;
        }
        std::string text = getFehlertext(84);
        boost::algorithm::replace_all(text, "<groupName>", pfadPraefix(eintrag.getName(), static_cast<int32_t>(i)));
        boost::algorithm::replace_all(text, "<groupIndexSpecified>", zuText(indizes[i]));
        boost::algorithm::replace_all(text, "<maxGroupIndex>", zuText(maxIndizes[i]));
        melde(ergebnis, eintrag, 84, text);
        return false;
    }
    return true;
}

bool CheckCommand::pruefeUsb(IErgebnis* ergebnis, const IIdentifier& eintrag, int32_t maxUsb)
{
    const auto usb = static_cast<int32_t>(eintrag.getUsb());
    uint32_t fehler = 0;
    // For a field with limit 3, a missing sub-area gives 74, 0 gives 72, 4 gives 73 and 2 passes.
    // A field without sub-areas gives 75 for any number. KEIN_USB is handled before the range
    // tests, so the marker is not taken for a number.
    if (maxUsb == KEIN_USB) {
        fehler = usb == KEIN_USB ? 0 : 75;
    } else if (usb == KEIN_USB) {
        fehler = 74;
    } else if (usb >= 1) {
        fehler = usb <= maxUsb ? 0 : 73;
    } else {
        fehler = 72;
    }
    if (fehler != 0) {
        melde(ergebnis, eintrag, fehler);
    }
    return fehler == 0;
}

int32_t CheckCommand::pruefeFeldwert(IErgebnis* ergebnis, const std::string& wert, const IIdentifier& eintrag,
                                     const NamensAngaben& angaben)
{
    uint32_t fehler = 0;
    // The order sets which single error is reported, and testing for empty first makes front() and
    // back() valid. A value with blanks at both ends gives 78, but a forbidden character anywhere
    // takes precedence with 81.
    if (wert.empty()) {
        fehler = 76;
    } else if (!angaben.ohneZeichenpruefung && !zeichenTester->istGueltig(wert)) {
        fehler = 81;
    } else if (istBlankOderTab(wert.front())) {
        fehler = 78;
    } else if (istBlankOderTab(wert.back())) {
        fehler = 79;
    }
    if (fehler != 0) {
        melde(ergebnis, eintrag, fehler);
        return 1;
    }
    // The reporting flag is passed negated. The format validates in either case, so its status
    // also decides about the value in a run that reports nothing.
    const FeldPruefKontext kontext(wert, &eintrag, ergebnis, !formaleFehlerMelden, &darstellung,
                                   modus.getSteuernummerDefinitionen(), &logger, datenKontext.getDaten());
    return angaben.format->validiere(kontext, *metaDaten);
}

void CheckCommand::pruefeContainerEintrag(IErgebnis* ergebnis, const IIdentifier& eintrag,
                                          const NamensAngaben& angaben, GepruefteWerte& gepruefte)
{
    // Containers get the index checks but neither a sub-area check nor a value check.
    if (!pruefeIndexAnzahl(ergebnis, eintrag, angaben.maxIndizes->size()) ||
        !pruefeIndexWerte(ergebnis, eintrag, *angaben.maxIndizes)) {
        return;
    }
    std::string wert = datenKontext.getDaten()->getWert(&eintrag);
    // An empty container entry is not kept, though the container may still be added later as the
    // parent of an accepted value.
    if (!wert.empty()) {
        // The copy must be made before wert is moved; raw and converted value are the same for a
        // container.
        std::string kopie = wert;
        gepruefte.fuegeHinzu(RtInternalIdentifier(angaben.name, eintrag.getIndizes(), eintrag.getUsb()),
                             std::move(wert), std::move(kopie));
    }
}

void CheckCommand::merkeGeprueftenWert(GepruefteWerte& gepruefte, const NamensAngaben& angaben,
                                       RtInternalIdentifier identifier, std::string wert, std::string konvertiert)
{
    const auto [position, eingefuegt] =
        gepruefte.fuegeHinzu(std::move(identifier), std::move(wert), std::move(konvertiert));
    // An entry that was not newly inserted is not registered with the mapping again. The stored
    // entry is read back because the arguments have been moved from.
    if (eingefuegt && angaben.mitUsb) {
        const GepruefteWerte::Eintrag& eintrag = gepruefte[position];
        datenKontext.getUsbMapping().registriereIndexfeldwert(eintrag.identifier, eintrag.konvertiert);
    }
}

void CheckCommand::uebernehmeGepruefteWerte(GepruefteWerte& gepruefte)
{
    // Must run before the transfer, so that the added parents are registered together with the
    // payload's own values.
    ergaenzeUebergeordneteContainer(gepruefte);
    // Two things hang on the order of registration, both in identifier order: the internal
    // sub-area numbers, handed out as sub-areas are first met, and the instance named by a
    // key repeated within a group (the last one registered). So the values with a sub-area
    // and those of index fields go in identifier order; the others stay in payload order.
    const auto inOrdnung = [this](const GepruefteWerte::Eintrag& eintrag) {
        // Sub-area 0 counts as none here, so such a value keeps its payload order unless it
        // belongs to an index field.
        const auto usb = static_cast<int32_t>(eintrag.identifier.getUsb());
        return (usb != 0 && usb != KEIN_USB) || namensObjekt(eintrag.identifier).istIndexFeld;
    };
    // Each entry moves into the data context, so no value is held twice.
    for (GepruefteWerte::Eintrag* eintrag : gepruefte.zurUebernahme(inOrdnung)) {
        RtInternalIdentifier& intern = eintrag->identifier;
        // The payload's sub-area number is replaced by the internal one before the identifier is
        // moved. By now the loop has registered all index field values with the mapping.
        intern.setUsb(static_cast<uint32_t>(datenKontext.getUsbMapping().interneNummer(intern)));
        datenKontext.registriereWert(std::move(intern), std::move(eintrag->wert), std::move(eintrag->konvertiert));
    }
    // Needs the complete set of registered values. The entries in gepruefte have been moved from
    // and must not be read any more.
    datenKontext.ergaenzeSchluesselVorgaben();
}

const CheckCommand::NamensObjekt& CheckCommand::namensObjekt(const RtInternalIdentifier& identifier)
{
    // Lookup goes by the address of the name text, not its content. Equal names held in two
    // objects merely cost a second entry.
    const std::string* text = &identifier.getName();
    const auto bekannt = namensObjekte.find(text);
    if (bekannt != namensObjekte.end()) {
        return bekannt->second;
    }
    FeldName::Zeiger name = identifier.getFeldName();
    // The parent as RtInternalIdentifier::getElternContainer names it: the metadata path
    // cut before its last "/".
    const std::string& pfad = gemerkteMetaDaten.pfadName(name->text());
    const auto schnitt = pfad.rfind('/');
    // "/a/b" gives "/a", while "/a" gives an empty text and thus a null parent, which ends the
    // chain. A path without "/" yields itself.
    std::string eltern = schnitt == std::string::npos ? pfad : pfad.substr(0, schnitt);
    NamensObjekt objekt{name, eltern.empty() ? nullptr : FeldName::aus(std::move(eltern)),
                        gemerkteMetaDaten.istIndexFeld(name->text())};
    return namensObjekte.emplace(text, std::move(objekt)).first->second;
}

void CheckCommand::ergaenzeUebergeordneteContainer(GepruefteWerte& gepruefte)
{
    // The H model gets no added containers, in line with angabenZu, which accepts none there.
    if (gemerkteMetaDaten.istHModell() || gepruefte.empty()) {
        return;
    }
    // Each entry's chain of parents up to the first one already there; a parent added
    // here has its own chain added with it, so only the entries of the payload are walked.
    // Neighbours in the payload mostly share their parent, so it is compared first.
    constexpr std::size_t KEINE = static_cast<std::size_t>(-1);
    std::size_t letzteEltern = KEINE;
    // Taken before the loop because gepruefte grows while parents are added.
    const std::size_t ausDenDaten = gepruefte.size();
    for (std::size_t i = 0; i < ausDenDaten; ++i) {
        std::size_t kind = i;
        for (bool direkt = true;; direkt = false) {
            // Fetched anew by position in every round, since an insertion may move the entries; k
            // is not used after the insertion below.
            const RtInternalIdentifier& k = gepruefte[kind].identifier;
            const FeldName::Zeiger& eltern = namensObjekt(k).eltern;
            // The shortcut is for direct parents alone, as letzteEltern remembers one of those.
            // Its own chain was completed when it was first met, so the walk can stop.
            if (!eltern || (direkt && letzteEltern != KEINE &&
                            istElternContainer(gepruefte[letzteEltern].identifier, *eltern, k))) {
                break;
            }
            std::vector<int32_t> indizes = k.getIndizes();
            // Each level drops the last index but keeps at least one: "/a/b/c" with {2, 5, 1} adds
            // "/a/b" with {2, 5}, then "/a" with {2}, and stops there.
            if (indizes.size() > 1) {
                indizes.pop_back();
            }
            const auto [position, eingefuegt] =
                gepruefte.fuegeHinzu(RtInternalIdentifier(eltern, std::move(indizes), k.getUsb()), "X", "X");
            // Remembered even if the parent was already present, since the next entry can use it
            // either way.
            if (direkt) {
                letzteEltern = position;
            }
            if (!eingefuegt) {
                break;
            }
            kind = position;
        }
    }
}

void CheckCommand::meldeUnbekannteFelder(IErgebnis* ergebnis)
{
    for (const auto& [name, eintrag] : datenKontext.getUnbekannteFelder()) {
        // A missing sub-area stays missing, while any given number is reported as 0: an unknown
        // field in sub-area 3 appears with 0.
        const uint32_t usb = eintrag.getUsb() == KEIN_USB_U ? KEIN_USB_U : 0;
        const RtExternalIdentifier gemeldet(name, eintrag.getIndizes(), usb);
        melde(ergebnis, gemeldet, 80);
    }
}

} // namespace sorvikrules_52_0
