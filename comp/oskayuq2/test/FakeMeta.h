/*
 * Lets a test put metadata together in memory and hand it to a step through the interfaces of the
 * rules runtime. FakeMeta creates fields and containers on first request, owns them in maps keyed
 * by path and returns references, through which the test fills their public value maps. A step
 * later finds the same objects by path and reads the values by key. Since values are held as
 * boost::any, a test must store exactly the type that the step casts to. A container has to exist
 * before it can be named as parent of another.
 */
#pragma once
// A hand-built metadata tree for tests of the plug-in frame: every entity is a
// key/value map, and the data type answers "MetaFeld" and "MetaContainer" by path.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"

namespace oska::yuq2::testing {

template <class Base>
class FakeEntity : public Base {
public:
    explicit FakeEntity(std::string name) : name_(std::move(name)) {}
    const std::set<std::string>& getSchluessel() const override { return keys_; }
    const std::string& getName() const override { return name_; }
    // An absent key yields an empty any instead of an exception. The result is a reference, so the
    // empty answer has to be a static object; a reference to a found value is valid only until
    // that entry is erased.
    const boost::any& getWert(const std::string& key) const override
    {
        static const boost::any empty;
        auto it = values.find(key);
        return it == values.end() ? empty : it->second;
    }
    std::map<std::string, boost::any> values;

private:
    std::string name_;
    // Stays empty, so getSchluessel does not reflect what a test puts into values.
    std::set<std::string> keys_;
};

class FakeFeld : public FakeEntity<sorvikrules_52_0::IMetaFeld> {
public:
    // The name is the last part of the path: "/ZARU/Allg/E1" gives "E1". Without a slash rfind
    // answers npos, npos + 1 wraps to 0, and the whole text becomes the name.
    explicit FakeFeld(const std::string& pfad) : FakeEntity(pfad.substr(pfad.rfind('/') + 1))
    {
        values["PfadName"] = pfad;
        values["Name"] = getName();
    }
    const std::string& getSbKzText(const std::vector<int32_t>&, const std::string&) const override { return none_; }
    boost::any getWertParams(const std::string&, const sorvikrules_52_0::MetaParameterListe&) const override
    {
        return {};
    }
    const sorvikrules_52_0::SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>&,
                                                        const std::string&) const override
    {
        static const sorvikrules_52_0::SbKzEintrag e;
        return e;
    }
    std::string convert(const std::string& wert, const sorvikrules_52_0::DarstellungsParameter*, bool,
                        const sorvikrules_52_0::IDefdatenSteuernummer*) const override
    {
        return wert;
    }

private:
    std::string none_;
};

class FakeContainer : public FakeEntity<sorvikrules_52_0::IMetaContainer> {
public:
    using FakeEntity::FakeEntity;
    boost::any getWertParams(const std::string&, const sorvikrules_52_0::MetaParameterListe&) const override
    {
        return {};
    }
    std::vector<const sorvikrules_52_0::IMetaFeld*> indexFelder;
};

class FakeMeta : public FakeEntity<sorvikrules_52_0::IMetaDatenartVZApp> {
public:
    FakeMeta() : FakeEntity("Q41") {}

    FakeFeld& feld(const std::string& pfad)
    {
        // The map owns the field through a pointer, so the returned reference stays valid while
        // further fields are added. Asking again for a path gives the same object with the values
        // set so far.
        auto& slot = felder_[pfad];
        if (!slot)
            slot = std::make_unique<FakeFeld>(pfad);
        return *slot;
    }
    // A container chain under `parent` (null for a root); keeps the lists current.
    FakeContainer& container(const std::string& pfad, FakeContainer* parent = nullptr)
    {
        auto& slot = container_[pfad];
        if (!slot) {
            slot = std::make_unique<FakeContainer>(pfad.substr(pfad.rfind('/') + 1));
            slot->values["PfadName"] = pfad;
            // The any holds a copy of the list, not a reference to it. It therefore has to be
            // stored anew after every push_back, or a reader would miss the container added last.
            // The parent counts only on creation; for a known path it is ignored.
            auto& liste = parent ? kinder_[parent] : wurzeln_;
            liste.push_back(slot.get());
            if (parent)
                parent->values["ContainerListe"] = kinder_[parent];
            else
                values["ContainerListe"] = wurzeln_;
        }
        return *slot;
    }
    void setIndexFelder(FakeContainer& c, std::vector<const sorvikrules_52_0::IMetaFeld*> felder)
    {
        c.indexFelder = std::move(felder);
        // any_cast needs the exact type, hence the cast to a pointer to const vector. The pointer
        // leads into the container itself, so a later call changes the list behind it as well.
        c.values["IndexFields"] = static_cast<const std::vector<const sorvikrules_52_0::IMetaFeld*>*>(&c.indexFelder);
    }

    boost::any getWertParams(const std::string& key, const sorvikrules_52_0::MetaParameterListe& p) const override
    {
        // Read before the key is looked at, so every call needs a std::string as first parameter,
        // even for a key that then gets the empty answer.
        const std::string name = boost::any_cast<std::string>(p.at(0));
        if (key == "MetaFeld") {
            auto it = felder_.find(name);
            // An unknown path gives a null pointer of the interface type and not an empty any. The
            // caller's any_cast succeeds and the caller has to test for null.
            return static_cast<const sorvikrules_52_0::IMetaFeld*>(it == felder_.end() ? nullptr : it->second.get());
        }
        if (key == "MetaContainer") {
            auto it = container_.find(name);
            return static_cast<const sorvikrules_52_0::IMetaContainer*>(it == container_.end() ? nullptr
                                                                                               : it->second.get());
        }
        return {};
    }

private:
    std::map<std::string, std::unique_ptr<FakeFeld>> felder_;
    std::map<std::string, std::unique_ptr<FakeContainer>> container_;
    std::vector<const sorvikrules_52_0::IMetaContainer*> wurzeln_;
    std::map<FakeContainer*, std::vector<const sorvikrules_52_0::IMetaContainer*>> kinder_;
};

} // namespace oska::yuq2::testing
