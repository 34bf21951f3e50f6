#pragma once
// A component named in the print template: its name, its variables and an
// integer attribute.

#include <cstdint>
#include <string>

#include "host/print/iface/EntryMap.h"

namespace oska::print2 {

class XMLConfigComponent : public BaseObject {
public:
    ~XMLConfigComponent() override;

    virtual std::string getName() const { return name_; }
    virtual int32_t getIntAttribut() const { return intAttribut_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual void setVariables(BaseIntrusivePtr<SimplyTypedMap> variables) { variables_ = variables; }
    // Creates an empty map on the first call.
    virtual void getVariables(BaseIntrusivePtr<SimplyTypedMap>& variables);
    virtual void setIntAttribut(int32_t value) { intAttribut_ = value; }

private:
    std::string name_;
    BaseIntrusivePtr<SimplyTypedMap> variables_;
    int32_t intAttribut_ = 0;
};

} // namespace oska::print2
