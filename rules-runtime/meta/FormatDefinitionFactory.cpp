// Turns the (type code, format record) pair of a compiled-in field record into
// its format object.

#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/FormatDefinitionJa.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/FormatDefinitionVordefiniert.h"
#include "rules-runtime/meta/FormatDefinitionZahl.h"
#include "rules-runtime/meta/MetaDatenartVZApp.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// The cast from void is unchecked: Record must be the type the pointer really has, otherwise the
// behaviour is undefined. The object comes from new, so whoever receives the pointer has to delete
// it.
template <typename Format, typename Record>
IFormatDefinition* baue(const void* record) {
    return new Format(*static_cast<const Record*>(record));
}

// A null meta ends in the same exception as a foreign implementation, since dynamic_cast turns
// both into null.
const ITableCache& tableCacheVon(const IMetaDatenartVZApp* meta) {
    const auto* datenart = dynamic_cast<const MetaDatenartVZApp*>(meta);
    if (datenart == nullptr) {
        throw std::runtime_error("MetaDatenartVZApp::getTableCache() has been called although the generated code "
                                 "has not provided any ITableCache. This should not happen.");
    }
    return datenart->getTableCache();
}

} // namespace

// A null record gives null whatever the type code. meta is used for code 9 alone, so the other
// codes work without one.
IFormatDefinition* erzeugeFormatDefinition(int32_t formatTyp, const void* record, const IMetaDatenartVZApp* meta) {
    if (record == nullptr) {
        return nullptr;
    }
    // Code and record type must match, as nothing here can verify the pair. Codes 1, 7, 8 and 9
    // all build a FormatDefinitionString; the record type selects its constructor.
    switch (formatTyp) {
    case 0: return baue<FormatDefinitionZahl, ZahlFormatRecord>(record);
    case 1: return baue<FormatDefinitionString, StringFormatRecord>(record);
    case 2: return baue<FormatDefinitionDatum, DatumFormatRecord>(record);
    case 3: return baue<FormatDefinitionDatumBereich, DatumBereichFormatRecord>(record);
    case 4: return baue<FormatDefinitionJa, JaFormatRecord>(record);
    case 5: return baue<FormatDefinitionJaNein, JaNeinFormatRecord>(record);
    case 6: return baue<FormatDefinitionVordefiniert, VordefiniertFormatRecord>(record);
    case 7: return baue<FormatDefinitionString, EnumerationFormatRecord>(record);
    case 8: return baue<FormatDefinitionString, OffeneEnumerationFormatRecord>(record);
    case 9:
        return new FormatDefinitionString(*static_cast<const TabellenEnumerationFormatRecord*>(record),
                                          tableCacheVon(meta));
    default: return nullptr;
    }
}

} // namespace sorvikrules_52_0
