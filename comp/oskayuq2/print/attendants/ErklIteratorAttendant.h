#pragma once
// The main attendant: sets the print context of blocks, forms, sub-areas and
// repetition ranges, formats each field's value and records the last subject area.

#include <string>

#include "host/print/iface/DataSetService.h"
#include "host/print/iface/IteratorAttendant.h"

namespace oska::print2 {

class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState* state) override;
    void beginDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField> field) override;
    void beginVordruck(FormatState* state, const FormatTemplateInstance* instanz, uint32_t nummer) override;
    void beginUntersachbereich(FormatState* state, const void*, int32_t nummer) override;
    void beginMziBereich(FormatState* state, const void*, int32_t nummer) override;
    // The formatted value; the formatter may write the Kennzahl text.
    virtual void formatFieldValue(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& wert,
                                  std::string* kennzahlWert);

protected:
    static bool findeDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceOSKaDataImpl>& service);
    static bool holeVariablenspeicher(FormatState* state, FormatState::variable_scope_t scope,
                                      BaseIntrusivePtr<FormatStateVariables>& store);
    static std::string holeVeranlagungszeitraum(FormatState* state);
    static void merkeAbstandVorErstemFeld(BaseIntrusivePtr<FormatStateVariables> store);
};

class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    void endDataField(FormatState* state, const void*, BaseIntrusivePtr<DataField> field) override;
};

} // namespace oska::print2
