#pragma once

#include "rules-runtime/core/interfaces/IIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// The identifier of one value read from the payload: element path and one
// repetition index per path level, never a sub-area number.
class QXMLIdentifierImpl : public IIdentifier {
public:
    static constexpr uint32_t KEIN_USB = static_cast<uint32_t>(-2);

    QXMLIdentifierImpl(std::string name, std::vector<int32_t> indizes)
        : m_name(std::move(name)), m_indizes(std::move(indizes)) {}
    explicit QXMLIdentifierImpl(const IIdentifier& anderer)
        : m_name(anderer.getName()), m_indizes(anderer.getIndizes()) {}
    QXMLIdentifierImpl(const QXMLIdentifierImpl&) = default;
    ~QXMLIdentifierImpl() override = default;

    const std::string& getName() const override { return m_name; }
    const std::vector<int32_t>& getIndizes() const override { return m_indizes; }
    uint32_t getUsb() const override { return KEIN_USB; }
    IIdentifier* clone() const override { return new QXMLIdentifierImpl(*this); }

private:
    std::string m_name;
    std::vector<int32_t> m_indizes;
};

// Names, indices and sub-area numbers equal.
bool operator==(const QXMLIdentifierImpl& a, const IIdentifier& b);
// Name bytewise, then the indices up to the shorter length, then the sub-area number.
bool operator<(const QXMLIdentifierImpl& a, const IIdentifier& b);

} // namespace sorvikrules_52_0
