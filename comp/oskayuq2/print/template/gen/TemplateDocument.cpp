/*
 * Builds the print template as one XML string. The constructor turns the flat metadata records
 * into a tree of containers, linked by their paths, and schreibe then walks that tree and appends
 * to one stream. Fixed parts come from the tables in TemplateParts, while blocks and fields come
 * from the tree. The stream and the uid counter are shared by the writing methods and are not
 * reset, so an object serves one schreibe call.
 */
#include "comp/oskayuq2/print/template/gen/TemplateDocument.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "comp/oskayuq2/print/template/gen/TemplateParts.h"
#include "util/PathLevels.h"
#include "util/xml/XmlEntities.h"

namespace oska::yuq2::templategen {

using sorvikrules_52_0::MetaContainerRecord;
using sorvikrules_52_0::MetaFeldRecord;

namespace {

// The sections that get a vordruck, in print order.
const char* const VORDRUCKE[] = {"ZARU", "AVZARU", "SZ", "SE", "AVSE", "ER", "LuF"};
// Sections repeated per partner; their heading names the partner.
const std::set<std::string> JE_BETEILIGTEM = {"/SE", "/AVSE", "/ER"};
constexpr int FORMAT_JA = 4;
constexpr int FORMAT_JANEIN = 5;
constexpr int FORMAT_ENUMERATION = 7;

// Used for attribute values and for element text alike. Paths, layout names and numbers are
// written without it and must therefore hold no markup characters.
std::string xml(const std::string& text) { return util::xml::attributeValueText(text); }

// "/SE/Allg/E1" gives "E1". Without a slash rfind returns npos, npos + 1 wraps to 0 and the whole
// text comes back.
std::string letzterTeil(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }
// "/SE/Allg" gives "/SE", and a top-level "/SE" gives the empty string.
std::string elternPfad(const std::string& pfad) { return pfad.substr(0, pfad.rfind('/')); }
int tiefe(const std::string& pfad) { return static_cast<int>(oska::util::pathLevels(pfad)); }

// One container with its direct fields and child containers, both in the order of the source
// records. It owns none of them: the records belong to the source, the child nodes to
// Dokument::alle_.
struct Knoten {
    const MetaContainerRecord* record;
    std::vector<const MetaFeldRecord*> felder;
    std::vector<Knoten*> kinder;
};

class Dokument {
public:
    explicit Dokument(const TemplateSource& source)
    {
        // The array ends at a record with a null pfad. A parent has to come before its children,
        // because the lookup sees only nodes already entered; a child listed too early would be
        // linked to no parent and would not be printed.
        for (const MetaContainerRecord* r = source.container; r->pfad; ++r) {
            auto k = std::make_unique<Knoten>(Knoten{r, {}, {}});
            const auto eltern = knoten_.find(elternPfad(r->pfad));
            if (eltern != knoten_.end())
                eltern->second->kinder.push_back(k.get());
            knoten_[r->pfad] = k.get();
            // Moving the unique_ptr does not move the node, so the raw pointers stored in knoten_
            // and in the parent stay valid while the vector grows.
            alle_.push_back(std::move(k));
        }
        // Two levels of termination: a null pointer ends the list of tables, a null pfadName ends
        // each table. "/ZARU/Allg/E6000011" is attached to the node "/ZARU/Allg"; a field whose
        // container has no record is dropped without a message.
        for (const MetaFeldRecord* const* tabelle = source.felder; *tabelle; ++tabelle)
            for (const MetaFeldRecord* f = *tabelle; f->pfadName; ++f)
                if (const auto it = knoten_.find(elternPfad(f->pfadName)); it != knoten_.end())
                    it->second->felder.push_back(f);
    }

    std::string schreibe()
    {
        out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<oskaprint template=\"zaru_q41\" yu-veranlagungszeitraum=\"2021\" yu-datenart=\"Q41\" "
                "yu-label=\"17.0\">\n";
        for (const auto& [klasse, element] : registrierklassen())
            out_ << "  <registrierklasse klassenname=\"" << klasse << "\" elementname=\"" << element << "\"/>\n";
        schreibeKonfigurationen();
        schreibeFixierungen();
        out_ << "  <laufdaten>\n";
        for (const char* name : VORDRUCKE)
            schreibeVordruck(name);
        out_ << "    <vorlagentrigger name=\"EndeDesAusdrucksZeile\" vorlageRef=\"Ende_des_Ausdrucks\"/>\n"
             << "  </laufdaten>\n";
        schreibeFormatvorlagen();
        out_ << "</oskaprint>\n";
        return out_.str();
    }

private:
    void variable(const std::string& einzug, const std::string& name, const std::string& wert)
    {
        out_ << einzug << "<variable varname=\"" << xml(name) << "\" varstringwert=\"" << xml(wert) << "\"/>\n";
    }

