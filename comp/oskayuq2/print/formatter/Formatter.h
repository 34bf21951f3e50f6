#pragma once
// The print formatters: each turns the raw value of a field into its printed
// text by the field's format, and may fill the text shown beside the field's Kennzahl.

#include <map>
#include <string>

#include "host/iface/PrintServices.h"
#include "host/print/iface/DataField.h"
#include "host/print/iface/FormatState.h"

namespace oska::print2::businesslogic::formatter {

// What the main attendant hands a formatter for one field.
class FieldContext {
public:
    FieldContext(DataField* feld, FormatState* state, std::string veranlagungszeitraum,
                 plugin2::iface::IPrintDaten* printDaten)
        : feld(feld), state(state), veranlagungszeitraum(std::move(veranlagungszeitraum)), printDaten(printDaten)
    {
    }
    virtual ~FieldContext() { feld = nullptr; }

    DataField* feld;
    FormatState* state;
    std::string veranlagungszeitraum;
    plugin2::iface::IPrintDaten* printDaten;  // null when no data-set service was found
};

class Formatter : public BaseObject {
public:
    virtual std::string format(const FieldContext& context, std::string* kennzahlWert) const = 0;
};

class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};
class StringFormatter : public DefaultFormatter {};

class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

class JaFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};
class JaNeinFormatter : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};
class DatumBereichFormatter : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

class VordefiniertFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

class EnumerationFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

class FormatterRegistry {
public:
    FormatterRegistry();
    // The formatter of a field-format name; the String formatter, with an error line, for an unknown one.
    const Formatter& getFormatter(const std::string& feldformat) const;

private:
    BaseIntrusivePtr<Formatter> standard_;
    std::map<std::string, BaseIntrusivePtr<Formatter>> formatter_;
};

// The process-wide registry, built on first use.
const FormatterRegistry& formatterRegistry();
inline const Formatter& getFormatter(const FormatterRegistry& registry, const std::string& feldformat)
{
    return registry.getFormatter(feldformat);
}

// Helpers of the number formats.
std::string digitsOnly(const std::string& text);
std::string formatFlaecheHaAM(const std::string& text);
std::string insertCentComma(const std::string& text);

} // namespace oska::print2::businesslogic::formatter
