/*
 * Reads tax-number rules from JSON into lookup tables and answers the host's queries from them.
 * fromFile loads the text and passes it to fromText, which fills a new object and returns it only
 * when complete, so a fault in the input gives an exception and no half-filled tables. Rules of a
 * state are stored under its number, tax offices apart from them. Queries change nothing and
 * answer an unknown state with default or empty values, not with an error.
 */
#include "host/standin/JsonSteuernummerDefinitionen.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace oska::host {
namespace iface = plugin2::iface;
namespace pt = boost::property_tree;

namespace {

// Holds its own copy of the rules, so it stays usable even if the definitions it came from are
// destroyed first.
class FormatierungObject : public iface::IHostFormatierung {
public:
    explicit FormatierungObject(const JsonSteuernummerDefinitionen::Formatierung& f) : f_(f) {}
    uint32_t getStellenBezirk() const override { return f_.stellenBezirk; }
    uint32_t getStellenFinanzamt() const override { return f_.stellenFinanzamt; }
    uint32_t getZahl3() const override { return f_.zahl3; }
    uint32_t getStellenUnterscheidungsnummer() const override { return f_.stellenUnterscheidungsnummer; }
    std::string getTextVorFinanzamt() const override { return f_.textVorFinanzamt; }
    std::string getTextNachFinanzamt() const override { return f_.textNachFinanzamt; }
    std::string getTextNachBezirk() const override { return f_.textNachBezirk; }
    std::string getTextVorPruefziffer() const override { return f_.textVorPruefziffer; }

private:
    JsonSteuernummerDefinitionen::Formatierung f_;
};

class VerfahrenObject : public iface::IHostPruefziffernverfahren {
public:
    explicit VerfahrenObject(const JsonSteuernummerDefinitionen::Verfahren& v) : v_(v) {}
    std::string getBezeichnung() const override { return v_.bezeichnung; }
    std::vector<int32_t> getFaktoren() const override { return v_.faktoren; }
    std::vector<int32_t> getSummanden() const override { return v_.summanden; }

private:
    JsonSteuernummerDefinitionen::Verfahren v_;
};

// A JSON array becomes child nodes with empty names, hence only the second half of each item is
// read. A missing key gives an empty list, while an element that is not an integer throws.
std::vector<int32_t> intList(const pt::ptree& node, const std::string& key)
{
    std::vector<int32_t> out;
    if (auto child = node.get_child_optional(key))
        for (const auto& item : *child)
            out.push_back(item.second.get_value<int32_t>());
    return out;
}

} // namespace

JsonSteuernummerDefinitionen JsonSteuernummerDefinitionen::fromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open tax-number definitions: " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // Parser and lookup errors do not name the file, so they are caught here and thrown again with
    // its path in front.
    try {
        return fromText(text.str());
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot read tax-number definitions " + path + ": " + e.what());
    }
}

