#pragma once

#include <stdexcept>
#include <string>

namespace sorvikrules_52_0 {

// Base exception of the rules runtime: a message (the what text) plus three
// texts whose meaning the thrower defines (for a failed validation: the
// application, its version and the data type).
class SorvikRulesException : public std::runtime_error {
public:
    SorvikRulesException(std::string text1, std::string text2, std::string text3, const std::string& meldung)
        : std::runtime_error(meldung), m_text1(std::move(text1)), m_text2(std::move(text2)),
          m_text3(std::move(text3)) {}
    SorvikRulesException(const SorvikRulesException&) = default;
    ~SorvikRulesException() override = default;

    const char* what() const noexcept override { return std::runtime_error::what(); }
    // A copy of the message.
    virtual std::string getMeldung() const { return what(); }

    const std::string& getText1() const { return m_text1; }
    const std::string& getText2() const { return m_text2; }
    const std::string& getText3() const { return m_text3; }

private:
    std::string m_text1;
    std::string m_text2;
    std::string m_text3;
};

// A payload that could not be parsed (thrown by the tax-XML reader with three
// empty texts).
class XMLException : public SorvikRulesException {
public:
    using SorvikRulesException::SorvikRulesException;
    explicit XMLException(const std::string& meldung) : SorvikRulesException("", "", "", meldung) {}
};

} // namespace sorvikrules_52_0
