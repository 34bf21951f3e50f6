#pragma once
// A second XML parser, independent of the project's (libxml2), for the oracles of the
// targets: what the project's reader accepts must be well-formed to it as well.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

namespace oska::fuzz {

using SecondParserDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The document as the second parser reads it, or null when it is not well-formed to it.
// No network, no entity expansion beyond the predefined ones, no messages.
inline SecondParserDocument readWithSecondParser(const std::string& text)
{
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;
    return SecondParserDocument(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                                xmlFreeDoc);
}

// The documents both parsers read by the same rules, as the plug-in hands them on: XML 1.0
// in UTF-8 (no UTF-16 or UTF-32 form, no declaration of another version or encoding). The
// second parser reads XML 1.1 as 1.0, and the two know different sets of encodings.
inline bool readBySameRules(const std::string& text)
{
    if (text.find('\0') < 4 || text.rfind("\xFE\xFF", 0) == 0 || text.rfind("\xFF\xFE", 0) == 0 ||
        text.rfind("\x4C\x6F\xA7\x94", 0) == 0)
        return false;
    const std::size_t from = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    static const std::regex declaration("^<\\?xml[ \\t\\r\\n]");
    const std::string head = text.substr(from, 512);
    if (!std::regex_search(head, declaration))
        return true;
    const std::string declared = head.substr(0, head.find("?>"));
    static const std::regex version("version[ \\t\\r\\n]*=[ \\t\\r\\n]*[\"']([^\"']*)[\"']");
    static const std::regex encoding("encoding[ \\t\\r\\n]*=[ \\t\\r\\n]*[\"']([^\"']*)[\"']");
    std::smatch m;
    if (std::regex_search(declared, m, version) && m[1] != "1.0")
        return false;
    if (std::regex_search(declared, m, encoding)) {
        std::string name = m[1];
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name == "utf-8";
    }
    return true;
}

// A difference the oracle found: reported, then the run fails with the input kept.
[[noreturn]] inline void oracleFails(const std::string& what)
{
    std::fprintf(stderr, "oracle: %s\n", what.c_str());
    std::abort();
}

// Fails the run when a document the project's reader accepted is not well-formed to the second parser.
inline void checkAcceptedDocument(const std::string& text)
{
    if (readBySameRules(text) && !readWithSecondParser(text))
        oracleFails("the reader accepted a document that is not well-formed to the second parser");
}

} // namespace oska::fuzz