JsonSteuernummerDefinitionen JsonSteuernummerDefinitionen::fromText(const std::string& json)
{
    pt::ptree root;
    std::istringstream in(json);
    // Throws on malformed JSON. The tree keeps every scalar as text and converts it on access, so
    // 5 and "5" read alike as a number.
    pt::read_json(in, root);

    JsonSteuernummerDefinitionen defs;
    for (const auto& [_, land] : root.get_child("laender")) {
        Land l;
        // Read without a default, so a state lacking kuerzel stops the whole load, as does one
        // lacking nummer below.
        l.kuerzel = land.get<std::string>("kuerzel");
        // Optional as a whole and in each part. The given default also applies when a value is
        // present but cannot be converted: a stellenBezirk of "x" becomes 0 without an error.
        if (auto f = land.get_child_optional("formatierung")) {
            l.formatierung.stellenBezirk = f->get<uint32_t>("stellenBezirk", 0);
            l.formatierung.stellenFinanzamt = f->get<uint32_t>("stellenFinanzamt", 0);
            l.formatierung.zahl3 = f->get<uint32_t>("zahl3", 0);
            l.formatierung.stellenUnterscheidungsnummer = f->get<uint32_t>("stellenUnterscheidungsnummer", 0);
            l.formatierung.textVorFinanzamt = f->get<std::string>("textVorFinanzamt", "");
            l.formatierung.textNachFinanzamt = f->get<std::string>("textNachFinanzamt", "");
            l.formatierung.textNachBezirk = f->get<std::string>("textNachBezirk", "");
            l.formatierung.textVorPruefziffer = f->get<std::string>("textVorPruefziffer", "");
        }
        if (auto v = land.get_child_optional("pruefziffernverfahren")) {
            l.verfahren.bezeichnung = v->get<std::string>("bezeichnung", "");
            l.verfahren.faktoren = intList(*v, "faktoren");
            l.verfahren.summanden = intList(*v, "summanden");
        }
        // Each pattern needs its muster; only the text that goes with it may be left out. The
        // order of the file is kept.
        if (auto muster = land.get_child_optional("negativmuster"))
            for (const auto& [__, m] : *muster)
                l.negativmuster.emplace_back(m.get<std::string>("muster"), m.get<std::string>("text", ""));
        // If two entries have the same nummer, the later one replaces the earlier completely.
        defs.laender_[land.get<uint32_t>("nummer")] = std::move(l);
    }
    // The list may be missing; then no tax office number is known and both office checks answer
    // false.
    for (int32_t fa : intList(root, "finanzaemter"))
        defs.finanzaemter_.insert(static_cast<uint32_t>(fa));
    // Here the JSON object's own keys are the numbers. They are taken over as text, so leading
    // zeros are kept.
    if (auto namen = root.get_child_optional("finanzamtsnamen"))
        for (const auto& [nummer, name] : *namen)
            defs.finanzamtsnamen_[nummer] = name.get_value<std::string>();
    if (auto verboten = root.get_child_optional("verboteneTeilstrings"))
        for (const auto& [_, v] : *verboten)
            defs.verboten_.push_back(v.get_value<std::string>());
    return defs;
}

// Gives a new object on each call, also for an unknown state, which gets a default-built
// Formatierung; the result is therefore never null. No pointer to it is kept here.
iface::IHostFormatierung* JsonSteuernummerDefinitionen::erzeugeFormatierung(uint32_t bundesland) const
{
    auto it = laender_.find(bundesland);
    return new FormatierungObject(it == laender_.end() ? Formatierung{} : it->second.formatierung);
}

// Only the state selects the method, the other two arguments have no influence. An unknown state
// gets an object with a default-built Verfahren.
iface::IHostPruefziffernverfahren* JsonSteuernummerDefinitionen::erzeugePruefziffernverfahren(uint32_t bundesland,
                                                                                             uint32_t, uint64_t) const
{
    auto it = laender_.find(bundesland);
    return new VerfahrenObject(it == laender_.end() ? Verfahren{} : it->second.verfahren);
}

// An empty list can mean an unknown state or one without patterns; the result does not tell them
// apart.
iface::Negativmuster JsonSteuernummerDefinitionen::getNegativmuster(uint32_t bundesland) const
{
    auto it = laender_.find(bundesland);
    return it == laender_.end() ? iface::Negativmuster{} : it->second.negativmuster;
}

std::string JsonSteuernummerDefinitionen::getBundesland(uint32_t bundesland) const
{
    auto it = laender_.find(bundesland);
    return it == laender_.end() ? std::string() : it->second.kuerzel;
}

// Decided by the finanzaemter list alone: an office that only has an entry in finanzamtsnamen is
// not known.
bool JsonSteuernummerDefinitionen::istFinanzamtsnummerBekannt(uint32_t finanzamt) const
{
    return finanzaemter_.count(finanzamt) > 0;
}

bool JsonSteuernummerDefinitionen::istFinanzamtGueltig(uint32_t finanzamt, uint32_t) const
{
    return finanzaemter_.count(finanzamt) > 0;
}

// The table is keyed by number, so the code is searched for state by state. The comparison is
// exact, including case.
bool JsonSteuernummerDefinitionen::istBundeslandGueltig(const std::string& code) const
{
    for (const auto& [_, l] : laender_)
        if (l.kuerzel == code)
            return true;
    return false;
}

} // namespace oska::host
