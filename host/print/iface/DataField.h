/*
 * Carries the values of one printed field occurrence to the print engine, together with an
 * optional data item that offers the same kind of information as named, typed properties.
 * DataItemDataFieldFactory takes a filled DataFieldInfo and hands back a DataItemDataField, which
 * is read through the getters it inherits from DataField and leads on to its item through
 * getDataItem. Fields and items are shared through BaseIntrusivePtr, whose count is not atomic, so
 * both stay on one thread. Property iterators are outside that scheme and are deleted by hand.
 */
#pragma once
// One data field as the engine prints it, and the data item with the
// properties behind it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/print/iface/BaseObject.h"

namespace oska::print2 {

// Everything the engine knows about one printed field occurrence.
struct DataFieldInfo {
    std::string id;          // the field's path
    std::vector<int32_t> indizes;
    std::string wert;
    std::string feldformat;  // the field-format name
    std::string format;
    int32_t nachkommastellen = 0;
    std::string datumsformat;
    std::string vordefinierterTyp;
    std::string sonderdruck;
    std::string referenzId;
    // From here on an empty optional means the value is absent, which is different from a present
    // but empty text or a present 0.
    std::optional<std::string> kennzahl;
    std::optional<std::string> sachbereich;
    std::optional<int32_t> untersachbereich;
    std::optional<uint32_t> mzi;
    uint32_t vordruckNummer = 0;
};

// The values are fixed at construction; the text getters return copies, so their results may
// outlive the field.
class DataField : public BaseObject {
public:
    explicit DataField(DataFieldInfo info) : info_(std::move(info)) {}

    std::string getId() const { return info_.id; }
    std::string getWert() const { return info_.wert; }
    std::string getFormat() const { return info_.format; }
    int32_t getNachkommastellen() const { return info_.nachkommastellen; }
    std::string getDatumsformat() const { return info_.datumsformat; }
    std::string getVordefinierterTyp() const { return info_.vordefinierterTyp; }
    std::string getFeldformat() const { return info_.feldformat; }
    bool hasKennzahl() const { return info_.kennzahl.has_value(); }
    std::string getKennzahl() const { return info_.kennzahl.value_or(""); }
    bool hasSachbereich() const { return info_.sachbereich.has_value(); }
    std::string getSachbereich() const { return info_.sachbereich.value_or(""); }
    bool hasUntersachbereich() const { return info_.untersachbereich.has_value(); }
    // An absent value also reads as 0, so ask hasUntersachbereich() first: a stored 0 gives true
    // and 0, an unset one gives false and 0. The same holds for getMzi(), and with empty text for
    // getKennzahl() and getSachbereich().
    int32_t getUntersachbereich() const { return info_.untersachbereich.value_or(0); }
    bool hasMzi() const { return info_.mzi.has_value(); }
    uint32_t getMzi() const { return info_.mzi.value_or(0); }
    // Derived from the reference id alone; there is no separate flag to keep in step.
    bool hasKuvoMarkierung() const { return !info_.referenzId.empty(); }
    // The reference is valid only as long as this field lives.
    const DataFieldInfo& info() const { return info_; }

private:
    DataFieldInfo info_;
};

// One property of a data item: the type code says which value counts.
struct DataItemProperty {
    static constexpr int32_t TYP_TEXT = 1;
    static constexpr int32_t TYP_INT = 2;
    static constexpr int32_t TYP_UNSIGNED = 3;

    std::string name;
    int32_t typ = TYP_TEXT;
    std::string text;
    int32_t intWert = 0;
    uint32_t unsignedWert = 0;
};

// Runs forward once over its own copy of the properties, so it stays usable after the item is
// gone.
class DataItemPropertyIterator {
public:
    explicit DataItemPropertyIterator(std::vector<DataItemProperty> properties) : properties_(std::move(properties)) {}
    bool hasNext() const { return next_ < properties_.size(); }
    // Call only after hasNext() gave true; past the end, at() throws std::out_of_range and the
    // argument keeps its old content.
    void next(DataItemProperty& property) { property = properties_.at(next_++); }

private:
    std::vector<DataItemProperty> properties_;
    // Position of the property to hand out next; with two properties it ends at 2, where hasNext()
    // turns false.
    std::size_t next_ = 0;
};

class DataItemDescriptor {
public:
    explicit DataItemDescriptor(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

class AbstractDataItem : public BaseObject {
public:
    explicit AbstractDataItem(std::vector<DataItemProperty> properties, std::string descriptorName)
        : properties_(std::move(properties)), descriptor_(std::move(descriptorName))
    {
    }
    // A new iterator that the caller deletes.
    void createPropertyIterator(DataItemPropertyIterator*& iterator) const
    {
        // The pointer passed in is overwritten without being deleted, so it must not hold an
        // earlier iterator that is still owned.
        iterator = new DataItemPropertyIterator(properties_);
    }
    // The property's value as text.
    bool getProperty(const std::string& name, std::string& value) const;
    const DataItemDescriptor& getDescriptor() const { return descriptor_; }

private:
    std::vector<DataItemProperty> properties_;
    DataItemDescriptor descriptor_;
};

class DataItemDataField : public DataField {
public:
    DataItemDataField(DataFieldInfo info, BaseIntrusivePtr<AbstractDataItem> item)
        : DataField(std::move(info)), item_(std::move(item))
    {
    }
    // The caller's pointer takes its own reference, which keeps the item alive beyond the field;
    // it becomes null when the field was built without an item.
    void getDataItem(BaseIntrusivePtr<AbstractDataItem>& item) const { item = item_; }

private:
    BaseIntrusivePtr<AbstractDataItem> item_;
};

class DataItemDataFieldFactory : public BaseObject {
public:
    // The engine's data field of an occurrence, with its data item.
    virtual BaseIntrusivePtr<DataItemDataField> createDataField(const DataFieldInfo& info) const;
};

// The property names of the engine's data items.
struct DataItemSetOSKaData2 {
    static const std::string& getPropertyFeldkennung();
    static const std::string& getPropertyKennzahl();
    static const std::string& getPropertyKennzahl_ignoriert();
    static const std::string& getPropertyLfdnr_vordruck();
    static const std::string& getPropertyMzi();
    static const std::string& getPropertySachbereich();
    static const std::string& getPropertySonderdruck();
    static const std::string& getPropertyUntersachbereich();
    static const std::string& getPropertyWert();
    static const std::string& getPropertyWertlaenge();
    static const std::string& getPropertyFormat();
    static const std::string& getPropertyAnzahlnachkommastellen();
    // The prefix of the index properties; the depth follows it.
    static const std::string& getPropertyIndex();
    static const std::string& getPropertyFeldformat();
    static const std::string& getPropertyReferenzId();
};

} // namespace oska::print2
