/*
 * Turns the XML text of a print template into the plain structures the walk reads. The text is
 * stripped of leading blanks, checked for its nesting depth, parsed into a property tree and then
 * read section by section under the root element. A missing section leaves its part of the
 * template empty, while a text that is too deep, malformed or without the root raises
 * PrintException. The last parsed template is kept and shared between callers that bring the same
 * text.
 */
#include "host/print/standin/PrintTemplate.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <mutex>
#include <sstream>

#include "host/print/iface/PrintException.h"
#include "host/print/iface/VariableNames.h"
#include "host/print/standin/TemplateDepth.h"

namespace oska::print2 {

namespace pt = boost::property_tree;

namespace {

TemplateAttributes attributesOf(const pt::ptree& node)
{
    TemplateAttributes result;
    if (const auto attrs = node.get_child_optional("<xmlattr>"))
        for (const auto& [name, value] : *attrs)
            result[name] = value.data();
    return result;
}

std::string attributeOf(const pt::ptree& node, const std::string& name)
{
    return node.get<std::string>("<xmlattr>." + name, "");
}

TemplateVariables variablesOf(const pt::ptree& node)
{
    TemplateVariables result;
    // A vector keeps the order and any repeated names; what a repeated name means is left to the
    // reader of the list.
    for (const auto& [tag, child] : node)
        if (tag == "variable")
            result.emplace_back(attributeOf(child, "varname"), attributeOf(child, "varstringwert"));
    return result;
}

// Recurses once per level of the template, which is bounded because parse() refuses a text that
// nests too deep before any tree exists.
TemplateElement elementOf(const std::string& tag, const pt::ptree& node)
{
    TemplateElement e;
    e.tag = tag;
    e.attributes = attributesOf(node);
    // The property tree lists attributes and comments as children under reserved names, so they
    // are passed over here. Text variables go into their own map, where a repeated name keeps the
    // last text.
    for (const auto& [childTag, child] : node) {
        if (childTag == "textvariable")
            e.texts[attributeOf(child, "name")] = child.data();
        else if (childTag != "<xmlattr>" && childTag != "<xmlcomment>")
            e.children.push_back(elementOf(childTag, child));
    }
    return e;
}

void readKonfiguration(const pt::ptree& konfiguration, PrintTemplate& t)
{
    std::map<std::string, TemplateComponent> byName;
    std::string reihenfolge;
    for (const auto& [tag, k] : konfiguration) {
        if (tag != "komponente")
            continue;
        TemplateComponent c{attributeOf(k, "name"), attributeOf(k, "klassenname"), variablesOf(k)};
        // The order of the components is itself a variable of a component; if several carry it,
        // the last one read counts.
        for (const auto& [name, value] : c.variables)
            if (name == "benutzeKomponenten")
                reihenfolge = value;
        byName[c.name] = c;
    }
    // Only components named in the order become attendants. With components a, b and c and the
    // order "b,a", the result is b, then a; c is dropped, and so is a listed name that no
    // component has.
    for (const std::string& name : PrintUtil_splitStringX(reihenfolge, ","))
        if (const auto it = byName.find(name); it != byName.end())
            t.attendants.push_back(it->second);
}

void readFixierungen(const pt::ptree& fixierungen, PrintTemplate& t)
{
    // A repeated fixation class or block of globals replaces the earlier one, while page outputs
    // add up in document order.
    for (const auto& [tag, f] : fixierungen) {
        if (tag == "fixierungsklasse") {
            t.fixationClass = attributeOf(f, "klassenname");
            t.exportNames = PrintUtil_splitStringX(attributeOf(f, "exportvariablen"), ",");
            t.fixationParameters = variablesOf(f);
        } else if (tag == "globalevariablen") {
            t.globals = variablesOf(f);
        } else if (tag == "ausgabe") {
            t.ausgaben.push_back(attributeOf(f, "vorlageRef"));
        }
    }
}

void readFormatvorlagen(const pt::ptree& vorlagen, PrintTemplate& t)
{
    for (const auto& [tag, v] : vorlagen) {
        if (tag != "bedingtevorlage")
            continue;
        auto& liste = t.bedingteVorlagen[attributeOf(v, "id")];
        // An external template may have no alternatives here; the list then stays empty.
        const auto alternativen = v.get_child_optional("alternativen");
        if (!alternativen)
            continue;
        for (const auto& [aTag, alternative] : *alternativen) {
            if (aTag != "alternative")
                continue;
            TemplateAlternative a;
            a.vorlage = attributeOf(alternative, "vorlageRef");
            if (const auto b = alternative.get_child_optional("bedingung")) {
                a.parameter = attributesOf(*b);
                // The index operator creates an empty entry when the attribute is missing; the
                // erase below removes it in either case, so the condition class is not passed to
                // itself as a parameter.
                a.bedingung = a.parameter["auswerten"];
                a.parameter.erase("auswerten");
            }
            // Document order matters, because the walk stops at the first alternative whose
            // condition holds.
            liste.push_back(std::move(a));
        }
    }
}

} // namespace

std::string TemplateElement::attribute(const std::string& name) const
{
    const auto it = attributes.find(name);
    return it == attributes.end() ? std::string() : it->second;
}

PrintTemplate PrintTemplate::parse(const std::string& xml)
{
    pt::ptree tree;
    // Blanks and a byte-order mark before the declaration are tolerated.
    std::size_t anfang = 0;
    // The loop is entered at the byte 0xEF only if the whole three-byte mark stands there, which
    // is why that byte alone decides the step of 3. A mark followed by one blank moves the start
    // to 4.
    while (anfang < xml.size() && (xml[anfang] == ' ' || xml[anfang] == '\t' || xml[anfang] == '\r' ||
                                    xml[anfang] == '\n' || xml.compare(anfang, 3, "\xEF\xBB\xBF") == 0))
        anfang += xml[anfang] == '\xEF' ? 3 : 1;
    const std::string text = xml.substr(anfang);
    // The XML parser recurses per level: a deeper text would run the stack out.
    if (nestsDeeperThan(text, MAX_TEMPLATE_DEPTH))
        throw PrintException("Die Druckvorlage ist tiefer verschachtelt als " + std::to_string(MAX_TEMPLATE_DEPTH) +
                                 " Ebenen",
                             __FILE__, __LINE__);
    // Parser errors are turned into PrintException, so callers have one exception type to handle
    // for a bad template.
    try {
        std::istringstream in(text);
        pt::read_xml(in, tree);
    } catch (const pt::ptree_error& e) {
        throw PrintException(std::string("Die Druckvorlage ist kein gueltiges XML: ") + e.what(), __FILE__, __LINE__);
    }
    const auto root = tree.get_child_optional("oskaprint");
    if (!root)
        throw PrintException("Die Druckvorlage hat kein Wurzelelement oskaprint", __FILE__, __LINE__);

    PrintTemplate t;
    if (const auto konfigurationen = root->get_child_optional("konfigurationen")) {
        for (const auto& [tag, k] : *konfigurationen) {
            if (tag == "konfiguration") {
                readKonfiguration(k, t);
                break;
            }
        }
    }
    if (const auto fixierungen = root->get_child_optional("fixierungen"))
        readFixierungen(*fixierungen, t);
    if (const auto laufdaten = root->get_child_optional("laufdaten"))
        for (const auto& [tag, v] : *laufdaten)
            if (tag == "vordruck")
                t.vordrucke.push_back(elementOf(tag, v));
    if (const auto vorlagen = root->get_child_optional("formatvorlagen"))
        readFormatvorlagen(*vorlagen, t);
    return t;
}

// One entry is kept, compared by its full text. The lock is held while parsing, so a second caller
// with the same text waits and then shares the result. The returned pointer keeps its template
// alive after another text has taken the entry.
std::shared_ptr<const PrintTemplate> PrintTemplate::cached(const std::string& xml)
{
    static std::mutex mutex;
    static std::string text;
    static std::shared_ptr<const PrintTemplate> parsed;
    std::lock_guard<std::mutex> lock(mutex);
    if (!parsed || text != xml) {
        // If parse throws, neither variable has changed and the former template stays in the
        // cache.
        parsed = std::make_shared<const PrintTemplate>(parse(xml));
        text = xml;
    }
    return parsed;
}

} // namespace oska::print2
