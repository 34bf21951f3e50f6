/*
 * Answers metadata questions from a store of earlier answers and turns to the wrapped source only
 * when the wanted answer is not there yet. A kept question first gets the name's set of slots from
 * antworten and then lets merke fill or read one slot. The store is mutable, so the const queries
 * write to it. Questions not worth a slot, such as the character ranges, the version strings and
 * the name sets, go straight to the source on each call. Entries are not removed while the view
 * lives, so references handed out stay valid that long.
 */
#include "rules-runtime/core/model/GemerkteMetadaten.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// The kept answer, asked of the source the first time.
template <typename T, typename Frage>
const T& merke(std::optional<T>& platz, Frage&& frage)
{
    // The optional tells "not asked yet" from answers such as false, 0 or a null pointer, so these
    // are kept as well and not asked again.
    if (!platz) {
        // The question runs before emplace touches the slot; if it throws, the slot stays empty
        // and the next call asks again.
        platz.emplace(frage());
    }
    return *platz;
}

// Serves both setters. The source is held by const reference, so a change could not be passed on
// to it; throwing tells the caller instead of dropping the change silently.
[[noreturn]] void nurLesend()
{
    throw std::logic_error("Die gemerkten Metadaten eines Laufs sind nur lesbar.");
}

} // namespace

GemerkteMetadaten::GemerkteMetadaten(const IMetaDataValidierung& q) : quelle(q) {}

GemerkteMetadaten::Antworten& GemerkteMetadaten::antworten(const std::string& name) const
{
    // A name seen for the first time gets an entry with all slots empty, a known one its existing
    // entry. Rehashing an unordered_map does not move its elements, so the reference survives
    // later insertions.
    return jeName.try_emplace(name).first->second;
}

const std::string& GemerkteMetadaten::pfadName(const std::string& name) const
{
    // The lambda borrows name by reference, which is enough because merke either runs it before
    // returning or not at all.
    return merke(antworten(name).pfadName, [&] { return quelle.getPfadName(name); });
}

const std::string& GemerkteMetadaten::uniqueName(const std::string& name) const
{
    return merke(antworten(name).uniqueName, [&] { return quelle.getUniqueName(name); });
}

const std::vector<int32_t>& GemerkteMetadaten::maxIndicesZuFeld(const std::string& name) const
{
    // Fields and containers have separate slots, so asking for the same name in both roles cannot
    // mix up the two answers.
    return merke(antworten(name).maxIndicesFeld, [&] { return quelle.getMaxIndicesZuFeld(name); });
}

const std::vector<int32_t>& GemerkteMetadaten::maxIndicesZuContainer(const std::string& name) const
{
    return merke(antworten(name).maxIndicesContainer, [&] { return quelle.getMaxIndicesZuContainer(name); });
}

void GemerkteMetadaten::setErlaubteZeichenbereiche(ZeichenBereichMenge) { nurLesend(); }
void GemerkteMetadaten::setErlaubteZeichenfolgen(const TrieNode&) { nurLesend(); }

const ZeichenBereichMenge& GemerkteMetadaten::getErlaubteZeichenbereiche() const
{
    // The reference comes from the source itself, so its lifetime depends on the source and not on
    // this view.
    return quelle.getErlaubteZeichenbereiche();
}
const TrieNode& GemerkteMetadaten::getErlaubteZeichenfolgen() const { return quelle.getErlaubteZeichenfolgen(); }
const std::vector<std::string>& GemerkteMetadaten::getUsbIndexFeldNamen() const
{
    return quelle.getUsbIndexFeldNamen();
}
const boost::posix_time::ptime* GemerkteMetadaten::getJahresbeginn() const { return quelle.getJahresbeginn(); }
std::string GemerkteMetadaten::getAnwendung() const { return quelle.getAnwendung(); }
std::string GemerkteMetadaten::getDatenart() const { return quelle.getDatenart(); }
bool GemerkteMetadaten::istVZbasiert() const { return quelle.istVZbasiert(); }
std::string GemerkteMetadaten::getVZ() const { return quelle.getVZ(); }
std::string GemerkteMetadaten::getAppVersion() const { return quelle.getAppVersion(); }
std::string GemerkteMetadaten::getVersion() const { return quelle.getVersion(); }
char GemerkteMetadaten::getDezimaltrenner() const { return quelle.getDezimaltrenner(); }
uint32_t GemerkteMetadaten::getVZJahr() const { return quelle.getVZJahr(); }

