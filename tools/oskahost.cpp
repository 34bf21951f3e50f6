// Command-line host: loads the plug-in like the host client library does and
// drives its services on files.
//
//   oskahost info
//   oskahost validate FILE [--no-hints] [--test-date YYYYMMDD] [--json] [--out FILE]
//   oskahost schema NAME [-o FILE]
//   oskahost selectlist FIELD
//
// Common options: --plugin PATH (default: the plug-in beside this build),
// --defs PATH (tax-number definitions, JSON), --log LEVEL (host log lines from
// that level up, 0 trace to 4 error, on standard error). Exit status: 0 when the request
// ran, whatever its status code; 1 when a service operation failed with an
// exception; 2 on usage or I/O errors.

#include <dlfcn.h>
#include <unistd.h>
#include <zlib.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <climits>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

namespace iface = oska::plugin2::iface;
using oska::host::Finding;

namespace {

// A type of its own lets main answer a wrong command line with the usage text, which other errors
// do not get.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* const USAGE =
    "usage: oskahost [--plugin PATH] [--defs PATH] [--log LEVEL] COMMAND\n"
    "  info\n"
    "  validate FILE [--no-hints] [--test-date YYYYMMDD] [--json] [--out FILE]\n"
    "  schema NAME [-o FILE]\n"
    "  selectlist FIELD\n";

// Directory of the running program, from which the default plug-in path is built; it does not
// depend on the working directory. Falls back to "." when the link cannot be read.
std::string exeDir()
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    // readlink writes no terminating zero, so the string is built from the returned length.
    std::string p(buf, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

// Returns the bytes unchanged; an empty file gives an empty string, not an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::ios_base::failure("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::ios_base::failure("cannot write " + path);
}

std::string jsonText(const std::string& s)
{
    std::string out = "\"";
    // The unsigned type matters: as negative chars, the bytes of UTF-8 sequences would pass the
    // test for control characters below and be escaped. As it is they are copied through.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                out += b;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Keeps an absent value (null) apart from an empty one ("").
std::string jsonValue(const std::optional<std::string>& v) { return v ? jsonText(*v) : "null"; }

// The loaded plug-in and its exports.
class Plugin {
public:
    explicit Plugin(const std::string& path)
    {
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            throw std::ios_base::failure(std::string("cannot load the plug-in: ") + ::dlerror());
    }
    // Unloads the code of every object the plug-in made, so services must be gone by then. The
    // commands hold theirs in local unique_ptrs, which are released before main's Plugin.
    ~Plugin()
    {
        if (handle_)
            ::dlclose(handle_);
    }
    // For exports a command cannot do without: a missing one throws. Fn must match the real
    // signature of the export, since the cast checks nothing.
    template <class Fn>
    Fn get(const char* name) const
    {
        void* sym = ::dlsym(handle_, name);
        if (!sym)
            throw std::ios_base::failure(std::string("the plug-in has no export ") + name);
        return reinterpret_cast<Fn>(sym);
    }
    // For optional exports: a missing one gives a null pointer, which the caller has to test.
    template <class Fn>
    Fn find(const char* name) const
    {
        return reinterpret_cast<Fn>(::dlsym(handle_, name));
    }

private:
    void* handle_ = nullptr;
};

struct Options {
    std::string plugin;
    std::string defs;
    // A negative level means that --log was not given, and main then leaves the logger as it is.
    int logLevel = -1;
    // The words left after the common options: the command first, then its own arguments.
    std::vector<std::string> args;
};

// Common options may stand anywhere on the line. "validate a.xml --log 2 --json" gives logLevel 2
// and the args validate, a.xml, --json.
Options parseCommon(int argc, char** argv)
{
    Options o;
    o.plugin = exeDir() + "/../comp/liboskayuq2_zaru.so";
    o.defs = std::string(OSKA_SOURCE_DIR) + "/host/data/steuernummer-definitionen.json";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option without a following value fails the test on i and lands in args, where it is
        // treated as a command or a command's argument.
        if ((a == "--plugin" || a == "--defs") && i + 1 < argc)
            (a == "--plugin" ? o.plugin : o.defs) = argv[++i];
        else if (a == "--log" && i + 1 < argc)
            o.logLevel = std::atoi(argv[++i]);
        else
            o.args.push_back(a);
    }
    if (o.args.empty())
        throw UsageError("no command given");
    return o;
}

int cmdInfo(const Plugin& plugin)
{
    oska::host::StandInPluginHost host;
    // Has to run before the output below: the plug-in reports its versions and service
    // registrations into host during this call.
    plugin.get<oska_plugin2_initialize_fn>("oska_plugin2_initialize")(&host);
    std::cout << "product version: " << host.productVersion << "\n"
              << "file version: " << host.fileVersion << "\n"
              << "interface version: " << host.interfaceVersion << "\n";
    for (const auto& r : host.registrations) {
        std::cout << "service " << r.serviceId << " " << r.exportName << " under " << r.key << "\n";
        for (const auto& [k, v] : r.properties)
            std::cout << "  " << k << " = " << v << "\n";
    }
    std::unique_ptr<iface::IProcessingInfoService> info(
        plugin.get<oska_get_processinginformation_service_fn>("oska_plugin_get_processinginformation_service_zaru")(
            new oska::host::StandInHostContext));
    std::cout << "processing information:\n";
    for (const char* key : {"isBetaVersion", "verfahren", "datenArt", "allowNonAuthenticatedTransmission",
                            "allowAuthenticatedTransmission", "allowPrinting", "transformNutzdaten",
                            "allowTransportSchluessel", "validateXmlFull", "allowMultipleData", "validReceiver"}) {
        std::string v;
        // A key the service does not answer is left out of the listing, not printed as empty.
        if (info->getProperty(key, v))
            std::cout << "  " << key << " = " << v << "\n";
    }
    using CountFn = int32_t (*)();
    // These counters are looked up with find, since a plug-in without them is still valid; the
    // line appears only when both exist.
    if (auto built = plugin.find<CountFn>("oska_plugin_rule_bodies_built"))
        if (auto total = plugin.find<CountFn>("oska_plugin_rule_bodies_total"))
            std::cout << "rule bodies built: " << built() << " of " << total() << "\n";
    return 0;
}

// Writes the result as one JSON object or as text lines. An absent value is null in JSON and empty
// in the text form. The content errors are listed in the text form only.
void printFindings(const oska::host::RecordingResultSink& sink, int32_t status, bool json)
{
    if (json) {
        std::cout << "{\"status\": " << status << ", \"findings\": [";
        for (std::size_t i = 0; i < sink.findings.size(); ++i) {
            const Finding& f = sink.findings[i];
            // Stays null when the finding has no index fields at all, while an empty list gives
            // []. Two fields give [["a", "1"], ["b", "2"]].
            std::string felder = "null";
            if (f.indexFelder) {
                felder = "[";
                for (std::size_t j = 0; j < f.indexFelder->size(); ++j)
                    felder += (j ? ", " : "") + std::string("[") + jsonText((*f.indexFelder)[j].first) + ", " +
                              jsonText((*f.indexFelder)[j].second) + "]";
                felder += "]";
            }
            std::cout << (i ? ", " : "") << "{\"kind\": " << jsonText(oska::host::kindName(f.kind))
                      << ", \"nutzdatenTicket\": " << jsonValue(f.nutzdatenTicket) << ", \"feld\": " << jsonValue(f.feld)
                      << ", \"letzterIndex\": " << jsonValue(f.letzterIndex)
                      << ", \"ersterIndex\": " << jsonValue(f.ersterIndex)
                      << ", \"vordruckZeilennummer\": " << jsonValue(f.vordruckZeilennummer)
                      << ", \"indexFelder\": " << felder << ", \"usb\": " << jsonValue(f.usb)
                      << ", \"privateKennnummer\": " << jsonValue(f.privateKennnummer)
                      << ", \"regelPfad\": " << jsonValue(f.regelPfad) << ", \"regelNummer\": " << jsonValue(f.regelNummer)
                      << ", \"text\": " << jsonValue(f.text) << "}";
        }
        std::cout << "]}\n";
        return;
    }
    for (const Finding& f : sink.findings)
        std::cout << oska::host::kindName(f.kind) << " " << f.regelNummer.value_or("") << " " << f.feld.value_or("")
                  << " [" << f.ersterIndex.value_or("") << "," << f.letzterIndex.value_or("") << "] "
                  << f.text.value_or("") << "\n";
    for (const auto& e : sink.contentErrors)
        std::cout << "Inhaltsfehler " << e.fehlernummer << " Ticket " << e.nutzdatenTicket << "\n";
    std::cout << "status: " << status;
    // Only these three codes have a wording; any other status is printed as the bare number.
    switch (status) {
    case 0: std::cout << " (keine Fehler)"; break;
    case 610001003: std::cout << " (nur Hinweise)"; break;
    case 610001002: std::cout << " (Fehler gefunden)"; break;
    default: break;
    }
    std::cout << "\n";
}

// Runs read, process and write on one request, each step depending on the status of the one
// before, then prints the outcome. env is the environment main has installed, so settings made
// here reach it before the service is created.
int cmdValidate(const Plugin& plugin, const Options& o, oska::host::StandInEnvironment& env)
{
    if (o.args.size() < 2)
        throw UsageError("validate needs a file");
    bool json = false;
    std::optional<std::string> out;
    // Built before the options are parsed because they write into its parameters. An unreadable
    // file is therefore reported ahead of an unknown option.
    oska::host::StandInRequest request(readFile(o.args[1]));
    for (std::size_t i = 2; i < o.args.size(); ++i) {
        const std::string& a = o.args[i];
        if (a == "--no-hints") {
            request.parameters.hinweise = false;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--test-date" && i + 1 < o.args.size()) {
            const std::string d = o.args[++i];
            if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos)
                throw UsageError("--test-date takes YYYYMMDD");
            // The setting carries a time as well, so midnight is added: 20210115 becomes
            // 20210115000000. The request is marked as a test case along with it.
            env.settings["test.datum"] = d + "000000";
            request.parameters.testfall = true;
        } else if (a == "--out" && i + 1 < o.args.size()) {
            out = o.args[++i];
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(o.defs);
    oska::host::RecordingResultSink sink;
    std::unique_ptr<iface::ISorvikDataProcessingService> service(
        plugin.get<oska_get_dataprocessing_service_fn>("oska_plugin_get_dataprocessing_service_zaru")(
            new oska::host::StandInHostContext));
    int32_t status = service->readNutzdaten(request);
    if (status == 0)
        status = service->process(request, defs, sink);
    // Writing follows a run without errors, with hints only, or with errors found. Any other
    // status, such as that of a failed read, skips it.
    if (status == 0 || status == 610001002 || status == 610001003) {
        const int32_t written = service->writeNutzdaten(request);
        // A successful write must not hide the result of processing: 610001003 followed by a write
        // status of 0 stays 610001003. Only a failed write replaces it.
        if (written != 0)
            status = written;
    }
    printFindings(sink, status, json);
    // Without written text no file is created, even when --out was given.
    if (out && request.writtenTextSet)
        writeFile(*out, request.writtenText);
    return 0;
}

int cmdSchema(const Plugin& plugin, const Options& o)
{
    if (o.args.size() < 2)
        throw UsageError("schema needs a name");
    std::unique_ptr<iface::ISchemaResolverService> resolver(
        plugin.get<oska_get_schema_resolver_service_fn>("oska_plugin_get_schema_resolver_service_zaru")(
            new oska::host::StandInHostContext));
    // The resolver points stream at the compressed data and sets both sizes. The pointer is not
    // freed here, and the resolver lives until the function returns.
    const unsigned char* stream = nullptr;
    uint32_t inflated = 0, compressed = 0;
    if (!resolver->resolve(o.args[1], stream, inflated, compressed)) {
        std::cerr << "oskahost: no schema named " << o.args[1] << "\n";
        return 2;
    }
    std::string text(inflated, '\0');
    // Goes in as the capacity of text and comes back as the number of bytes written. Data larger
    // than announced makes uncompress fail; smaller data leaves len below inflated. Both count as
    // errors.
    uLongf len = inflated;
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &len, stream, compressed) != Z_OK || len != inflated) {
        std::cerr << "oskahost: the schema does not inflate\n";
        return 2;
    }
    // The option is recognised only directly after the name and with a file behind it; otherwise
    // the schema goes to standard output, with no newline added.
    if (o.args.size() >= 4 && o.args[2] == "-o")
        writeFile(o.args[3], text);
    else
        std::cout << text;
    return 0;
}

