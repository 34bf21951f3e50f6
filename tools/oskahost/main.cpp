// Command-line host: loads the plug-in like the host client library does and drives its
// services on files. One file per command in this folder; `oskahost --help` lists them.

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/standin/StandInEnvironment.h"
#include "tools/oskahost/Command.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/InstallLayout.h"
#include "tools/oskahost/Plugin.h"
#include "tools/oskahost/SignalCleanup.h"
#include "tools/oskahost/StandardStreams.h"

namespace oska::oskahost {

// The vector is a function-local static, built on the first call, so a command can be registered
// during static initialisation whatever order the source files are initialised in.
std::vector<Command>& registry()
{
    static std::vector<Command> all;
    return all;
}

// The constant result lets a registration stand as the initializer of a variable.
bool registerCommand(const Command& command)
{
    auto& all = registry();
    // Inserting at the upper bound keeps the list sorted by name, which gives the help its order.
    // The names are compared as strings, since comparing the `const char*` values would order
    // addresses. An insertion can move the elements, so pointers from findCommand hold only while
    // nothing more is registered.
    all.insert(std::upper_bound(all.begin(), all.end(), command,
                                [](const Command& a, const Command& b) { return std::string(a.name) < b.name; }),
               command);
    return true;
}

const std::vector<Command>& commands() { return registry(); }

// Moves `i` onto the value, so that the caller's loop increment then steps past it: with {"--log",
// "2"} and i = 0 it returns "2" and leaves i at 1. The returned reference points into `args`.
const std::string& optionValue(const std::vector<std::string>& args, std::size_t& i)
{
    if (i + 1 >= args.size())
        throw UsageError("the option " + args[i] + " needs a value");
    return args[++i];
}

namespace {

// The option names are matched in parseOptions, not here, so a change to either has to be made in
// both.
const char* const COMMON_OPTIONS =
    "Common options:\n"
    "  --plugin PATH        the plug-in to load (default: $OSKAHOST_PLUGIN, else the one beside this\n"
    "                       program, in its ../lib, or in the build tree)\n"
    "  --defs PATH          tax-number definitions, JSON (default: the stand-in host's)\n"
    "  --setting KEY=VALUE  a host setting, repeatable; for example\n"
    "                       --setting Druck.Vorlage.Extern=PATH prints with the external template PATH\n"
    "  --log LEVEL          echo the host log lines from LEVEL up (0 trace to 4 error) on standard error\n"
    "                       (default: the error lines, level 4)\n";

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

// A null `command` selects the general help with the list of commands; the common options and exit
// statuses follow in both cases.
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
    // -1 means that --log was not given, which run must tell apart from level 0.
    int logLevel = -1;
    bool help = false;
    std::vector<std::string> args;  // the command and its own arguments
};

constexpr uint32_t LOG_ERROR = 4;

// A setting that nothing read is most often a misspelt key; the request ran without it.
void warnUnreadSettings(const std::map<std::string, std::string>& given, const std::set<std::string>& read)
{
    for (const auto& [key, value] : given)
        if (!read.count(key))
            std::cerr << "oskahost: warning: the setting " << key << " was not read by the request\n";
}

// Accepts exactly one digit, so "", "-1" and "10" are refused and the result lies between 0 and 4.
int logLevel(const std::string& text)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '4')
        throw UsageError("--log takes a level from 0 (trace) to 4 (error)");
    return text[0] - '0';
}

void addSetting(const std::string& text, std::map<std::string, std::string>& settings)
{
    // Splits at the first '=', so a value may contain more of them: "A=b=c" stores "b=c" under A.
    // "A=" stores an empty value, while "=b" is refused for its empty key.
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError("--setting takes KEY=VALUE, for example Druck.Vorlage.Extern=vorlage.xml");
    settings[text.substr(0, eq)] = text.substr(eq + 1);
}

// A plug-in named by a bare file name that exists here is that file, not a search of the loader's path.
std::string pluginFile(const std::string& named)
{
    // The overload with an error code does not throw when the file's status cannot be read; the
    // name is then passed on unchanged.
    std::error_code ignored;
    if (named.find('/') == std::string::npos && std::filesystem::is_regular_file(named, ignored))
        return "./" + named;
    return named;
}

