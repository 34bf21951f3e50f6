/*
 * Declares the format constants so that several source files can refer to the same objects. Field
 * records refer to a format by its address, and several fields may share one record, so a change
 * to a record reaches every field that points to it. FormRecordsTest counts the different
 * addresses in use and expects 43, which means that a new format or a dropped one also needs that
 * number changed.
 */
#pragma once
// The form's 43 format parameter records, shared by the field records.

#include "rules-runtime/meta/MetaRecords.h"

namespace oska_q41_2021 {

// The extern is required: without it each including file would declare its own const object, which
// has no initializer here. Z1 and Z2 are the most used of the numbers checked in FormRecordsTest,
// with 393 and 508 fields.
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ1;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ2;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ3;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ4;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ5;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ6;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ7;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ8;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ9;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ10;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ11;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ12;
extern const sorvikrules_52_0::ZahlFormatRecord kFormatZ13;
// S1 is also the format that the first field of each item row must have.
extern const sorvikrules_52_0::StringFormatRecord kFormatS1;
extern const sorvikrules_52_0::StringFormatRecord kFormatS2;
extern const sorvikrules_52_0::StringFormatRecord kFormatS3;
extern const sorvikrules_52_0::StringFormatRecord kFormatS4;
extern const sorvikrules_52_0::StringFormatRecord kFormatS5;
extern const sorvikrules_52_0::StringFormatRecord kFormatS6;
extern const sorvikrules_52_0::StringFormatRecord kFormatS7;
extern const sorvikrules_52_0::StringFormatRecord kFormatS8;
extern const sorvikrules_52_0::StringFormatRecord kFormatS9;
extern const sorvikrules_52_0::StringFormatRecord kFormatS10;
extern const sorvikrules_52_0::StringFormatRecord kFormatS11;
extern const sorvikrules_52_0::StringFormatRecord kFormatS12;
extern const sorvikrules_52_0::StringFormatRecord kFormatS13;
extern const sorvikrules_52_0::StringFormatRecord kFormatS14;
extern const sorvikrules_52_0::StringFormatRecord kFormatS15;
extern const sorvikrules_52_0::StringFormatRecord kFormatS16;
extern const sorvikrules_52_0::StringFormatRecord kFormatS17;
// A field carries a format type number beside the record address; the tests count type 0 as
// numbers and type 1 as texts. Pointing a field to a record of another kind therefore means
// changing both.
extern const sorvikrules_52_0::DatumFormatRecord kFormatD1;
extern const sorvikrules_52_0::DatumFormatRecord kFormatD2;
extern const sorvikrules_52_0::JaFormatRecord kFormatJ1;
extern const sorvikrules_52_0::JaNeinFormatRecord kFormatJN1;
extern const sorvikrules_52_0::VordefiniertFormatRecord kFormatV1;
extern const sorvikrules_52_0::VordefiniertFormatRecord kFormatV2;
extern const sorvikrules_52_0::VordefiniertFormatRecord kFormatV3;
extern const sorvikrules_52_0::VordefiniertFormatRecord kFormatV4;
// The value arrays behind these records are private to FormatRecords.cpp and can be reached
// through the records alone.
extern const sorvikrules_52_0::EnumerationFormatRecord kFormatE1;
extern const sorvikrules_52_0::EnumerationFormatRecord kFormatE2;
extern const sorvikrules_52_0::EnumerationFormatRecord kFormatE3;
extern const sorvikrules_52_0::EnumerationFormatRecord kFormatE4;
extern const sorvikrules_52_0::EnumerationFormatRecord kFormatE5;

}  // namespace oska_q41_2021
