/*
 * Keeps findings as positions into a shared text pool and turns them back into whole values on
 * reading. A caller fills a CompactFinding with ids from the pool, notes its index fields, then
 * hands it to add, which stores a copy. The bits in set_ separate a value that was never set from
 * one set to an empty text.
 */
#include "host/standin/FindingList.h"

namespace oska::host {

// Call this before add, since a finding already stored no longer sees changes to the caller's
// copy. The pairs lie in one run: with 5 already held, 2 new ones give first 5 and count 2,
// positions 5 and 6.
void FindingList::setIndexFelder(CompactFinding& finding, const plugin2::iface::IndexFieldList& felder)
{
    const auto first = static_cast<uint32_t>(indexFelder_.size());
    for (const auto& [name, wert] : felder)
        indexFelder_.emplace_back(pool_.intern(name), pool_.intern(wert));
    finding.setIndexFelder(first, static_cast<uint32_t>(felder.size()));
}

void FindingList::add(CompactFinding finding, Finding::Kind kind)
{
    finding.kind_ = kind;
    findings_.push_back(finding);
}

std::optional<std::string_view> FindingList::text(std::size_t at, FindingText which) const
{
    const CompactFinding& c = findings_.at(at);
    const auto i = static_cast<std::size_t>(which);
    // Without this test an unset value would be read through its default id 0, as though it had a
    // text.
    if (!(c.set_ & (1u << i)))
        return std::nullopt;
    return pool_.text(c.texts_[i]);
}

// An index list that was set but is empty comes back as an empty vector; nullopt means it was
// never set.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> FindingList::indexFelder(std::size_t at) const
{
    const CompactFinding& c = findings_.at(at);
    if (!(c.set_ & CompactFinding::INDEX_FELDER))
        return std::nullopt;
    std::vector<std::pair<std::string_view, std::string_view>> out;
    out.reserve(c.indexCount_);
    for (uint32_t i = 0; i < c.indexCount_; ++i)
        out.emplace_back(pool_.text(indexFelder_[c.indexFirst_ + i].first),
                         pool_.text(indexFelder_[c.indexFirst_ + i].second));
    return out;
}

Finding FindingList::operator[](std::size_t at) const
{
    // Copies the views into strings of their own, so the returned Finding stays valid after the
    // list is gone.
    auto text = [&](FindingText which) -> std::optional<std::string> {
        const auto v = this->text(at, which);
        return v ? std::optional<std::string>(*v) : std::nullopt;
    };
    Finding f;
    f.kind = kind(at);
    f.nutzdatenTicket = text(FindingText::NutzdatenTicket);
    f.feld = text(FindingText::Feld);
    f.letzterIndex = text(FindingText::LetzterIndex);
    f.ersterIndex = text(FindingText::ErsterIndex);
    f.vordruckZeilennummer = text(FindingText::VordruckZeilennummer);
    if (const auto felder = indexFelder(at)) {
        f.indexFelder.emplace();
        f.indexFelder->reserve(felder->size());
        for (const auto& [name, wert] : *felder)
            f.indexFelder->emplace_back(name, wert);
    }
    f.usb = text(FindingText::Usb);
    f.privateKennnummer = text(FindingText::PrivateKennnummer);
    f.regelPfad = text(FindingText::RegelPfad);
    f.regelNummer = text(FindingText::RegelNummer);
    f.text = text(FindingText::Text);
    return f;
}

} // namespace oska::host
