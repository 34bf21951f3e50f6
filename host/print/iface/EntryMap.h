#pragma once
// Named entries shared between print objects: EntryMap holds any entry by name,
// SimplyTypedMap adds text variables on top. Copies of a map share its content.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "host/print/iface/BaseObject.h"

namespace oska::print2 {

class AbstractMapEntry : public BaseObject {
public:
    virtual const std::string& getName() const = 0;
};

// The engine's text entry.
class TextMapEntry : public AbstractMapEntry {
public:
    TextMapEntry(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    const std::string& getName() const override { return name_; }
    const std::string& getValue() const { return value_; }

private:
    std::string name_;
    std::string value_;
};

class EntryMap : public BaseObject {
public:
    using Entries = std::map<std::string, BaseIntrusivePtr<AbstractMapEntry>>;

    EntryMap() : entries_(std::make_shared<Entries>()) {}
    EntryMap(const EntryMap& other) : BaseObject(other), entries_(other.entries_) {}
    ~EntryMap() override = default;

    // An entry of the same name is replaced and released.
    virtual void addEntry(BaseIntrusivePtr<AbstractMapEntry> entry);
    virtual void addEntry(AbstractMapEntry* entry);
    virtual bool hasEntry(std::string name) const;
    // Leaves `entry` untouched when the name is unknown.
    virtual bool getEntry(std::string name, BaseIntrusivePtr<AbstractMapEntry>& entry) const;
    virtual std::size_t getSize() const { return entries_->size(); }

    const Entries& entries() const { return *entries_; }

private:
    std::shared_ptr<Entries> entries_;
};

class SimplyTypedMap : public EntryMap {
public:
    bool getStringVariable(const std::string& name, std::string& value) const;
    void setStringVariable(const std::string& name, const std::string& value);
    // Every text variable, by name.
    std::map<std::string, std::string> getStringVariables() const;
};

} // namespace oska::print2