    void schreibeKonfigurationen()
    {
        out_ << "  <konfigurationen>\n";
        // Both configurations are the same except for the name and the client. The names in
        // benutzeKomponenten must match the component elements written below them;
        // MainIteratorAttendant is the one whose class has a different name,
        // ErklIteratorAttendant.
        for (const char* k : {"swhersteller", "server"}) {
            out_ << "    <konfiguration name=\"" << k << "\" typ=\"pdf\" klienten=\"" << k << "\">\n"
                 << "      <komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">\n";
            variable("        ", "benutzeKomponenten",
                     "PropertyPublisherAttendant,MainIteratorAttendant,BlockVariableAttendant");
            out_ << "      </komponente>\n"
                 << "      <komponente name=\"BlockVariableAttendant\" klassenname=\"BlockVariableAttendant\"/>\n"
                 << "      <komponente name=\"PropertyPublisherAttendant\" klassenname=\"PropertyPublisherAttendant\">\n";
            variable("        ", "exportModus", "MAPPING");
            out_ << "      </komponente>\n"
                 << "      <komponente name=\"MainIteratorAttendant\" klassenname=\"ErklIteratorAttendant\"/>\n"
                 << "    </konfiguration>\n";
        }
        out_ << "  </konfigurationen>\n";
    }

    void schreibeFixierungen()
    {
        // Joined with commas and no blanks, as in "a,b", so a variable name must not contain a
        // comma itself.
        std::string exporte;
        for (const std::string& e : exportvariablen())
            exporte += (exporte.empty() ? "" : ",") + e;
        out_ << "  <fixierungen typ=\"PDF\">\n"
             << "    <fixierungsklasse klassenname=\"ZARUVorbereitung\" exportvariablen=\"" << exporte << "\">\n";
        for (const auto& [name, wert] : fixierungsparameter())
            variable("      ", name, wert);
        out_ << "    </fixierungsklasse>\n    <globalevariablen>\n";
        for (const auto& [name, wert] : globaleVariablen())
            variable("      ", name, wert);
        out_ << "    </globalevariablen>\n";
        for (const std::string& a : ausgaben())
            out_ << "    <ausgabe vorlageRef=\"" << a << "\""
                 << (a == "seitennummer" || a == "fusszeile" ? " druckbereich=\"1-\"" : "") << "/>\n";
        out_ << "  </fixierungen>\n";
    }

    void schreibeVordruck(const std::string& name)
    {
        const auto it = knoten_.find("/" + name);
        // A section missing from the metadata stops the generation with an exception, so no
        // template is returned that silently lacks a vordruck.
        if (it == knoten_.end())
            throw std::invalid_argument("Section /" + name + " is not in the metadata");
        out_ << "    <vordruck name=\"" << name << "\" vorlageRef=\"neuerVordruck\">\n";
        // Every vordruck starts again at block number "1"; only the uid keeps counting through the
        // document.
        schreibeContainer(*it->second, "", 0, "      ");
        out_ << "    </vordruck>\n";
    }

