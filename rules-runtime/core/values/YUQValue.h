#pragma once

namespace sorvikrules_52_0 {

// A value that rules compute with; each kind carries status flags beside its value.
class YUQValue {
public:
    virtual ~YUQValue() = default;
    virtual bool istNichtVerfuegbar() const = 0;
    virtual bool istLeer() const = 0;
    virtual bool hatWert() const = 0;
};

} // namespace sorvikrules_52_0
