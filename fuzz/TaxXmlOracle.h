#pragma once
// The oracle of the tax-XML reader: when the reader accepts a payload, the second parser
// must find it well-formed, and every value the reader delivered must be the text that the
// second parser reads at the same place; no value may be missing or added.
//
// Between the payload's text and the values read stand only these rules of the payload
// format (the form's reader: not wrapped, its root no path element):
//  1. An element named "Nutzdaten" is transparent at any depth: no path element, no value;
//     its children count as children of its parent.
//  2. The root is the first other element; it is no path element and its text no value.
//     Every later element is a path element; its name is its local name.
//  3. A path element without path elements inside it is a field. Its value is the character
//     data (text and CDATA sections, references decoded, line ends as XML reads them, not
//     trimmed) that follows the last start tag inside it: its own, or that of a transparent
//     element in it.
//  4. A field's identifier: "/" and the names of its path elements joined by "/"; one index
//     per level, the element's count among the path elements of its name that started in
//     the same instance of its parent path element (on the top level: in the whole payload).
//  5. An "Anhaenge" path element whose only attribute is a non-empty "version" (outside the
//     schema-instance namespace) sets the attachments' version from there on. While that
//     version is neither empty nor "1", a field below a top-level "Anhaenge" gets one level
//     more: "/Anhaenge" before its name and an index 1 after its first one.
//  6. A later field with the same identifier replaces the earlier value.

#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/SecondParser.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IIdentifier.h"

namespace oska::fuzz {

using FieldKey = std::pair<std::string, std::vector<int32_t>>;
using FieldValues = std::map<FieldKey, std::string>;

// The values the payload's text holds, by the rules above, as the second parser reads it.
class SecondParserValues {
public:
    explicit SecondParserValues(const xmlDoc& document)
    {
        for (const xmlNode* n = document.children; n != nullptr; n = n->next)
            visit(*n, 0);
    }
    const FieldValues& values() const { return values_; }

private:
    struct Level {
        std::string name;
        int32_t index;
    };

    static bool isElement(const xmlNode& n) { return n.type == XML_ELEMENT_NODE; }
    static std::string nameOf(const xmlNode& n) { return reinterpret_cast<const char*>(n.name); }
    static bool isTransparent(const xmlNode& n) { return nameOf(n) == "Nutzdaten"; }

    static bool hasPathElementInside(const xmlNode& element)
    {
        for (const xmlNode* c = element.children; c != nullptr; c = c->next)
            if (isElement(*c) && (!isTransparent(*c) || hasPathElementInside(*c)))
                return true;
        return false;
    }

    // Rule 3: the text is begun anew at every start tag.
    static void appendFieldText(const xmlNode& element, std::string& text)
    {
        text.clear();
        for (const xmlNode* c = element.children; c != nullptr; c = c->next) {
            if (isElement(*c))
                appendFieldText(*c, text);
            else if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content != nullptr)
                text += reinterpret_cast<const char*>(c->content);
        }
    }

    // Rule 5.
    void noteAttachmentsVersion(const xmlNode& element)
    {
        int count = 0;
        const xmlAttr* version = nullptr;
        for (const xmlAttr* a = element.properties; a != nullptr; a = a->next) {
            ++count;
            const bool schemaInstance = a->ns != nullptr && std::string(reinterpret_cast<const char*>(a->ns->href)) ==
                                                                "http://www.w3.org/2001/XMLSchema-instance";
            if (std::string(reinterpret_cast<const char*>(a->name)) == "version" && !schemaInstance)
                version = a;
        }
        if (version == nullptr || count >= 2)
            return;
        xmlChar* value = xmlNodeListGetString(element.doc, version->children, 1);
        const std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        if (!text.empty())
            attachmentsVersion_ = text;
    }

    void addField(const xmlNode& element)
    {
        FieldKey key;
        for (const Level& level : levels_) {
            key.first += "/" + level.name;
            key.second.push_back(level.index);
        }
        if (!attachmentsVersion_.empty() && attachmentsVersion_ != "1" && levels_.front().name == "Anhaenge") {
            key.first = "/Anhaenge" + key.first;
            key.second.insert(key.second.begin() + 1, 1);
        }
        std::string text;
        appendFieldText(element, text);
        values_[key] = text;
    }

    // parent: the serial number of the enclosing path element, 0 for the top level.
    void visit(const xmlNode& node, uint64_t parent)
    {
        if (!isElement(node))
            return;
        if (isTransparent(node) || !rootSeen_) {
            rootSeen_ = rootSeen_ || !isTransparent(node);
            for (const xmlNode* c = node.children; c != nullptr; c = c->next)
                visit(*c, parent);
            return;
        }
        const std::string name = nameOf(node);
        if (name == "Anhaenge")
            noteAttachmentsVersion(node);
        levels_.push_back({name, ++counts_[{parent, name}]});
        const uint64_t serial = ++serials_;
        if (hasPathElementInside(node)) {
            for (const xmlNode* c = node.children; c != nullptr; c = c->next)
                visit(*c, serial);
        } else {
            addField(node);
        }
        levels_.pop_back();
    }

    bool rootSeen_ = false;
    std::string attachmentsVersion_;
    std::vector<Level> levels_;
    std::map<std::pair<uint64_t, std::string>, int32_t> counts_;
    uint64_t serials_ = 0;
    FieldValues values_;
};

inline FieldValues valuesRead(const sorvikrules_52_0::IDaten& daten)
{
    FieldValues values;
    const std::unique_ptr<sorvikrules_52_0::IDatenIterator> it(daten.createIterator());
    for (; it->hasNext(); it->next())
        values[{it->getIdentifier()->getName(), it->getIdentifier()->getIndizes()}] = it->getWert();
    return values;
}

inline std::string describeField(const FieldKey& key)
{
    std::string text = key.first + " [";
    for (std::size_t i = 0; i < key.second.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(key.second[i]);
    return text + "]";
}

// Fails the run when the payload the reader accepted reads otherwise to the second parser.
inline void checkAcceptedPayload(const std::string& payload, const sorvikrules_52_0::IDaten& daten)
{
    if (!readBySameRules(payload))
        return;
    checkAcceptedDocument(payload);
    const SecondParserDocument document = readWithSecondParser(payload);
    const FieldValues expected = SecondParserValues(*document).values();
    const FieldValues read = valuesRead(daten);
    for (const auto& [key, value] : read) {
        const auto it = expected.find(key);
        if (it == expected.end())
            oracleFails("the reader delivered " + describeField(key) + ", which the text does not hold");
        if (it->second != value)
            oracleFails("the value of " + describeField(key) + " is \"" + value + "\", the text holds \"" + it->second +
                        "\"");
    }
    for (const auto& [key, value] : expected)
        if (read.count(key) == 0)
            oracleFails("the reader did not deliver " + describeField(key) + " (\"" + value + "\")");
}

} // namespace oska::fuzz
