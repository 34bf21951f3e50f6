/*
 * Stores entries under their own names and reads text variables back by checking the entry's type.
 * Text variables are ordinary entries, so they share one name space with the other kinds, and a
 * later entry of either kind replaces the earlier.
 */
#include "host/print/iface/EntryMap.h"

namespace oska::print2 {

void EntryMap::addEntry(BaseIntrusivePtr<AbstractMapEntry> entry)
{
    // A null entry is ignored, since the key comes from the entry itself.
    if (entry)
        (*entries_)[entry->getName()] = entry;
}

void EntryMap::addEntry(AbstractMapEntry* entry) { addEntry(BaseIntrusivePtr<AbstractMapEntry>(entry)); }

bool EntryMap::hasEntry(std::string name) const { return entries_->count(name) != 0; }

bool EntryMap::getEntry(std::string name, BaseIntrusivePtr<AbstractMapEntry>& entry) const
{
    const auto it = entries_->find(name);
    if (it == entries_->end())
        return false;
    entry = it->second;
    return true;
}

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& value) const
{
    BaseIntrusivePtr<AbstractMapEntry> entry;
    if (!getEntry(name, entry))
        return false;
    // An entry of another type under this name counts as not found and leaves value untouched.
    const auto* text = dynamic_cast<const TextMapEntry*>(entry.get());
    if (!text)
        return false;
    value = text->getValue();
    return true;
}

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& value)
{
    // A new entry takes the old one's place, so an entry pointer fetched earlier still shows the
    // old text.
    addEntry(BaseIntrusivePtr<AbstractMapEntry>(new TextMapEntry(name, value)));
}

std::map<std::string, std::string> SimplyTypedMap::getStringVariables() const
{
    std::map<std::string, std::string> result;
    for (const auto& [name, entry] : entries())
        if (const auto* text = dynamic_cast<const TextMapEntry*>(entry.get()))
            result[name] = text->getValue();
    return result;
}

} // namespace oska::print2
