/*
 * Builds an XML envelope with sample data by walking the form's metadata. generatePayload writes
 * the fixed head, goes through the root containers in metadata order and lets Writer descend into
 * the chosen ones; Writer asks beispielWert for a value for each field and leaves out the fields
 * that get none. The fixed text and the generated elements go into one string, so the order of the
 * calls is the order of the document. The metadata is read by key through wert, which treats an
 * unset or differently typed entry as absent.
 */
#include "tools/payload/PayloadGenerator.h"

#include <boost/any.hpp>

#include <vector>

#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "util/xml/XmlEntities.h"

namespace oska::tools {
namespace rt = sorvikrules_52_0;

namespace {

using ContainerListe = std::vector<const rt::IMetaContainer*>;
using FeldListe = std::vector<const rt::IMetaFeld*>;

// The pointer form of any_cast answers null on a type mismatch instead of throwing, so T must be
// exactly the stored type: an entry held as another integer type reads as absent under int32_t.
template <class T>
const T* wert(const rt::IMetaEntity& e, const std::string& key)
{
    const boost::any& v = e.getWert(key);
    return v.empty() ? nullptr : boost::any_cast<T>(&v);
}

std::string text(const rt::IMetaEntity& e, const std::string& key)
{
    const std::string* s = wert<std::string>(e, key);
    return s ? *s : std::string();
}

// The caller chooses what an absent entry means: 0 stands for no length limit or no decimals, 1
// for a container that does not repeat.
int32_t zahl(const rt::IMetaEntity& e, const std::string& key, int32_t standard)
{
    const int32_t* n = wert<int32_t>(e, key);
    return n ? *n : standard;
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole string is kept;
// "A/B/C" gives "C".
std::string letzterTeil(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }

// A value that fits the field's format; empty for types whose values need check digits.
std::string beispielWert(const rt::IMetaFeld& feld, int variante)
{
    const std::string typ = text(feld, "Feldtyp");
    if (typ == "Zahl" || typ == "GeldBetragOhneCent" || typ == "GeldBetragMitCent") {
        // The variant keeps rows apart: row 1 with two decimals gives "101,00", row 2 "102,00".
        std::string v = std::to_string(100 + variante);
        const int32_t stellen = zahl(feld, "Nachkommastellen", 0);
        if (stellen > 0)
            v += "," + std::string(static_cast<std::size_t>(stellen), '0');
        // A short field (a rate such as "0,10") gets the smallest positive value.
        const int32_t max = zahl(feld, "MaxLaenge", 0);
        // With two decimals and a maximum length of 4, "101,00" is too long and becomes "0,01";
        // without decimals the fallback is "1".
        if (max > 0 && static_cast<int32_t>(v.size()) > max)
            v = stellen > 0 ? "0," + std::string(static_cast<std::size_t>(stellen) - 1, '0') + "1" : "1";
        return v;
    }
    if (typ == "Datum") {
        // "Format" holds the pattern in its German form, "TT.MM.JJJJ".
        std::string muster = text(feld, "Format");
        // Replaces each occurrence of a placeholder, so "TT.MM.JJJJ" becomes "15.06.2021". The
        // inner loop ends because the digits put in never contain the placeholder searched for.
        for (auto [teil, ersatz] : {std::pair{"TT", "15"}, {"MM", "06"}, {"JJJJ", "2021"}})
            for (std::size_t p; (p = muster.find(teil)) != std::string::npos;)
                muster.replace(p, std::string(teil).size(), ersatz);
        return muster;
    }
    if (typ == "Ja" || typ == "JaNein")
        return text(feld, "WertWahr");
    if (typ == "Enumeration" || typ == "NichtAbgeschlosseneEnumeration") {
        const auto* werte = wert<std::vector<std::string>>(feld, "EnumerationWerte");
        // The modulo wraps around the list: with three values, row 1 takes the second and row 3
        // the first. An absent or empty list gives no value.
        return werte && !werte->empty() ? (*werte)[static_cast<std::size_t>(variante) % werte->size()] : "";
    }
    if (typ == "String") {
        const int32_t max = zahl(feld, "MaxLaenge", 0);
        // The form's patterned texts (postcodes, years) hold digits; a "Fehlertext" marks the pattern.
        if (wert<std::string>(feld, "Fehlertext") != nullptr)
            return std::string("12345").substr(0, max > 0 ? static_cast<std::size_t>(max) : 5);
        // The row number stands at the end, so a tight limit cuts it off and the rows become
        // alike: at length 10 each reads "Beispielte".
        std::string v = "Beispieltext " + std::to_string(variante);
        if (max > 0 && static_cast<int32_t>(v.size()) > max)
            v.resize(static_cast<std::size_t>(max));
        return v;
    }
    // An empty result for any other type makes feld skip the element instead of writing it empty.
    return std::string();
}

// Collects the output in one string that grows across calls. It holds the options by reference, so
// they must outlive it.
class Writer {
public:
    Writer(const PayloadOptions& o) : options_(o) {}

    // A section is written once (the caller repeats the per-partner ones); an item list below it
    // gets `rows` rows.
    void container(const rt::IMetaContainer& c, int partner, bool section = false)
    {
        const std::string pfad = text(c, "PfadName");
        const int32_t maxIndex = zahl(c, "MaxIndex", 1);
        // Only a container whose MaxIndex exceeds 1 is repeated. Nested lists multiply: with two
        // rows each, an inner list appears four times in all.
        const int wiederholungen = maxIndex > 1 && !section ? options_.rows : 1;
        for (int r = 1; r <= wiederholungen; ++r) {
            out_ += "<" + letzterTeil(pfad) + ">";
            if (const auto* felder = wert<FeldListe>(c, "FelderListe"))
                for (const rt::IMetaFeld* f : *felder)
                    feld(*f, partner, r);
            // Children follow the container's own fields and are passed without the section flag,
            // so lists below a section do repeat. The partner number goes down unchanged, while
            // each level counts its own rows.
            if (const auto* kinder = wert<ContainerListe>(c, "ContainerListe"))
                for (const rt::IMetaContainer* k : *kinder)
                    container(*k, partner);
            out_ += "</" + letzterTeil(pfad) + ">";
        }
    }

    std::string& text_() { return out_; }

private:
    void feld(const rt::IMetaFeld& f, int partner, int zeile)
    {
        const std::string name = letzterTeil(text(f, "PfadName"));
        // The Beteiligter field carries the partner's number whatever the row, which ties every
        // row of a section to its partner; other fields vary by row.
        const std::string v = name == "Beteiligter" ? std::to_string(partner) : beispielWert(f, zeile);
        if (!v.empty())
            out_ += "<" + name + ">" + util::xml::attributeValueText(v) + "</" + name + ">";
    }

    const PayloadOptions& options_;
    std::string out_;
};

bool istPartnerBereich(const std::string& name) { return name == "SE" || name == "AVSE" || name == "ER"; }

// The static empty list gives the returned reference something lasting to point to when the
// metadata has no root containers.
const ContainerListe& wurzelContainer()
{
    static const ContainerListe keine;
    const auto* wurzeln = wert<ContainerListe>(*oska_q41_2021::getMetaInstance(), "ContainerListe");
    return wurzeln ? *wurzeln : keine;
}

} // namespace

std::vector<std::string> payloadSections()
{
    std::vector<std::string> names;
    for (const rt::IMetaContainer* c : wurzelContainer())
        if (const std::string name = letzterTeil(text(*c, "PfadName")); name != "Vorsatz")
            names.push_back(name);
    return names;
}

std::string generatePayload(const PayloadOptions& options)
{
    Writer w(options);
    // This is the writer's own buffer: text appended here and elements written by container()
    // follow one another in call order.
    std::string& out = w.text_();
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<Sorvik xmlns=\"http://www.oska.example/sorvikxml/schema/v11\" version=\"11\">"
          "<TransferHeader version=\"11\"><Verfahren>SorvikErklaerung</Verfahren><DatenArt>ZARU</DatenArt>"
          "</TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\">"
          "<NutzdatenTicket>GEN-1</NutzdatenTicket><Empfaenger id=\"F\">2801</Empfaenger>"
          "<Hersteller><ProduktName>gen_full_payload</ProduktName><ProduktVersion>1</ProduktVersion></Hersteller>"
          "</NutzdatenHeader><Nutzdaten>"
          "<Q41 xmlns=\"http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021\" version=\"2021\">";
    // The sections in the order of the form's containers, which the schema's sequence follows;
    // the submission header, always written, is the last of them.
    for (const rt::IMetaContainer* c : wurzelContainer()) {
        const std::string name = letzterTeil(text(*c, "PfadName"));
        if (name == "Vorsatz")
            out += "<Vorsatz><Unterfallart>77</Unterfallart><Vorgang>01</Vorgang><Zeitraum>2021</Zeitraum>"
                   "<AbsName>Beispiel</AbsName><AbsStr>Hauptstr. 1</AbsStr><AbsPlz>12345</AbsPlz>"
                   "<AbsOrt>Musterstadt</AbsOrt></Vorsatz>";
        // The chosen names only filter the metadata's containers; a name the form doesn't have
        // adds nothing, and the set's own sorting has no effect on the order.
        if (!options.sections.count(name))
            continue;
        // With two partners, SE is written twice, with partner numbers 1 and 2, while other
        // sections are written once.
        const int partner = istPartnerBereich(name) ? options.partners : 1;
        for (int p = 1; p <= partner; ++p)
            w.container(*c, p, true);
    }
    out += "</Q41></Nutzdaten></Nutzdatenblock></DatenTeil></Sorvik>\n";
    // Returning through the reference copies the text before the writer that owns it is destroyed.
    return out;
}

} // namespace oska::tools
