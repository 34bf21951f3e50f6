#pragma once
// A print template as the engine reads it: the components of its first
// configuration, its fixation, its global constants, its page outputs, its
// running data and its conditional layouts.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace oska::print2 {

using TemplateAttributes = std::map<std::string, std::string>;
using TemplateVariables = std::vector<std::pair<std::string, std::string>>;

// One element of the running data: vordruck, block, wiederholungsblock, statischerinhalt or feld.
struct TemplateElement {
    std::string tag;
    TemplateAttributes attributes;
    // The text variables of the element ("block.text", "feldtext").
    std::map<std::string, std::string> texts;
    std::vector<TemplateElement> children;

    std::string attribute(const std::string& name) const;
};

struct TemplateComponent {
    std::string name;
    std::string klassenname;
    TemplateVariables variables;
};

struct TemplateAlternative {
    std::string bedingung;         // the condition class (attribute auswerten)
    TemplateAttributes parameter;  // the condition element's other attributes
    std::string vorlage;
};

struct PrintTemplate {
    std::vector<TemplateComponent> attendants;  // in the renderer's order
    std::string fixationClass;
    std::vector<std::string> exportNames;
    TemplateVariables fixationParameters;
    TemplateVariables globals;
    std::vector<std::string> ausgaben;
    std::vector<TemplateElement> vordrucke;
    std::map<std::string, std::vector<TemplateAlternative>> bedingteVorlagen;

    // Throws PrintException for a text that is no print template.
    static PrintTemplate parse(const std::string& xml);
    // The parsed template of this text, parsed once per process while the text stays the same.
    static std::shared_ptr<const PrintTemplate> cached(const std::string& xml);
};

} // namespace oska::print2
