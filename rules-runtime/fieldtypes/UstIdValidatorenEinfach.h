/*
 * Declares one stateless validator class per country, plus the German one, which carries a single
 * setting. Each takes the national number without its country prefix, answers only valid or not
 * valid, and names the prefix it belongs to through getLaenderkennung. Callers such as the
 * VAT-number verifiers get them from a registry by that prefix and use the common interface.
 */
#pragma once

// VAT-id validators of the countries whose national number has one kind only.

#include "rules-runtime/fieldtypes/IUstIdNrValidator.h"

namespace sorvikrules_52_0 {

// Expects "U" and eight digits, the last of which is the check digit.
class AustriaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "AT"; }
};

// Expects ten digits starting with 0 or 1; the last two are checked modulo 97.
class BelgienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "BE"; }
};

// Expects eight digits and a check letter computed modulo 26.
class ZypernValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "CY"; }
};

// Expects eight digits without a leading 0, tested as a whole modulo 11.
class DaenemarkValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "DK"; }
};

// Expects nine digits beginning with 10, with weights 3, 7 and 1 in turn.
class EstlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "EE"; }
};

// Expects nine digits; the weights are falling powers of two.
class GriechenlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    // Greek VAT numbers use the prefix EL, not the ISO country code GR.
    std::string getLaenderkennung() const override { return "EL"; }
};

// Expects eight digits, the last a modulo 11 check digit.
class FinnlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "FI"; }
};

// Expects eleven digits and uses the same check-digit method as Germany, over ten digits instead
// of eight.
class KroatienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "HR"; }
};

// Expects eight digits, checked modulo 10.
class UngarnValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "HU"; }
};

// Expects eleven digits that contain an office number and end in a Luhn check digit.
class ItalienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "IT"; }
};

// Expects six digits and their two-digit remainder modulo 89.
class LuxemburgValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "LU"; }
};

// Expects a six-digit number from 100001 upwards and a two-digit check number.
class MaltaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "MT"; }
};

// Expects ten digits; the weighted remainder modulo 11 is itself the check digit.
class PolenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "PL"; }
};

// Expects nine digits, the last a modulo 11 check digit.
class PortugalValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "PT"; }
};

// Takes five to ten digits, the only validator here with a variable length.
class RumaenienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "RO"; }
};

// Expects a ten-digit number with a Luhn check digit, followed by 01.
class SchwedenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "SE"; }
};

// Expects eight digits without a leading 0, checked modulo 11.
class SlowenienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "SI"; }
};

// Expects ten digits, with a limited choice for the third, that form a multiple of 11.
class SlowakeiValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "SK"; }
};

// Germany: a leading 0 is accepted only when fuehrendeNullErlaubt is set.
class DeutschlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit DeutschlandValidator(bool fuehrendeNullErlaubt) : fuehrendeNullErlaubt_(fuehrendeNullErlaubt) {}
    bool pruefe(const std::string& nummer) const override;
    std::string getLaenderkennung() const override { return "DE"; }

private:
    // Fixed at construction; it affects the first digit only, and the check digit is tested either
    // way.
    bool fuehrendeNullErlaubt_;
};

} // namespace sorvikrules_52_0
