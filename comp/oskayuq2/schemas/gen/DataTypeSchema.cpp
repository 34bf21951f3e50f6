#include "comp/oskayuq2/schemas/gen/DataTypeSchema.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "comp/oskayuq2/schemas/gen/FormatTypes.h"
#include "comp/oskayuq2/schemas/gen/RegexText.h"
#include "comp/oskayuq2/schemas/gen/XsdDocument.h"

namespace oska::yuq2::schemagen {

using sorvikrules_52_0::MetaContainerRecord;
using sorvikrules_52_0::MetaFeldRecord;

namespace {

// Names of the schema's own shared declarations.
const char* const kPathAttributes = "PfadElementAttribute";
const char* const kCharactersType = "ZeichenSType";
const char* const kFieldValueType = "FeldwertSType";
const char* const kPrefix = "dt";  // prefix of the target namespace in identity-constraint paths

struct Container {
    const MetaContainerRecord* record;
    std::string name;
    std::string id;        // the path without its leading "/", levels joined by "."
    std::string typeName;
    std::vector<const MetaFeldRecord*> fields;
    std::vector<Container*> children;
};

std::string lastElement(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string parentPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

void requireElementName(const std::string& name, const std::string& path)
{
    const bool ok = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
                    std::all_of(name.begin(), name.end(), [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
                    });
    if (!ok)
        throw std::invalid_argument("'" + path + "' does not end in a valid element name");
}

std::string occurrences(int32_t maximum) { return maximum > 0 ? std::to_string(maximum) : "unbounded"; }

// The container tree in record order; parents come before their children.
class ContainerTree {
public:
    explicit ContainerTree(const MetaContainerRecord* records)
    {
        for (const MetaContainerRecord* r = records; r->pfad != nullptr; ++r) {
            const std::string path = r->pfad;
            auto node = std::make_unique<Container>();
            node->record = r;
            node->name = lastElement(path);
            requireElementName(node->name, path);
            node->id = path.substr(1);
            std::replace(node->id.begin(), node->id.end(), '/', '.');
            node->typeName = node->id + "CType";
            const std::string parent = parentPath(path);
            if (parent.empty()) {
                roots.push_back(node.get());
            } else {
                const auto it = byPath.find(parent);
                if (it == byPath.end())
                    throw std::invalid_argument("Container '" + path + "' comes before its parent");
                it->second->children.push_back(node.get());
            }
            if (!byPath.emplace(path, node.get()).second)
                throw std::invalid_argument("Container '" + path + "' appears twice");
            order.push_back(std::move(node));
        }
    }

    void addFields(const MetaFeldRecord* const* table)
    {
        for (; *table != nullptr; ++table) {
            for (const MetaFeldRecord* f = *table; f->pfadName != nullptr; ++f) {
                const auto it = byPath.find(parentPath(f->pfadName));
                if (it == byPath.end())
                    throw std::invalid_argument(std::string("Field '") + f->pfadName + "' lies in no container");
                requireElementName(lastElement(f->pfadName), f->pfadName);
                it->second->fields.push_back(f);
            }
        }
        for (const auto& c : order)
            requireDistinctChildNames(*c);
    }

    std::vector<Container*> roots;
    std::vector<std::unique_ptr<Container>> order;

private:
    static void requireDistinctChildNames(const Container& c)
    {
        std::set<std::string> names;
        for (const MetaFeldRecord* f : c.fields)
            if (!names.insert(lastElement(f->pfadName)).second)
                throw std::invalid_argument("Container '" + std::string(c.record->pfad) + "' has two children named " +
                                            lastElement(f->pfadName));
        for (const Container* child : c.children)
            if (!names.insert(child->name).second)
                throw std::invalid_argument("Container '" + std::string(c.record->pfad) + "' has two children named " +
                                            child->name);
    }

    std::map<std::string, Container*> byPath;
};

// The value types of the field formats, named by kind and numbered in the order of first use.
class FormatCatalog {
public:
    explicit FormatCatalog(FormatContext context) : context(std::move(context)) {}

    const std::string& typeOf(const MetaFeldRecord& f)
    {
        const auto key = std::make_pair(f.formatTyp, f.formatRecord);
        auto it = names.find(key);
        if (it == names.end()) {
            const std::string kind = formatKindName(f.formatTyp);
            ValueType type;
            try {
                type = describeFormat(f.formatTyp, f.formatRecord, context);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(std::string("Field '") + f.pfadName + "': " + e.what());
            }
            const std::string name = kind + std::to_string(++counters[kind]);
            it = names.emplace(key, name).first;
            types.emplace_back(name, std::move(type));
        }
        return it->second;
    }

    std::vector<std::pair<std::string, ValueType>> types;  // in the order of first use

private:
    FormatContext context;
    std::map<std::pair<int32_t, const void*>, std::string> names;
    std::map<std::string, int> counters;
};

void writeRestriction(XsdDocument& doc, const std::string& base, const std::vector<RestrictionStep>& steps, size_t count)
{
    // Step `count - 1` restricts the anonymous type of the steps before it.
    const RestrictionStep& step = steps[count - 1];
    if (count == 1) {
        doc.open("restriction", {{"base", base}});
    } else {
        doc.open("restriction");
        doc.open("simpleType");
        writeRestriction(doc, base, steps, count - 1);
        doc.close();
    }
    if (step.minLength >= 0)
        doc.empty("minLength", {{"value", std::to_string(step.minLength)}});
    if (step.maxLength >= 0)
        doc.empty("maxLength", {{"value", std::to_string(step.maxLength)}});
    for (size_t i = 0; i < step.enumeration.size(); ++i) {
        if (step.enumerationLabels[i].empty()) {
            doc.empty("enumeration", {{"value", step.enumeration[i]}});
        } else {
            doc.open("enumeration", {{"value", step.enumeration[i]}});
            doc.open("annotation");
            doc.textElement("documentation", step.enumerationLabels[i]);
            doc.close();
            doc.close();
        }
    }
    for (const std::string& pattern : step.patterns)
        doc.empty("pattern", {{"value", pattern}});
    doc.close();
}

void writeSimpleType(XsdDocument& doc, const std::string& name, const ValueType& type)
{
    doc.open("simpleType", {{"name", name}});
    if (!type.documentation.empty()) {
        doc.open("annotation");
        doc.textElement("documentation", type.documentation);
        doc.close();
    }
    if (type.steps.empty())
        doc.empty("restriction", {{"base", type.base}});
    else
        writeRestriction(doc, type.base, type.steps, type.steps.size());
    doc.close();
}

// A field element: its value type plus the attributes of a path element.
void writeFieldType(XsdDocument& doc, const std::string& name)
{
    doc.open("complexType", {{"name", name + "CType"}});
    doc.open("simpleContent");
    doc.open("extension", {{"base", name + "SType"}});
    doc.empty("attributeGroup", {{"ref", kPathAttributes}});
    doc.close();
    doc.close();
    doc.close();
}

// The partner keys and the like: no value of an index field occurs twice among the instances of
// its container. Declared on the element that holds the instances.
void writeIndexConstraints(XsdDocument& doc, const Container& holder)
{
    for (const Container* c : holder.children) {
        std::istringstream list(c->record->indexFeldNamen == nullptr ? "" : c->record->indexFeldNamen);
        std::set<std::string> indexNames;
        for (std::string n; std::getline(list, n, ',');)
            if (!n.empty())
                indexNames.insert(n);
        for (const MetaFeldRecord* f : c->fields) {
            const std::string name = lastElement(f->pfadName);
            if (indexNames.count(name) == 0 && indexNames.count(f->pfadName) == 0)
                continue;
            doc.open("unique", {{"name", c->id + "." + name + ".eindeutig"}});
            doc.empty("selector", {{"xpath", std::string(kPrefix) + ":" + c->name}});
            doc.empty("field", {{"xpath", std::string(kPrefix) + ":" + name}});
            doc.close();
        }
    }
}

void writeContainerElement(XsdDocument& doc, const Container& c)
{
    const XsdAttributes attributes = {{"name", c.name},
                                      {"type", c.typeName},
                                      {"minOccurs", "0"},
                                      {"maxOccurs", occurrences(c.record->maxIndex)}};
    const bool constrained = std::any_of(c.children.begin(), c.children.end(), [](const Container* child) {
        return child->record->indexFeldNamen != nullptr && *child->record->indexFeldNamen != '\0';
    });
    if (!constrained) {
        doc.empty("element", attributes);
        return;
    }
    doc.open("element", attributes);
    writeIndexConstraints(doc, c);
    doc.close();
}

void writeContainerType(XsdDocument& doc, const Container& c, FormatCatalog& formats)
{
    doc.open("complexType", {{"name", c.typeName}});
    doc.open("sequence");
    // The writer puts all fields of a group before its sub-groups.
    for (const MetaFeldRecord* f : c.fields) {
        doc.empty("element", {{"name", lastElement(f->pfadName)},
                              {"type", formats.typeOf(*f) + "CType"},
                              {"minOccurs", f->explicitlyMandatory ? "1" : "0"},
                              {"maxOccurs", std::to_string(std::max(f->maxZeile, int32_t{1}))}});
    }
    for (const Container* child : c.children)
        writeContainerElement(doc, *child);
    doc.close();
    doc.empty("attributeGroup", {{"ref", kPathAttributes}});
    doc.close();
}

void writeRootElement(XsdDocument& doc, const std::string& rootName, const ContainerTree& tree)
{
    doc.open("element", {{"name", rootName}});
    doc.open("complexType");
    doc.open("sequence");
    for (const Container* c : tree.roots)
        writeContainerElement(doc, *c);
    doc.close();
    doc.open("attribute", {{"name", "version"}, {"use", "required"}});
    doc.open("simpleType");
    doc.open("restriction", {{"base", "xs:string"}});
    doc.empty("minLength", {{"value", "1"}});
    doc.close();
    doc.close();
    doc.close();
    for (const char* name : {"art", "kuvoId", "verifikationsId"})
        doc.empty("attribute", {{"name", name}, {"type", "xs:string"}});
    doc.close();
    Container root{nullptr, rootName, "", "", {}, tree.roots};
    writeIndexConstraints(doc, root);
    doc.close();
}

void writeSharedDeclarations(XsdDocument& doc, const SchemaSource& source)
{
    doc.open("attributeGroup", {{"name", kPathAttributes}});
    doc.empty("attribute", {{"name", "alias"}, {"type", "xs:string"}});
    doc.empty("attribute", {{"name", "referenzId"}, {"type", "xs:string"}});
    doc.close();

    writeSimpleType(doc, kCharactersType,
                    {"xs:string", {[&] {
                         RestrictionStep step = patternStep({characterClass(source.permittedCharacters) + "+"});
                         step.minLength = 1;
                         return step;
                     }()},
                     "Not empty, only the data type's permitted characters"});
    writeSimpleType(doc, kFieldValueType,
                    {kCharactersType, {patternStep({"[^ \\t]([\\s\\S]*[^ \\t])?"})}, "No blank or tab at either end"});
}

}  // namespace

std::string generateDataTypeSchema(const SchemaSource& source)
{
    const auto& d = *source.datenart;
    if (d.rootGroupLevelAsRoot)
        throw std::invalid_argument("Data types whose first group is the root element have no schema here");
    if (d.rootElementName == nullptr || d.dvlNamespace == nullptr || *d.dvlNamespace == '\0')
        throw std::invalid_argument("The data type needs a root element name and a namespace");
    requireElementName(d.rootElementName, d.rootElementName);

    ContainerTree tree(source.containers);
    tree.addFields(source.fieldTable);
    FormatCatalog formats({d.dezimaltrenner, source.referenceYear, kFieldValueType});

    XsdDocument doc;
    doc.comment(std::string("The tax XML of ") + d.anwendung + " " + d.datenart + " " + d.appVersion + ", version " +
                d.version + ". Generated from the data type's metadata; do not edit.");
    doc.open("schema", {{"xmlns:xs", "http://www.w3.org/2001/XMLSchema"},
                        {"xmlns", d.dvlNamespace},
                        {std::string("xmlns:") + kPrefix, d.dvlNamespace},
                        {"targetNamespace", d.dvlNamespace},
                        {"elementFormDefault", "qualified"},
                        {"attributeFormDefault", "unqualified"},
                        {"version", d.version}});
    writeRootElement(doc, d.rootElementName, tree);
    for (const auto& c : tree.order)
        writeContainerType(doc, *c, formats);
    writeSharedDeclarations(doc, source);
    for (const auto& [name, type] : formats.types) {
        writeSimpleType(doc, name + "SType", type);
        writeFieldType(doc, name);
    }
    doc.close();
    return doc.text();
}

}  // namespace oska::yuq2::schemagen