const Command* findCommand(const std::string& name)
{
    for (const Command& c : commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

// Whether `option` is one of the command's (the first of its arguments) that take a value.
bool takesValue(const std::vector<std::string>& commandArgs, const std::string& option)
{
    const Command* command = commandArgs.empty() ? nullptr : findCommand(commandArgs[0]);
    return command &&
           std::find(command->valueOptions.begin(), command->valueOptions.end(), option) != command->valueOptions.end();
}

// One pass from left to right. Common options may stand before or after the command, and whatever
// is not recognised goes to `args` for the command to judge. Thus "--log 2 validate x" sets the
// level and leaves {validate, x}.
Options parseOptions(const std::vector<std::string>& argv)
{
    Options o;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        // Tested first, so that a value of the command's own option is not mistaken for a common
        // option, even if it reads "--help". This works only once the command's name is in
        // `o.args`. With no argument left to serve as the value, the option falls through to the
        // branches below.
        if (takesValue(o.args, a) && i + 1 < argv.size())
            o.args.insert(o.args.end(), {a, argv[++i]});
        else if (a == "--plugin" || a == "--defs")
            (a == "--plugin" ? o.plugin : o.defs) = optionValue(argv, i);
        else if (a == "--setting")
            addSetting(optionValue(argv, i), o.settings);
        else if (a == "--log")
            o.logLevel = logLevel(optionValue(argv, i));
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            o.args.push_back(a);
    }
    o.plugin = pluginFile(o.plugin.empty() ? defaultPluginPath() : o.plugin);
    if (o.defs.empty())
        o.defs = defaultDefsPath();
    return o;
}

// The command's own failures are the request's; a wrong command line or a file stays the host's.
int runCommand(const Command& command, CommandContext& context)
{
    try {
        return command.run(context);
    } catch (const UsageError&) {
        // Rethrown so that main reports it; without these two handlers the general ones below
        // would turn it into EXIT_SERVICE_FAILED.
        throw;
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& e) {
        std::cerr << "oskahost: the request failed: " << e.what() << "\n";
        return EXIT_SERVICE_FAILED;
    } catch (...) {
        std::cerr << "oskahost: the request failed with an unknown exception\n";
        return EXIT_SERVICE_FAILED;
    }
}

int run(const Options& o)
{
    const Command* command = o.args.empty() ? nullptr : findCommand(o.args[0]);
    // Help is answered before Xerces and the plug-in are touched, so it works without a loadable
    // plug-in. Help for an unknown command falls through to the error below.
    if (o.help && (o.args.empty() || command)) {
        printHelp(command);
        return EXIT_CLEAN;
    }
    if (o.args.empty())
        throw UsageError("no command given");
    if (!command)
        throw UsageError("unknown command " + o.args[0]);

    // Locals are destroyed in reverse order: the plug-in first, then the environment, and last the
    // guard that terminates Xerces. Moving the guard below either would end Xerces while they
    // still exist.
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
    // Errors are echoed unless --log chooses the level; which lines the plug-in is asked for
    // stays as without the echo.
    env.logger.echo = &std::cerr;
    env.logger.echoLevel = LOG_ERROR;
    // With --log 1 both thresholds become 1; without --log, `minLevel` keeps its own default and
    // only the echo is limited to errors.
    if (o.logLevel >= 0) {
        env.logger.minLevel = static_cast<uint32_t>(o.logLevel);
        env.logger.echoLevel = static_cast<uint32_t>(o.logLevel);
    }
    Plugin plugin(o.plugin);
    CommandContext context{plugin, env, o.defs, {o.args.begin() + 1, o.args.end()}};
    const int status = runCommand(*command, context);
    // Has to follow the command, because only then is it known which settings were read. A request
    // that failed with an ordinary exception still gets here, since runCommand has turned it into
    // a status.
    warnUnreadSettings(o.settings, env.settingsRead());
    return status;
}

} // namespace
} // namespace oska::oskahost

int main(int argc, char** argv)
{
    using namespace oska::oskahost;
    // Comes before any file is opened: a file opened while a standard descriptor is closed could
    // take its number and receive the output meant for that stream.
    occupyClosedStandardStreams();
    removeTemporaryFilesOnSignal();
    // Both handlers below leave this value in place, so an exception that reaches main ends in
    // EXIT_USAGE.
    int status = EXIT_USAGE;
    try {
        status = run(parseOptions({argv + 1, argv + argc}));
    } catch (const UsageError& e) {
        std::cerr << "oskahost: " << e.what() << "\n" << usage();
    } catch (const std::exception& e) {
        std::cerr << "oskahost: " << e.what() << "\n";
    }
    // Checked after the run, when the output has been produced. A fault here replaces even a
    // successful status, so a script does not take truncated output for a complete result.
    if (const std::string fault = standardOutputFault(); !fault.empty()) {
        std::cerr << "oskahost: cannot write standard output: " << fault << "\n";
        return EXIT_USAGE;
    }
    return status;
}