// Copies the kept string because the interface returns by value; pfadName gives the same answer
// without the copy.
std::string GemerkteMetadaten::getPfadName(const std::string& name) const { return pfadName(name); }
std::string GemerkteMetadaten::getUniqueName(const std::string& name) const { return uniqueName(name); }

bool GemerkteMetadaten::istFeldDefiniert(const std::string& name) const
{
    return merke(antworten(name).feldDefiniert, [&] { return quelle.istFeldDefiniert(name); });
}

bool GemerkteMetadaten::istContainerDefiniert(const std::string& name) const
{
    return merke(antworten(name).containerDefiniert, [&] { return quelle.istContainerDefiniert(name); });
}

std::vector<int32_t> GemerkteMetadaten::getMaxIndicesFeld(const IMetaFeld* feld) const
{
    // This question is keyed by a field pointer, not by a name, so it has no slot in the map.
    return quelle.getMaxIndicesFeld(feld);
}

std::vector<int32_t> GemerkteMetadaten::getMaxIndicesZuFeld(const std::string& name) const
{
    return maxIndicesZuFeld(name);
}

std::vector<int32_t> GemerkteMetadaten::getMaxIndicesZuContainer(const std::string& name) const
{
    return maxIndicesZuContainer(name);
}

int32_t GemerkteMetadaten::getValidierung(const std::string& name) const
{
    return merke(antworten(name).validierung, [&] { return quelle.getValidierung(name); });
}

bool GemerkteMetadaten::istUniqueNameDefiniert(const std::string& name) const
{
    return merke(antworten(name).uniqueNameDefiniert, [&] { return quelle.istUniqueNameDefiniert(name); });
}

bool GemerkteMetadaten::istHModell() const
{
    // The answer concerns the metadata as a whole, so its slot lies beside the map instead of in a
    // name's entry.
    return merke(hModell, [&] { return quelle.istHModell(); });
}

const std::vector<const IMetaFeld*>* GemerkteMetadaten::getIndexFields(const std::string& name) const
{
    // Only the pointer is kept; the list it points to stays with the source and is not copied.
    return merke(antworten(name).indexFields, [&] { return quelle.getIndexFields(name); });
}

bool GemerkteMetadaten::istIndexFeld(const std::string& name) const
{
    return merke(antworten(name).indexFeld, [&] { return quelle.istIndexFeld(name); });
}

bool GemerkteMetadaten::hatIndexFields() const
{
    return merke(mitIndexFields, [&] { return quelle.hatIndexFields(); });
}

bool GemerkteMetadaten::istExplizitPflicht(const std::string& name) const
{
    return merke(antworten(name).explizitPflicht, [&] { return quelle.istExplizitPflicht(name); });
}

const IMetaFeld* GemerkteMetadaten::getMetaFeld(const std::string& name) const
{
    return merke(antworten(name).metaFeld, [&] { return quelle.getMetaFeld(name); });
}

std::set<std::string> GemerkteMetadaten::getElemente(const std::string& name) const
{
    // The three set questions are forwarded each time, so repeated calls cost as much as asking
    // the source directly.
    return quelle.getElemente(name);
}

std::set<std::string> GemerkteMetadaten::getUntercontainer(const std::string& name) const
{
    return quelle.getUntercontainer(name);
}

std::set<std::string> GemerkteMetadaten::getFelder(const std::string& name) const { return quelle.getFelder(name); }

int32_t GemerkteMetadaten::getMaxUsb(const std::string& name) const
{
    return merke(antworten(name).maxUsb, [&] { return quelle.getMaxUsb(name); });
}

const IFormatDefinition* GemerkteMetadaten::getFormatDefinition(const std::string& name) const
{
    return merke(antworten(name).format, [&] { return quelle.getFormatDefinition(name); });
}

int32_t GemerkteMetadaten::getMaxZeile(const std::string& name) const
{
    return merke(antworten(name).maxZeile, [&] { return quelle.getMaxZeile(name); });
}

std::string GemerkteMetadaten::getPflichtfeldFehlertext(const std::string& name) const
{
    return quelle.getPflichtfeldFehlertext(name);
}

bool GemerkteMetadaten::istZeichenpruefungAbgeschaltet() const { return quelle.istZeichenpruefungAbgeschaltet(); }

} // namespace sorvikrules_52_0
