// Runs one data-processing request through the loaded plug-in, as the host does,
// and prints everything the plug-in hands back in one canonical text: the status
// of each operation, every finding with all its values in order, the content
// errors and ticket reports, the transfer header, the progress reports, every log
// line and the written payload.
//
//   record_request PLUGIN DEFS INPUT
//
// The TeleNummer is drawn at random on every request; its value is replaced by
// one '#' per character so that the text stays the same from run to run.

#include <dlfcn.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/iface/PluginServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInPluginHost.h"
#include "host/standin/StandInRequest.h"

namespace {

namespace iface = oska::plugin2::iface;

// Appends s in double quotes; quote and backslash escaped, control characters as \xNN.
constexpr std::array<bool, 256> escapedCharacters()
{
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c)
        t[c] = true;
    t['"'] = t['\\'] = true;
    return t;
}

void appendQuoted(std::string& out, std::string_view s)
{
    static constexpr std::array<bool, 256> escaped = escapedCharacters();
    out += '"';
    std::size_t run = 0;  // start of the characters not yet appended
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!escaped[c])
            continue;
        out.append(s, run, i - run);
        run = i + 1;
        if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            out += b;
        } else {
            out += '\\';
            out += static_cast<char>(c);
        }
    }
    out.append(s, run, s.size() - run);
    out += '"';
}

std::string quoted(std::string_view s)
{
    std::string out;
    appendQuoted(out, s);
    return out;
}

std::string masked(std::string text, const std::vector<oska::host::TicketReport>& teleNummern)
{
    for (const auto& tele : teleNummern) {
        if (tele.value.empty())
            continue;
        for (const std::string open : {"<TeleNummer>", ":TeleNummer>"}) {
            const std::string element = open + tele.value + "<";
            for (auto at = text.find(element); at != std::string::npos; at = text.find(element, at + 1))
                text.replace(at + open.size(), tele.value.size(), std::string(tele.value.size(), '#'));
        }
    }
    return text;
}

void print(const oska::host::RecordingResultSink& sink)
{
    using oska::host::FindingText;
    const auto& findings = sink.findings;
    std::cout << "== findings " << findings.size() << "\n";
    // The values in the printed order, around the index fields.
    static constexpr std::pair<const char*, FindingText> VOR_INDEXFELDERN[] = {
        {" ticket=", FindingText::NutzdatenTicket},    {" feld=", FindingText::Feld},
        {" letzterIndex=", FindingText::LetzterIndex}, {" ersterIndex=", FindingText::ErsterIndex},
        {" zeile=", FindingText::VordruckZeilennummer}};
    static constexpr std::pair<const char*, FindingText> NACH_INDEXFELDERN[] = {
        {" usb=", FindingText::Usb},           {" kennnummer=", FindingText::PrivateKennnummer},
        {" regelPfad=", FindingText::RegelPfad}, {" regel=", FindingText::RegelNummer},
        {" text=", FindingText::Text}};
    // Texts of many findings: put together in one buffer, written at once.
    std::string out;
    auto value = [&](const char* label, std::size_t at, FindingText which) {
        out += label;
        if (const auto v = findings.text(at, which))
            appendQuoted(out, *v);
        else
            out += '-';
    };
    for (std::size_t at = 0; at < findings.size(); ++at) {
        out += oska::host::kindName(findings.kind(at));
        for (const auto& [label, which] : VOR_INDEXFELDERN)
            value(label, at, which);
        out += " indexFelder=";
        if (const auto felder = findings.indexFelder(at)) {
            out += '[';
            for (const auto& [name, index] : *felder) {
                appendQuoted(out, name);
                out += ':';
                appendQuoted(out, index);
                out += ';';
            }
            out += ']';
        } else {
            out += '-';
        }
        for (const auto& [label, which] : NACH_INDEXFELDERN)
            value(label, at, which);
        out += '\n';
    }
    std::cout << out;
    std::cout << "== content errors\n";
    for (const auto& e : sink.contentErrors)
        std::cout << e.fehlernummer << " ticket=" << quoted(e.nutzdatenTicket) << "\n";
    std::cout << "== ticket reports\n";
    for (const auto& t : sink.teleNummern)
        std::cout << "TeleNummer " << std::string(t.value.size(), '#') << " ticket=" << quoted(t.nutzdatenTicket) << "\n";
    for (const auto& o : sink.ordnungsbegriffe)
        std::cout << "Ordnungsbegriff " << quoted(o.value) << " ticket=" << quoted(o.nutzdatenTicket) << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: record_request PLUGIN DEFS INPUT\n";
        return 2;
    }
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        std::cerr << "record_request: cannot read " << argv[3] << "\n";
        return 2;
    }
    // Read in one text of the file's size, handed on to the request without a copy.
    std::string text;
    in.seekg(0, std::ios::end);
    text.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0, std::ios::beg);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        std::cerr << "record_request: cannot read " << argv[3] << "\n";
        return 2;
    }

    void* plugin = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::cerr << "record_request: cannot load the plug-in: " << ::dlerror() << "\n";
        return 2;
    }
    auto factory = reinterpret_cast<oska_get_dataprocessing_service_fn>(
        ::dlsym(plugin, "oska_plugin_get_dataprocessing_service_zaru"));
    if (!factory) {
        std::cerr << "record_request: the plug-in has no data-processing service\n";
        return 2;
    }

    xercesc::XMLPlatformUtils::Initialize();
    {
        oska::host::StandInEnvironment env;
        env.install();
        auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(argv[2]);
        oska::host::StandInRequest request(std::move(text));
        oska::host::RecordingResultSink sink;
        std::unique_ptr<iface::ISorvikDataProcessingService> service(factory(new oska::host::StandInHostContext));

        // The command-line host's order: process only what was read, write only what was processed.
        const int32_t read = service->readNutzdaten(request);
        std::cout << "read: " << read << "\n";
        if (read == 0) {
            const int32_t processed = service->process(request, defs, sink);
            std::cout << "process: " << processed << "\n";
            if (processed == 0 || processed == 610001002 || processed == 610001003)
                std::cout << "write: " << service->writeNutzdaten(request) << "\n";
        }
        print(sink);
        const auto& header = request.parameters.transferHeader;
        std::cout << "== transfer header\nempfaenger=" << quoted(header.empfaenger)
                  << " empfaengerId=" << quoted(header.empfaengerId) << "\n";
        if (request.datenTeilSet)
            std::cout << "datenTeil=" << request.datenTeilStart << "+" << request.datenTeilLength << "\n";
        std::cout << "== progress\n";
        for (const auto& p : env.progress)
            std::cout << p.phase << " " << p.current << "/" << p.total << "\n";
        std::cout << "== log\n";
        for (const auto& line : env.logger.lines)
            std::cout << "[" << line.level << "] " << line.text << "\n";
        std::cout << "== written " << (request.writtenTextSet ? "" : "(none)") << "\n";
        if (request.writtenTextSet)
            std::cout << masked(request.writtenText, sink.teleNummern);
    }
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
