#pragma once

#include <string>

namespace sorvikrules_52_0 {

// Steering data the tax-XML reader delivers beside the values of a block:
// text 1 the data type, text 2 its version, the third value the version of
// the attachments. Implemented by the plug-in.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getText1() const = 0;
    virtual std::string getText2() const = 0;
    virtual void setText1(const std::string& text) = 0;
    virtual void setText2(const std::string& text) = 0;
    virtual std::string getDritterWert() const = 0;
    virtual void setDritterWert(const std::string& wert) = 0;
};

} // namespace sorvikrules_52_0
