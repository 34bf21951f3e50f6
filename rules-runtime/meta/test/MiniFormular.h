/*
 * Constant tables that describe a form, and builders that turn them into a MetaDatenartVZApp.
 * Field rows point at their format through an untyped pointer, so a row's type number and format
 * must be chosen together: 0 goes with ZahlFormatRecord, 1 with StringFormatRecord, 2 with
 * DatumFormatRecord, 4 with JaFormatRecord, 5 with JaNeinFormatRecord and 7 with
 * EnumerationFormatRecord. FELD_LISTEN gathers the field lists, and baue() joins it with CONTAINER
 * and a record from datenart(). The value, container and field tables carry no length and end in a
 * null entry.
 */
#pragma once

// A small hand-built form: a few containers (one repeated item list, one
// per-partner group, one group with sub-area numbers) and fields of each format.

#include "rules-runtime/meta/MetaDatenartVZApp.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <memory>

namespace sorvikrules_52_0::testformular {

inline constexpr ZahlFormatRecord Z_BETRAG = {true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
inline constexpr ZahlFormatRecord Z_PARTNER = {false, false, true, -1, 0, 0, -1, 1, 5, 5, false, "", ""};
inline constexpr StringFormatRecord S_TEXT = {-1, 999, 1, 999, "", "", false, false};
inline constexpr StringFormatRecord S_PLZ = {-1, 5, 5, 5, "[0-9]{5}", "Das Feld '$Feld$' braucht 5 Ziffern.", false,
                                             false};
inline constexpr DatumFormatRecord D_TAG_MONAT = {"dd.MM.", false, 0};
inline constexpr JaNeinFormatRecord JN_12 = {"1", "2"};
inline constexpr JaFormatRecord J_1 = {"1"};
// The closing nullptr is the end mark, since E_ART receives the bare pointer without a count. New
// values go before it.
inline constexpr const char* ART_WERTE[] = {"a", "b", "c", nullptr};
inline constexpr EnumerationFormatRecord E_ART = {"", ART_WERTE, nullptr, nullptr, nullptr, ""};
inline constexpr const char* RECHTSFORM_WERTE[] = {"310", "834", "210", nullptr};
// Values, display texts and groups have three entries in the same order and line up by position:
// "834" is second, as are "Sonstige" and the second "KOE". A value added to one list needs its
// counterpart at the same place in the others.
inline constexpr const char* RECHTSFORM_ANZEIGE[] = {"Aktiengesellschaft", "Sonstige", "OHG", nullptr};
inline constexpr const char* RECHTSFORM_KATEGORIEN[] = {"Rechtsformgruppe", nullptr};
inline constexpr const char* RECHTSFORM_GRUPPEN[] = {"KOE", "KOE", "PG", nullptr};
inline constexpr EnumerationFormatRecord E_RECHTSFORM = {"Das Feld '$Feld$' enthält einen ungültigen Wert.",
                                                         RECHTSFORM_WERTE, RECHTSFORM_ANZEIGE, RECHTSFORM_KATEGORIEN,
                                                         RECHTSFORM_GRUPPEN, ""};

inline constexpr SbKzRecord SB_ZEITRAUM[] = {{{-1, -1, -1, -1, -1}, "15", "131"}};
inline constexpr SbKzRecord SB_SUMME[] = {{{-1, -1, -1, -1, -1}, "20", "111"}};
inline constexpr SbKzRecord SB_PARTNER[] = {{{1, -1, -1, -1, -1}, "50", "010"}};
inline constexpr SbKzRecord SB_BETRAG[] = {{{2, -1, -1, -1, -1}, "30", "201"}, {{3, -1, -1, -1, -1}, "30", "202"}};
inline constexpr int32_t REPETITION_PARTNER[] = {0};
inline constexpr AnnotationEntry ANNOTATION_ID[] = {{"W58_TDG_UNFILLABLE_OK", nullptr}, {nullptr, nullptr}};

// The row with a null path closes the table. The /USB row names its fields in two ways, "Nr" bare
// and "/USB/Zweit" with the full path.
inline constexpr MetaContainerRecord CONTAINER[] = {
    {"/ZARU", 1, "", -1, "", nullptr},
    {"/ZARU/Allg", 1, "", -1, "", nullptr},
    {"/ZARU/BEin", 1, nullptr, -1, "", nullptr},
    {"/ZARU/BEin/Kleinunternehmer", 1, "", -1, "", nullptr},
    {"/ZARU/BEin/Kleinunternehmer/Einz", 99, "", -1, "", nullptr},
    {"/ZARU/BEin/Kleinunternehmer/Sum", 1, "", -1, "", nullptr},
    {"/ZARU/Rep", 3, "", -1, "", nullptr},
    {"/SE", 99999, "Beteiligter", -1, "", nullptr},
    {"/SE/Bet", 1, "", -1, "", nullptr},
    {"/USB", 0, "Nr,/USB/Zweit", 5, "/USB/Nr", ANNOTATION_ID},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};

// Field record with the members a test varies; the rest stays empty.
constexpr MetaFeldRecord feld(int32_t nummer, const char* uniqueName, const char* pfad, int32_t typ,
                              const void* format, const SbKzRecord* sbKz = nullptr, int32_t anzahlSbKz = 0,
                              const char* indexFeld = nullptr) {
    // sbKz is a bare pointer, so anzahlSbKz has to match the array's length: SB_ZEITRAUM goes with
    // 1, SB_BETRAG with 2. Left out, the pair is null and 0.
    return {nummer, uniqueName, pfad, 1, typ, format, nullptr, nullptr, "", "4", false, false, indexFeld, false, -1,
            0, nullptr, anzahlSbKz, sbKz, nullptr, nullptr};
}

// Differs from feld() in the fixed text format and in the repetition data: REPETITION_PARTNER and
// SB_PARTNER are passed with a length of 1 apiece, which must grow with the arrays.
constexpr MetaFeldRecord partnerFeld(int32_t nummer, const char* uniqueName, const char* pfad) {
    return {nummer, uniqueName, pfad, 1, 1, &S_TEXT, nullptr, nullptr, "", "4", false, false, nullptr, false, 0,
            1, REPETITION_PARTNER, 1, SB_PARTNER, nullptr, nullptr};
}

// The row with the null name ends the list. Numbers run from 0 to 7 here and go on from 8 in
// FELDER_2, so they stay unique across both.
inline constexpr MetaFeldRecord FELDER_1[] = {
    feld(0, "E6000302", "/ZARU/Allg/E6000302", 2, &D_TAG_MONAT, SB_ZEITRAUM, 1),
    feld(1, "E6000017", "/ZARU/Allg/E6000017", 1, &S_TEXT),
    feld(2, "E6000602", "/ZARU/Allg/E6000602", 7, &E_RECHTSFORM),
    feld(3, "E6000019", "/ZARU/Allg/E6000019", 5, &JN_12),
    feld(4, "E6700401", "/ZARU/Allg/E6700401", 4, &J_1),
    feld(5, "E6000102", "/ZARU/BEin/Kleinunternehmer/Einz/E6000102", 1, &S_TEXT),
    feld(6, "E6000103", "/ZARU/BEin/Kleinunternehmer/Einz/E6000103", 0, &Z_BETRAG),
    feld(7, "E6000101", "/ZARU/BEin/Kleinunternehmer/Sum/E6000101", 0, &Z_BETRAG, SB_SUMME, 1),
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, false, false, nullptr, false, 0, 0,
     nullptr, 0, nullptr, nullptr, nullptr},
};

// Rows 10 and 14 are written out because they set members that feld() fixes. Row 10 also has a
// unique name, "Beteiligter_2", that differs from the last part of its path.
inline constexpr MetaFeldRecord FELDER_2[] = {
    feld(8, "Art", "/ZARU/Rep/Art", 7, &E_ART),
    feld(9, "Betrag", "/ZARU/Rep/Betrag", 0, &Z_BETRAG, SB_BETRAG, 2, "/ZARU/Rep/Art"),
    {10, "Beteiligter_2", "/SE/Beteiligter", 1, 0, &Z_PARTNER, nullptr, nullptr, "E", "", false, true, nullptr, true,
     -1, 0, nullptr, 0, nullptr, "", nullptr},
    partnerFeld(11, "E6300001", "/SE/Bet/E6300001"),
    feld(12, "Nr", "/USB/Nr", 0, &Z_PARTNER),
    feld(13, "Zweit", "/USB/Zweit", 1, &S_TEXT),
    {14, "ID", "/USB/ID", 1, 1, &S_PLZ, nullptr, nullptr, "E", "", true, false, "", false, -1, 0, nullptr, 0,
     nullptr, "Eigener Text", ANNOTATION_ID},
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, false, false, nullptr, false, 0, 0,
     nullptr, 0, nullptr, nullptr, nullptr},
};

