#pragma once
// The constant records from which the runtime builds the form's metadata.

#include "rules-runtime/meta/MetaRecords.h"

namespace oska_q41_2021 {

// Counts of the record tables (written by hand in ContainerRecords.cpp and FieldRecords1-3.cpp).
inline constexpr int kContainerCount = 733;
inline constexpr int kFieldCount = 1191;

extern const sorvikrules_52_0::MetaDatenartRecord kDatenartRecord;

// Depth-first pre-order; ends with a record whose path is null.
extern const sorvikrules_52_0::MetaContainerRecord kContainerRecords[kContainerCount + 1];

// The field records in three arrays of 500, 500 and 191, each ending with a record whose path is
// null; the internal numbers run on across the arrays.
extern const sorvikrules_52_0::MetaFeldRecord kFeldRecords1[501];
extern const sorvikrules_52_0::MetaFeldRecord kFeldRecords2[501];
extern const sorvikrules_52_0::MetaFeldRecord kFeldRecords3[192];

// The three arrays, ending with a null reference.
extern const sorvikrules_52_0::MetaFeldRecord* const kFeldRecordTable[4];

}  // namespace oska_q41_2021