    void schreibeContainer(const Knoten& k, const std::string& nummer, int position, const std::string& einzug)
    {
        const std::string pfad = k.record->pfad;
        // The number is the parent's number followed by the position counted from 1: the third
        // child of "1" is "13", and its first child "131". It is cut to ten characters and is no
        // unique key, since the eleventh child of "1" and the first child of "11" are both "111".
        // The uid tells blocks apart.
        const std::string blockNummer = (nummer + std::to_string(position + 1)).substr(0, 10);
        // Deeper containers share level 7, because vorlagen() defines blockEbene_1 to blockEbene_7
        // only.
        const int ebene = std::min(7, tiefe(pfad));
        const bool wiederholt = k.record->maxIndex > 1;
        std::string innen = einzug;
        // A repeated container gets an outer element around its block. Both carry the same number
        // and level but take separate uids, the outer one first.
        if (wiederholt) {
            out_ << einzug << "<wiederholungsblock kontext=\"" << pfad << "\" max=\"" << k.record->maxIndex
                 << "\" name=\"" << blockNummer << "\" uid=\"" << ++uid_ << "\" vorlageRef=\"blockEbene_" << ebene
                 << "\">\n";
            innen += "  ";
        }
        out_ << innen << "<block name=\"" << blockNummer << "\" uid=\"" << ++uid_ << "\" vorlageRef=\"blockEbene_"
             << ebene << "\">\n";
        const std::string kind = innen + "  ";
        // Compares the full path, so "/SE" gets the heading "Anlage SE (Beteiligter Nummer
        // $Beteiligter.Wert$)" while "/SE/Allg" gets just "Allg". The marker stays in the template
        // and is filled in while printing.
        const bool partner = JE_BETEILIGTEM.count(pfad) != 0;
        out_ << kind << "<statischerinhalt vorlageRef=\"ueberschrift\"" << (partner ? " ersetzen=\"true\"" : "")
             << "><textvariable name=\"block.text\">"
             << xml(partner ? "Anlage " + letzterTeil(pfad) + " (Beteiligter Nummer $Beteiligter.Wert$)"
                            : letzterTeil(pfad))
             << "</textvariable></statischerinhalt>\n";
        // The container's own fields come before its child containers. The row layout depends on
        // this container alone: fields of a single container inside a repeated one get the normal
        // field layout.
        for (const MetaFeldRecord* f : k.felder)
            schreibeFeld(*f, wiederholt, kind);
        for (std::size_t i = 0; i < k.kinder.size(); ++i)
            schreibeContainer(*k.kinder[i], blockNummer, static_cast<int>(i), kind);
        out_ << innen << "</block>\n";
        if (wiederholt)
            out_ << einzug << "</wiederholungsblock>\n";
    }

    void schreibeFeld(const MetaFeldRecord& f, bool zeile, const std::string& einzug)
    {
        // Line number and name may be null in the record and are then written as empty text.
        out_ << einzug << "<feld id=\"" << f.pfadName << "\" vorlageRef=\"" << (zeile ? VORLAGE_ZEILENFELD : VORLAGE_FELD)
             << "\" zeilennummer=\"" << xml(f.vordruckZeilennummer ? f.vordruckZeilennummer : "") << "\"";
        if (f.formatTyp == FORMAT_ENUMERATION)
            out_ << " oberflaechenwertDrucken=\"ja\"";
        if (f.formatTyp == FORMAT_JA || f.formatTyp == FORMAT_JANEIN)
            out_ << " jaWert=\"1\"";
        out_ << "><textvariable name=\"feldtext\">" << xml(f.uniqueName ? f.uniqueName : "")
             << "</textvariable></feld>\n";
    }

    void schreibeFormatvorlagen()
    {
        out_ << "  <formatvorlagen typ=\"PDF\">\n";
        for (const std::string& v : vorlagen())
            out_ << "    <vorlage id=\"" << v << "\"><HaruDruckText/></vorlage>\n";
        // Alternatives keep the order of the table. Each parameter becomes an attribute of the
        // condition, so {"varname", "feld.kz"} is written as varname="feld.kz" and a parameter
        // name has to be a valid XML attribute name.
        for (const BedingteVorlage& b : bedingteVorlagen()) {
            out_ << "    <bedingtevorlage id=\"" << b.id << "\">\n      <alternativen>\n";
            for (const Alternative& a : b.alternativen) {
                out_ << "        <alternative vorlageRef=\"" << a.vorlage << "\"><bedingung auswerten=\"" << a.bedingung
                     << "\"";
                for (const auto& [name, wert] : a.parameter)
                    out_ << " " << name << "=\"" << xml(wert) << "\"";
                out_ << "/></alternative>\n";
            }
            out_ << "      </alternativen>\n    </bedingtevorlage>\n";
        }
        out_ << "  </formatvorlagen>\n";
    }

    // Index by full path without ownership; alle_ keeps the nodes alive.
    std::map<std::string, Knoten*> knoten_;
    std::vector<std::unique_ptr<Knoten>> alle_;
    std::ostringstream out_;
    int uid_ = 0;
};

} // namespace

// The text is returned by value, so the records need to live only until this call returns.
std::string generatePrintTemplate(const TemplateSource& source) { return Dokument(source).schreibe(); }

} // namespace oska::yuq2::templategen
