// oskahost schema [NAME] [-o FILE]: a schema that the plug-in's resolver hands out, or
// without a name the names of all of them.

#include <zlib.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "host/iface/PluginServices.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/Files.h"

namespace oska::oskahost {
namespace {

namespace iface = plugin2::iface;

// The schema's text, or nothing when the resolver does not know the name.
std::optional<std::string> resolveSchema(const iface::ISchemaResolverService& resolver, const std::string& name)
{
    // The resolver hands out the compressed bytes, their count and the size they inflate to; the
    // string is made at that size so that zlib can write straight into it.
    const unsigned char* stream = nullptr;
    uint32_t inflated = 0, compressed = 0;
    if (!resolver.resolve(name, stream, inflated, compressed))
        return std::nullopt;
    std::string text(inflated, '\0');
    uLongf len = inflated;
    // len goes in as the room in the text and comes out as the bytes written. A stream that ends
    // early still gives Z_OK, so the length is compared too: 900 bytes where 1000 were announced
    // is an error, not a text padded with zero bytes.
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &len, stream, compressed) != Z_OK || len != inflated)
        throw std::runtime_error("the schema " + name + " does not inflate");
    return text;
}

// The resolver names its two top schemas; the others are found through their includes and imports.
std::vector<std::string> schemaNames(const iface::ISchemaResolverService& resolver)
{
    std::vector<std::string> pending;
    for (auto get : {&iface::ISchemaResolverService::getSchemaName, &iface::ISchemaResolverService::getSchemaName2}) {
        std::string name;
        if ((resolver.*get)(name))
            pending.push_back(name);
    }
    static const std::regex location(R"re(schemaLocation\s*=\s*"([^"]+)")re");
    std::vector<std::string> names;
    // A name is marked before it is resolved, so schemas that include each other do not loop, and
    // a name without a schema is tried once.
    std::set<std::string> seen;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second)
            continue;
        const std::optional<std::string> text = resolveSchema(resolver, name);
        // A location the resolver does not know is left out of the list.
        if (!text)
            continue;
        names.push_back(name);
        // The matches point into the text, which lives until the end of this pass; the location is
        // copied out of it.
        for (std::sregex_iterator m(text->begin(), text->end(), location), end; m != end; ++m)
            pending.push_back((*m)[1]);
    }
    // The walk takes the name found last first, so its own order would mean nothing to a reader.
    std::sort(names.begin(), names.end());
    return names;
}

int runSchema(CommandContext& c)
{
    std::optional<std::string> name, out;
    // The first argument without a leading dash is the name; a second one, or an option other than
    // -o, is a usage error.
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        if (c.args[i] == "-o")
            out = optionValue(c.args, i);
        else if (!name && c.args[i].rfind('-', 0) != 0)
            name = c.args[i];
        else
            throw UsageError("schema: unexpected argument " + c.args[i]);
    }
    std::unique_ptr<iface::ISchemaResolverService> resolver(
        c.plugin.get<oska_get_schema_resolver_service_fn>("oska_plugin_get_schema_resolver_service_zaru")(
            new host::StandInHostContext));
    if (!name) {
        std::string list;
        for (const std::string& n : schemaNames(*resolver))
            list += n + "\n";
        // The cast makes both branches of the conditional void, as a void branch requires.
        out ? writeFile(*out, list) : void(std::cout << list);
        return EXIT_CLEAN;
    }
    const std::optional<std::string> text = resolveSchema(*resolver, *name);
    if (!text) {
        std::cerr << "oskahost: no schema named " << *name << " (oskahost schema lists them)\n";
        return EXIT_USAGE;
    }
    // No newline is added: the output is the inflated schema byte for byte.
    out ? writeFile(*out, *text) : void(std::cout << *text);
    return EXIT_CLEAN;
}

const bool registered = registerCommand(
    {"schema", "schema [NAME] [-o FILE]",
     "Prints the schema NAME as the plug-in's resolver hands it out, or writes it to FILE;\n"
     "without NAME, lists the names of the schemas. A name the resolver does not know exits with 2.\n",
     &runSchema, {"-o"}});

} // namespace
} // namespace oska::oskahost
