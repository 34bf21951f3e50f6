// The data-type record of the form and the table of its field-record arrays.
#include "rules-q41-2021/frame/meta/FormRecords.h"

namespace oska_q41_2021 {

const sorvikrules_52_0::MetaDatenartRecord kDatenartRecord{
    "52.1.0",                                                          // runtime version
    ',',                                                               // decimal separator
    "Q41",                                                             // data-type code
    2021,                                                              // tax year
    2021,                                                              // reference year
    "2021",                                                            // application version
    "oska",                                                            // application
    "17.0",                                                            // version
    "",                                                                // branch origin
    true,                                                              // tax-year based
    false,                                                             // root group level as root
    "Q41",                                                             // root element name
    "2.0",                                                             // schema specification version
    "http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021",  // payload namespace
    "1",                                                               // attachments version
    "http://www.oska.example/sorvik/anhaenge/complex/v1",              // attachments namespace
    true,                                                              // W58 data view
    nullptr,                                                           // annotations
};

const sorvikrules_52_0::MetaFeldRecord* const kFeldRecordTable[4] = {kFeldRecords1, kFeldRecords2, kFeldRecords3,
                                                                     nullptr};

}  // namespace oska_q41_2021
