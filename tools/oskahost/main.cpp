// Command-line host: loads the plug-in like the host client library does and drives its
// services on files. One file per command in this folder; `oskahost --help` lists them.

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "host/standin/StandInEnvironment.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/InstallLayout.h"
#include "tools/oskahost/Plugin.h"

namespace oska::oskahost {

std::vector<Command>& registry()
{
    static std::vector<Command> all;
    return all;
}

bool registerCommand(const Command& command)
{
    auto& all = registry();
    all.insert(std::upper_bound(all.begin(), all.end(), command,
                                [](const Command& a, const Command& b) { return std::string(a.name) < b.name; }),
               command);
    return true;
}

const std::vector<Command>& commands() { return registry(); }

namespace {

const char* const COMMON_OPTIONS =
    "Common options:\n"
    "  --plugin PATH        the plug-in to load (default: $OSKAHOST_PLUGIN, else the one beside this\n"
    "                       program, in its ../lib, or in the build tree)\n"
    "  --defs PATH          tax-number definitions, JSON (default: the stand-in host's)\n"
    "  --setting KEY=VALUE  a host setting, repeatable; for example\n"
    "                       --setting Druck.Vorlage.Extern=PATH prints with the external template PATH\n"
    "  --log LEVEL          echo the host log lines from LEVEL up (0 trace to 4 error) on standard error\n";

const char* const EXIT_STATUSES =
    "Exit status:\n"
    "  0  the request ran; validate: no error found (status 0, or hints only)\n"
    "  1  a service operation failed (it threw, or answered a failure code such as 610001032)\n"
    "  2  a wrong command line, or a file that cannot be read or written\n"
    "  3  validate: errors found (610001002), or the statement refused before its validation\n";

std::string usage()
{
    std::string u =
        "usage: oskahost [--plugin PATH] [--defs PATH] [--setting KEY=VALUE]... [--log LEVEL] COMMAND [ARGS]\n";
    for (const Command& c : commands())
        u += std::string("  ") + c.synopsis + "\n";
    return u;
}

void printHelp(const Command* command)
{
    if (command)
        std::cout << "usage: oskahost [common options] " << command->synopsis << "\n\n" << command->help << "\n";
    else
        std::cout << usage() << "\n";
    std::cout << COMMON_OPTIONS << "\n" << EXIT_STATUSES;
}

struct Options {
    std::string plugin;
    std::string defs;
    std::map<std::string, std::string> settings;  // the host settings, the last value of a key wins
    int logLevel = -1;
    bool help = false;
    std::vector<std::string> args;  // the command and its own arguments
};

int logLevel(const std::string& text)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '4')
        throw UsageError("--log takes a level from 0 (trace) to 4 (error)");
    return text[0] - '0';
}

void addSetting(const std::string& text, std::map<std::string, std::string>& settings)
{
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError("--setting takes KEY=VALUE, for example Druck.Vorlage.Extern=vorlage.xml");
    settings[text.substr(0, eq)] = text.substr(eq + 1);
}

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--plugin" || a == "--defs") && i + 1 < argc)
            (a == "--plugin" ? o.plugin : o.defs) = argv[++i];
        else if (a == "--setting" && i + 1 < argc)
            addSetting(argv[++i], o.settings);
        else if (a == "--log" && i + 1 < argc)
            o.logLevel = logLevel(argv[++i]);
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            o.args.push_back(a);
    }
    if (o.plugin.empty())
        o.plugin = defaultPluginPath();
    if (o.defs.empty())
        o.defs = defaultDefsPath();
    return o;
}

const Command* findCommand(const std::string& name)
{
    for (const Command& c : commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

int run(const Options& o)
{
    const Command* command = o.args.empty() ? nullptr : findCommand(o.args[0]);
    if (o.help && (o.args.empty() || command)) {
        printHelp(command);
        return EXIT_CLEAN;
    }
    if (o.args.empty())
        throw UsageError("no command given");
    if (!command)
        throw UsageError("unknown command " + o.args[0]);

    xercesc::XMLPlatformUtils::Initialize();
    struct XercesGuard {
        ~XercesGuard() { xercesc::XMLPlatformUtils::Terminate(); }
    } guard;
    host::StandInEnvironment env;
    env.install();
    // No command reads the log back: lines are echoed or dropped, never kept.
    env.logger.keep = false;
    for (const auto& [key, value] : o.settings)
        env.settings[key] = value;
    if (o.logLevel >= 0) {
        env.logger.minLevel = static_cast<uint32_t>(o.logLevel);
        env.logger.echo = &std::cerr;
    }
    Plugin plugin(o.plugin);
    CommandContext context{plugin, env, o.defs, {o.args.begin() + 1, o.args.end()}};
    try {
        return command->run(context);
    } catch (const UsageError&) {
        throw;
    } catch (const std::ios_base::failure&) {
        throw;
    } catch (const std::exception& e) {
        std::cerr << "oskahost: the request failed: " << e.what() << "\n";
        return EXIT_SERVICE_FAILED;
    } catch (...) {
        std::cerr << "oskahost: the request failed with an unknown exception\n";
        return EXIT_SERVICE_FAILED;
    }
}

} // namespace
} // namespace oska::oskahost

int main(int argc, char** argv)
{
    using namespace oska::oskahost;
    try {
        return run(parseOptions(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << "oskahost: " << e.what() << "\n" << usage();
        return EXIT_USAGE;
    } catch (const std::exception& e) {
        std::cerr << "oskahost: " << e.what() << "\n";
        return EXIT_USAGE;
    }
}
