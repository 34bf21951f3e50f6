/*
 * Checks that dates, date ranges and patterns are translated between the internal form and the
 * form chosen by the parameters, and that contradictory settings are refused with exact texts. The
 * conversion tests build their object through one helper and pass the internal pattern with each
 * call, so the same object serves several patterns. The last test constructs objects directly,
 * because it needs incomplete settings.
 */
#include "rules-runtime/meta/DatumsDarstellung.h"

#include "rules-runtime/core/values/DarstellungsParameter.h"
#include "rules-runtime/core/support/UngueltigeDarstellungsInformationException.h"

#include "rules-runtime/meta/test/TestHilfen.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace sorvikrules_52_0 {
namespace {

using testformular::parameter;


// Separator, range separator and order are only accepted together, so the helper sets all three.
// The defaults for the two separators differ, as they must; a caller changing one has to keep them
// different.
DatumsDarstellung darstellung(const char* reihenfolge, const char* trenner = ".", const char* nullen = "n",
                              const char* bereich = "-") {
    return DatumsDarstellung(2021, parameter({{"DatumTrenner", trenner},
                                              {"DatumBereichTrenner", bereich},
                                              {"DatumReihenfolge", reihenfolge},
                                              {"DatumNullenOptional", nullen}}));
}

TEST(DatumsDarstellung, OrderSeparatorAndOptionalZeros) {
    const DatumsDarstellung tmj = darstellung("TMJ", ".", "j");
    // Optional zeros shorten the pattern to d.M.yyyy, but the converted output keeps its zeros.
    // Only the input may leave them out, as 5.3.2021 shows.
    EXPECT_EQ(tmj.getDarstellungsMuster("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(tmj.konvertiereInDarstellung("05.03.2021", "dd.MM.yyyy", false), "05.03.2021");
    EXPECT_EQ(tmj.konvertiereInIntern("5.3.2021", "dd.MM.yyyy", false), "05.03.2021");
    const DatumsDarstellung jmt = darstellung("JMT", "-", "j", "/");
    EXPECT_EQ(jmt.getDarstellungsMuster("dd.MM.yyyy"), "yyyy-M-d");
    EXPECT_EQ(jmt.konvertiereInDarstellung("05.03.2021", "dd.MM.yyyy", false), "2021-03-05");
    EXPECT_EQ(jmt.konvertiereInIntern("2021-3-5", "dd.MM.yyyy", false), "05.03.2021");
    // A time pattern has no day, month or year to reorder and comes back unchanged.
    EXPECT_EQ(jmt.getDarstellungsMuster("HH:mm"), "HH:mm");
}

TEST(DatumsDarstellung, DayMonthWithoutYearAndItsTrailingDot) {
    const DatumsDarstellung tmj = darstellung("TMJ");
    EXPECT_EQ(tmj.getDarstellungsMuster("dd.MM."), "dd.MM");
    // The display pattern has lost the final dot of dd.MM., and the result 1 records that; the
    // conversions add it to 01.02 on the way in and drop it on the way out.
    EXPECT_EQ(tmj.brauchtAbschliessendenPunkt("dd.MM."), 1);
    // The display form dd.MM has five characters; the maximum of six leaves room for the trailing
    // dot.
    EXPECT_EQ(tmj.getMaxLaengeDatum("dd.MM."), 6);
    EXPECT_EQ(tmj.getMinLaengeDatum("dd.MM."), 5);
    EXPECT_EQ(tmj.konvertiereInIntern("01.02", "dd.MM.", false), "01.02.");
    EXPECT_EQ(tmj.konvertiereInDarstellung("01.02.", "dd.MM.", false), "01.02");
    // With the month in front, or with a year at the end, no trailing dot is called for.
    EXPECT_EQ(darstellung("MTJ").brauchtAbschliessendenPunkt("dd.MM."), 0);
    EXPECT_EQ(tmj.brauchtAbschliessendenPunkt("dd.MM.yyyy"), 0);
}

TEST(DatumsDarstellung, RangesAndPartiallyKnownDates) {
    const DatumsDarstellung schraeg = darstellung("TMJ", ".", "n", "/");
    // The "-" passed here is the internal range separator; the "/" comes from the settings.
    EXPECT_EQ(schraeg.konvertiereBereichInDarstellung("01.02.2021-28.02.2021", "dd.MM.yyyy", "-", 0),
              "01.02.2021/28.02.2021");
    EXPECT_EQ(schraeg.konvertiereBereichInIntern("01.02.2021/28.02.2021", "dd.MM.yyyy", "-", 0),
              "01.02.2021-28.02.2021");
    // Two dates of ten characters and one separator make 21.
    EXPECT_EQ(schraeg.getMaxLaengeDatumBereich("dd.MM.yyyy", "-"), 21);
    EXPECT_EQ(schraeg.getDatumBereichTrenner("-"), "/");
    // The flag true admits a partially known date, so the day 00 survives the conversion.
    EXPECT_EQ(schraeg.konvertiereInIntern("00.03.2021", "dd.MM.yyyy", true), "00.03.2021");
    // Without any settings the internal range separator is used as it is.
    EXPECT_EQ(DatumsDarstellung(2021, DarstellungsParameter()).getDatumBereichTrenner("-"), "-");
}

TEST(DatumsDarstellung, InvalidSettingsAreRefusedWithTheirTexts) {
    // An initializer_list does not own its elements. Their arrays live as long as faelle because
    // the braces initialize the aggregates directly; a Fall copied out of this test would dangle.
    struct Fall {
        std::initializer_list<std::pair<const char*, const char*>> werte;
        const char* text;
    };
    const char* const ALLE =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";
    // Some rows also fix which check wins: TTJ is given without the two separators, yet the text
    // about the order is expected, not the one about missing keys.
    const Fall faelle[] = {
        {{{"DatumTrenner", "."}}, ALLE},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", "."}, {"DatumReihenfolge", "TMJ"}},
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {{{"DatumTrenner", ".."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {{{"DatumTrenner", " "}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nicht das Leerzeichen sein"},
        {{{"DatumNullenOptional", "ja"}}, "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {{{"DatumReihenfolge", "TTJ"}}, "Ungueltige Reihenfolge 'TTJ' fuer Datumsbestandteile."},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", "--"}, {"DatumReihenfolge", "TMJ"}},
         "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
    };
    for (const auto& f : faelle) {
        try {
            DatumsDarstellung(2021, parameter(f.werte));
            ADD_FAILURE() << "no exception for " << f.text;
        } catch (const UngueltigeDarstellungsInformationException& e) {
            EXPECT_STREQ(e.what(), f.text);
        }
    }
}

} // namespace
} // namespace sorvikrules_52_0