inline constexpr const MetaFeldRecord* FELD_LISTEN[] = {FELDER_1, FELDER_2, nullptr};

inline constexpr AnnotationEntry ZEICHENPRUEFUNG_AUS[] = {{"_tolvi.w58.kernel.deactivateLegalCharCheck", ""},
                                                          {nullptr, nullptr}};

// A vz of 0 is passed on as it is, but the year after it then falls back to 2021; datenart(2020)
// puts 2020 in both places.
constexpr MetaDatenartRecord datenart(int32_t vz = 2021, bool vzBasiert = true, bool w58dv = true,
                                      const AnnotationEntry* annotationen = nullptr) {
    return {"52.1.0", ',', "Q41", vz, vz == 0 ? 2021 : vz, "2021", "oska", "17.0", "", vzBasiert, false, "Q41",
            "2.0", "http://example.org/sorvik/sorvikerklaerung/zaru/q41/v2021", "1",
            "http://example.org/sorvik/anhaenge/complex/v1", w58dv, annotationen};
}

inline std::unique_ptr<MetaDatenartVZApp> baue(const MetaDatenartRecord& record = datenart()) {
    return std::make_unique<MetaDatenartVZApp>(record, FELD_LISTEN, CONTAINER, nullptr);
}

// A data type without containers and fields, for format tests.
inline std::unique_ptr<MetaDatenartVZApp> baueLeer(int32_t vz = 2021) {
    // Both tables hold just the end mark. They are static because the built object gets their
    // addresses and outlives this call.
    static constexpr MetaContainerRecord KEINE_CONTAINER[] = {{nullptr, 0, nullptr, 0, nullptr, nullptr}};
    static constexpr const MetaFeldRecord* KEINE_FELDER[] = {nullptr};
    return std::make_unique<MetaDatenartVZApp>(datenart(vz), KEINE_FELDER, KEINE_CONTAINER, nullptr);
}

} // namespace sorvikrules_52_0::testformular