int cmdSelectList(const Plugin& plugin, const Options& o)
{
    std::unique_ptr<iface::ISelectListService> service(
        plugin.get<oska_get_selectlistservice_fn>("oska_plugin_get_selectlistservice_zaru")(
            new oska::host::StandInHostContext));
    std::string out;
    // A missing field is no usage error here: the service gets an empty name, and its status shows
    // how it took that.
    const int32_t status = service->getSelectList(o.args.size() >= 2 ? o.args[1] : "", &out);
    std::cout << out << (out.empty() ? "" : "\n") << "status: " << status << "\n";
    return 0;
}

} // namespace

// Sets up Xerces, the environment and the plug-in, in that order, then runs one command. Locals
// are destroyed in reverse, so the plug-in is unloaded first, then the environment goes, and
// Xerces is terminated last.
int main(int argc, char** argv)
{
    try {
        Options o = parseCommon(argc, argv);
        xercesc::XMLPlatformUtils::Initialize();
        // Ends Xerces on every way out, by return or exception. It is created after Initialize, so
        // a failed start is not followed by Terminate.
        struct XercesGuard {
            ~XercesGuard() { xercesc::XMLPlatformUtils::Terminate(); }
        } guard;
        oska::host::StandInEnvironment env;
        env.install();
        if (o.logLevel >= 0) {
            env.logger.minLevel = static_cast<uint32_t>(o.logLevel);
            // Log lines go to standard error, which keeps JSON or schema text on standard output
            // free of them.
            env.logger.echo = &std::cerr;
        }
        Plugin plugin(o.plugin);
        const std::string& cmd = o.args[0];
        // The inner try lies within the lifetime of plugin, so an exception raised by plug-in code
        // is read while that code is still loaded.
        try {
            if (cmd == "info")
                return cmdInfo(plugin);
            if (cmd == "validate")
                return cmdValidate(plugin, o, env);
            if (cmd == "schema")
                return cmdSchema(plugin, o);
            if (cmd == "selectlist")
                return cmdSelectList(plugin, o);
        } catch (const UsageError&) {
            throw;
        } catch (const std::ios_base::failure&) {
            throw;
        } catch (const std::exception& e) {
            std::cerr << "oskahost: the request failed: " << e.what() << "\n";
            return 1;
        }
        // Reached only when no name matched, since each command returns. The plug-in is already
        // loaded by then, so a load failure is reported before an unknown command.
        throw UsageError("unknown command " + cmd);
    } catch (const UsageError& e) {
        std::cerr << "oskahost: " << e.what() << "\n" << USAGE;
        return 2;
    } catch (const std::exception& e) {
        // Receives what was thrown outside the commands, such as a failed plug-in load, and the
        // I/O errors passed on from within them.
        std::cerr << "oskahost: " << e.what() << "\n";
        return 2;
    }
}
