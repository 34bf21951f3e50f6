/*
 * Stores name, sub-area number and indices by value and hands them out through the IIdentifier
 * interface, so an object stays valid after the identifier it was built from is gone.
 */
#pragma once

#include "rules-runtime/core/interfaces/IIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// The external form of a field occurrence as findings and the formal-error bookkeeping carry it.
class RtExternalIdentifier : public IIdentifier {
public:
    // Reads through the interface's getters, so other implementations of IIdentifier can be
    // converted too; explicit keeps that conversion from happening unnoticed.
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier(RtExternalIdentifier&& other) noexcept = default;
    RtExternalIdentifier(std::string name, std::vector<int32_t> indizes, uint32_t usb);
    RtExternalIdentifier(std::string name, int32_t ersterIndex, int32_t zweiterIndex, uint32_t usb);
    RtExternalIdentifier& operator=(const RtExternalIdentifier&) = default;
    RtExternalIdentifier& operator=(RtExternalIdentifier&&) noexcept = default;
    ~RtExternalIdentifier() override = default;

    const std::string& getName() const override { return name; }
    const std::vector<int32_t>& getIndizes() const override { return indizes; }
    uint32_t getUsb() const override { return usb; }
    // The caller owns the returned object and must delete it.
    RtExternalIdentifier* clone() const override { return new RtExternalIdentifier(*this); }
    // Replaces the sub-area number, which both comparisons use, so the object's place in an
    // ordering moves with it.
    virtual void setNummer(uint32_t nummer) { usb = nummer; }

    void setIndizes(std::vector<int32_t> neueIndizes) { indizes = std::move(neueIndizes); }

    // Name byte-wise, then sub-area number as signed, then indices lexicographically.
    bool operator<(const RtExternalIdentifier& other) const;
    bool operator==(const RtExternalIdentifier& other) const;
    bool operator!=(const RtExternalIdentifier& other) const { return !(*this == other); }

private:
    uint32_t usb;
    std::vector<int32_t> indizes;
    std::string name;
};

} // namespace sorvikrules_52_0
