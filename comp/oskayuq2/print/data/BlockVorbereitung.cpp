/*
 * Renumbers the repetitions of a payload block by the values of their index fields.
 * sammleIndexFelder walks the container tree and records, per container path, the first index
 * field with a table from value to ordinal. Missing index values are then filled with their
 * defaults, and finally the entries are rebuilt under new indices and sub-area numbers, with their
 * KUVO references moved along. The steps must run in this order, since the last one reads the
 * index values that the second may have added.
 */
#include "comp/oskayuq2/print/data/BlockVorbereitung.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <optional>
#include <typeinfo>
#include <vector>

#include "comp/oskayuq2/adapters/HostLogger.h"
#include "comp/oskayuq2/print/data/MetaWerte.h"
#include "util/PathLevels.h"

namespace oska::yuq2::druck {

namespace rt = sorvikrules_52_0;

namespace {


// Compares two index values as whole numbers.
bool kleinerAlsGanzzahl(const std::string& a, const std::string& b)
{
    // Puts "9" before "10", which a text comparison would not. "-1" wraps to the largest unsigned
    // value and comes back as -1 through the cast. A text that is no number throws
    // bad_lexical_cast, which is not caught here.
    return static_cast<int32_t>(boost::lexical_cast<unsigned int>(a)) <
           static_cast<int32_t>(boost::lexical_cast<unsigned int>(b));
}

std::map<std::string, int32_t> ordnungszahlenDerWerte(const std::string& pfad, const std::string& typ,
                                                      const YUQDaten& block)
{
    std::vector<std::string> werte;
    for (const auto& [id, wert] : block.getWerte())
        if (id.getName() == pfad)
            werte.push_back(wert);
    if (typ == "Zahl")
        std::stable_sort(werte.begin(), werte.end(), kleinerAlsGanzzahl);
    else
        std::stable_sort(werte.begin(), werte.end());
    std::map<std::string, int32_t> ordnungszahlen;
    // The ordinal is the position in sorted order, from 1, and emplace keeps the first position of
    // a repeated value: "3", "3", "7" gives 3 the ordinal 1 and 7 the ordinal 3.
    for (std::size_t i = 0; i < werte.size(); ++i)
        ordnungszahlen.emplace(werte[i], static_cast<int32_t>(i + 1));
    return ordnungszahlen;
}

// Collects the index field records by walking down from each container to its children. It keeps
// references to the meta data and the block, so both must outlive it.
class Sammler {
public:
    Sammler(const rt::IMetaDatenartVZApp& meta, const YUQDaten& block) : meta_(meta), block_(block) {}

