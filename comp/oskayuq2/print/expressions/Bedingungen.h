/*
 * Declares the print conditions from one list of names. Each entry becomes a class under
 * Basic_Bedingung that overrides evaluate, which takes the current FormatState and answers with a
 * bool. The list macro stays defined after the header, so an including file can expand it again,
 * while the macro that builds the classes is dropped right after use.
 */
#pragma once
// The print conditions that the plug-in registers with the host print engine.
// Each answers one question about the printout or the field being printed.

#include "host/print/iface/FormatFixationExternalClass.h"

namespace oska::print2 {

// Adds nothing to the host predicate; it gives the conditions a common type of their own.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {};

// The twelve condition classes, by their registered names.
#define OSKA_PRINT_BEDINGUNGEN(X)                                                                                      \
    X(Bedingung_fuerFABestimmt)                                                                                        \
    X(Bedingung_nichtFuerFABestimmt)                                                                                   \
    X(Bedingung_istVorschau)                                                                                           \
    X(Bedingung_hatKennzahl_istSachbereichswechsel)                                                                    \
    X(Bedingung_hatKennzahl_keinSachbereichswechsel)                                                                   \
    X(Bedingung_hatMZI_1)                                                                                              \
    X(Bedingung_hatMZI_1_istSachbereichswechsel)                                                                       \
    X(Bedingung_hatUSB)                                                                                                \
    X(Bedingung_hatUSB_hatKennzahl)                                                                                    \
    X(Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel)                                                                \
    X(Bedingung_mitSendAuthVersendet)                                                                                  \
    X(Bedingung_istFZDoderKEeU)

// Declares evaluate without a body, so a name added to the list also needs its own definition of
// evaluate, or the program will not link once the class is used.
#define OSKA_BEDINGUNG_KLASSE(Name)                                                                                    \
    class Name : public Basic_Bedingung {                                                                              \
    public:                                                                                                            \
        bool evaluate(FormatState* state) override;                                                                    \
    };
// For the entry Bedingung_hatUSB this yields a class of that name with a public evaluate override.
OSKA_PRINT_BEDINGUNGEN(OSKA_BEDINGUNG_KLASSE)
#undef OSKA_BEDINGUNG_KLASSE

} // namespace oska::print2
