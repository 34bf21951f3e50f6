/*
 * Declares nine validators behind one interface, so a caller holding an IUstIdNrValidator can
 * check a number and read its country code without knowing the country. Every class overrides
 * pruefe and getLaenderkennung and also derives from UstIdNrValidatorBase. Eight of them answer a
 * fixed code, while the British one is told its code at construction, which lets one check serve
 * two codes.
 */
#pragma once

// VAT-id validators of the countries whose national numbers come in several kinds.

#include "rules-runtime/fieldtypes/IUstIdNrValidator.h"

namespace sorvikrules_52_0 {

// United Kingdom; a second instance serves Northern Ireland ("XI") with the same check.
class BritannienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Stores the pointer and copies no characters, so the argument must outlive the object, as a
    // string literal like "GB" does. It must not be null, because getLaenderkennung builds a
    // std::string from it.
    explicit BritannienValidator(const char* laenderkennung) : laenderkennung_(laenderkennung) {}
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return laenderkennung_; }

private:
    const char* laenderkennung_;
};

class BulgarienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    // The registry keys its map with its own literals and does not ask this method, so a changed
    // code has to be changed in both places.
    std::string getLaenderkennung() const override { return "BG"; }
};

class TschechienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "CZ"; }
};

class FrankreichValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "FR"; }
};

class IrlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "IE"; }
};

class LettlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "LV"; }
};

class LitauenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "LT"; }
};

class NiederlandeValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "NL"; }
};

class SpanienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "ES"; }
};

} // namespace sorvikrules_52_0
