#pragma once
// The data-processing information: the property list as the processing steps consult it.

#include <cstdint>
#include <string>

#include "comp/oskayuq2/base/PluginProperties.h"

namespace oska::yuq2 {

class DataProcessingInfo {
public:
    explicit DataProcessingInfo(const PropertyList& properties) : properties_(properties) {}
    virtual ~DataProcessingInfo() = default;

    virtual PropertyList& getProperties() { return properties_; }
    virtual const PropertyList& getPropertiesConst() const { return properties_; }

    // Largest number of payload blocks per request; 1 without "allowMultipleData".
    // Throws boost::bad_lexical_cast for a value that is no unsigned decimal number.
    uint32_t getAllowMultipleData() const;
    // Kind of recipient the payload header must name; 'F' without "validReceiver".
    char getValidReceiver() const;
    // The value as a number; 0 and found false when absent or not a number.
    int32_t getIntProperty(const std::string& key, bool& found) const;

private:
    const std::string* find(const std::string& key) const;

    PropertyList properties_;
};

// Decimal digits with an optional leading '+', within 32 bits; anything else
// throws boost::bad_lexical_cast.
uint32_t parseUnsigned32(const std::string& text);

} // namespace oska::yuq2