    void imContainer(const std::string& pfad)
    {
        const rt::IMetaContainer* container = findeMetaContainer(meta_, pfad);
        if (!container) {
            // Without its meta data a container is left out together with everything below it, as
            // its children are not known.
            logText(4, "Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
            return;
        }
        const auto felder = indexFelder(*container);
        // Only the first index field of a container decides its order; further ones are not looked
        // at.
        if (!felder.empty() && felder.front())
            merke(pfad, *felder.front());
        for (const rt::IMetaContainer* kind : containerListe(*container)) {
            if (!kind)
                logText(4, "Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
            else
                imContainer(textWert(*kind, "PfadName"));
        }
    }

    IndexFeldInfos infos;

private:
    void merke(const std::string& containerPfad, const rt::IMetaFeld& feld)
    {
        IndexFeldInfo info;
        info.pfad = textWert(feld, "PfadName");
        info.indexFeldEbenen = util::pathLevels(info.pfad);
        info.containerEbenen = util::pathLevels(containerPfad);
        info.vorgabe = textWert(feld, "SValue");
        const std::string typ = textWert(feld, "Feldtyp");
        if (typ == "Enumeration") {
            const auto* werte = wertAls<std::vector<std::string>>(feld.getWert("EnumerationWerte"));
            // An enumeration without values gets no record, so this container's repetitions keep
            // their indices and get no default.
            if (!werte || werte->empty())
                return;
            // Here the order of the list counts, not the alphabet: {"B", "A"} gives B the ordinal
            // 1 and A the ordinal 2.
            for (std::size_t i = 0; i < werte->size(); ++i)
                info.ordnungszahlen.emplace((*werte)[i], static_cast<int32_t>(i + 1));
        } else {
            info.ordnungszahlen = ordnungszahlenDerWerte(info.pfad, typ, block_);
        }
        infos.emplace(containerPfad, std::move(info));
    }

    const rt::IMetaDatenartVZApp& meta_;
    const YUQDaten& block_;
};

// The index field's occurrence in the repetition of `indizes`.
YUQIdentifier indexFeldIn(const IndexFeldInfo& info, const std::vector<int32_t>& indizes)
{
    // Without this check the range below would run past the end of the list.
    if (indizes.size() < info.containerEbenen)
        throw std::out_of_range("Zu wenige Indizes fuer den Kontext von " + info.pfad);
    std::vector<int32_t> j(indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(info.containerEbenen));
    // Levels below the container get index 1. With 2 container levels and 3 field levels, {2, 4,
    // 5} is cut to {2, 4} and becomes {2, 4, 1}.
    j.resize(std::max(j.size(), info.indexFeldEbenen), 1);
    return YUQIdentifier(info.pfad, j);
}

// Calls `f` with the record of every proper prefix of the name that has one, outermost first.
template <class F>
void fuerJedenKontext(const IndexFeldInfos& infos, const std::string& name, F f)
{
    // Starts behind the leading slash. "/A/B/C" tries "/A" and then "/A/B", but not the full name.
    for (std::size_t pos = name.find('/', 1); pos != std::string::npos; pos = name.find('/', pos + 1)) {
        const auto it = infos.find(name.substr(0, pos));
        if (it != infos.end())
            f(it->second);
    }
}

int32_t laufendeNummer(const rt::IMetaDatenartVZApp& meta, const std::string& name,
                       const std::vector<int32_t>& indizes, const std::optional<std::string>& letzterWert)
{
    const rt::IMetaFeld* feld = findeMetaFeld(meta, name);
    if (!feld)
        return YUQIdentifier::USB_NICHT_GESETZT;
    const boost::any& stufe = feld->getWert("HierarchyLevel4UsbMapping");
    if (stufe.empty())
        return YUQIdentifier::USB_NICHT_GESETZT;
    try {
        const int32_t ebene = boost::any_cast<int32_t>(stufe);
        if (ebene < 0)
            return YUQIdentifier::USB_NICHT_GESETZT;
        // The innermost index value wins over the position. With level 1 and indices {3, 2} the
        // result is 2 without a value, but 7 if the value is "7".
        if (!letzterWert || letzterWert->empty())
            return indizes.at(static_cast<std::size_t>(ebene));
        return boost::lexical_cast<int32_t>(*letzterWert);
    } catch (const std::bad_cast&) {
        return YUQIdentifier::USB_NICHT_GESETZT;
    }
}

} // namespace

IndexFeldInfos sammleIndexFelder(const rt::IMetaDatenartVZApp& meta, const YUQDaten& block)
{
    Sammler sammler(meta, block);
    const auto wurzeln = containerListe(meta);
    for (std::size_t i = 0; i < wurzeln.size(); ++i) {
        if (!wurzeln[i])
            logText(4, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
        else
            sammler.imContainer(textWert(*wurzeln[i], "PfadName"));
    }
    return std::move(sammler.infos);
}

void ergaenzeIndexFeldVorgaben(const IndexFeldInfos& infos, YUQDaten& block)
{
    // Defaults are gathered apart, so the block's map is not changed while the loop runs over it.
    // Several entries of one repetition lead to the same key, which emplace stores once.
    YUQWertMap vorgaben;
    for (const auto& eintrag : block.getWerte()) {
        // A named reference, not a structured binding: clang 14 (the fuzz build) cannot capture those.
        const YUQIdentifier& id = eintrag.first;
        fuerJedenKontext(infos, id.getName(), [&](const IndexFeldInfo& info) {
            YUQIdentifier j = indexFeldIn(info, id.getIndizes());
            if (block.getWert(&j).empty() && !info.vorgabe.empty())
                vorgaben.emplace(std::move(j), info.vorgabe);
        });
    }
    for (const auto& [id, wert] : vorgaben)
        block.insertWert(id, wert);
}

void ordneWiederholungenNeu(const IndexFeldInfos& infos, const rt::IMetaDatenartVZApp& meta, YUQDaten& block)
{
    YUQKuvoDaten kuvo = block.getKuvoDaten();
    // Only the references go; the copied ids stay. The block keeps its old references until the
    // end, because the loop still looks them up.
    kuvo.clearWerte();
    YUQWertMap neu;
    for (const auto& [eintragId, wert] : block.getWerte()) {
        const YUQIdentifier& id = eintragId; // captured below; see ergaenzeIndexFeldVorgaben
        std::vector<int32_t> indizes = id.getIndizes();
        std::optional<std::string> letzterWert;
        fuerJedenKontext(infos, id.getName(), [&](const IndexFeldInfo& info) {
            // Uses the old indices, not the partly renumbered list, because the block still stores
            // the index fields under their old keys.
            const YUQIdentifier j = indexFeldIn(info, id.getIndizes());
            const std::string w = block.getWert(&j);
            const auto ordnung = info.ordnungszahlen.find(w);
            // A value without ordinal keeps its repetition's index.
            if (ordnung != info.ordnungszahlen.end())
                indizes.at(info.containerEbenen - 1) = ordnung->second;
            // Contexts come outermost first, so the innermost value is the one left for the
            // sub-area number.
            letzterWert = w;
        });
        const int32_t usb = laufendeNummer(meta, id.getName(), indizes, letzterWert);
        YUQIdentifier neueId(id.getName(), indizes, usb);
        const std::string referenz = block.getKuvoDaten().getWert(&id);
        if (!referenz.empty())
            kuvo.setWert(neueId, referenz);
        neu.emplace(std::move(neueId), wert);
    }
    // Replaced after the loop, which reads values and references from the old block throughout.
    block.setWerte(std::move(neu));
    block.setKuvoDaten(kuvo);
}

void bereiteBlockVor(const rt::IMetaDatenartVZApp& meta, YUQDaten& block)
{
    // Ordinals are fixed before defaults are added. Outside enumerations, a default that no entry
    // held before has no ordinal, so its repetition keeps its index.
    const IndexFeldInfos infos = sammleIndexFelder(meta, block);
    if (infos.empty())
        return;
    ergaenzeIndexFeldVorgaben(infos, block);
    ordneWiederholungenNeu(infos, meta, block);
}

} // namespace oska::yuq2::druck
