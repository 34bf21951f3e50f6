/*
 * Checks date and date-range formats: which values pass, which finding key and text a rejected
 * value gets, and how values are converted and compared. A format is built from a small record; a
 * FormatPruefer, which carries the reference year and the presentation parameters, then runs a
 * value through it and returns a Befund. Several findings share one key, so codeVon works back
 * from the text to the number. The last test leaves formats aside and compares DatumBereich
 * intervals directly.
 */
#include "rules-runtime/meta/FormatDefinitionDatum.h"

#include "rules-runtime/meta/LoggerImpl.h"
#include "rules-runtime/meta/test/FormatPruefer.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

namespace sorvikrules_52_0::testformular {
namespace {

struct DatumFall {
    const char* wert;
    int32_t code; // 0: valid
};

// The code of a date finding, read back from its text.
int32_t codeVon(const FormatPruefer& p, const Befund& b, const std::string& anzeige, const char* platzhalter) {
    // Fills the placeholder into each candidate text and returns the first number that matches, so
    // the numbers can only be told apart where their texts differ.
    for (int32_t code = 51; code <= 67; ++code) {
        if (b.text == p.standardtext(code, {{platzhalter, anzeige}})) {
            return code;
        }
    }
    // Without a match, an empty key means no finding. A key with some other text gives -1, which
    // equals no expected code and so fails the comparison.
    return b.schluessel.empty() ? 0 : -1;
}

TEST(FormatDefinitionDatum, FullDatesWithAndWithoutExtraCheck) {
    const FormatDefinitionDatum mitZusatz(DatumFormatRecord{"dd.MM.yyyy", true, 0});
    const FormatDefinitionDatum ohneZusatz(DatumFormatRecord{"dd.MM.yyyy", false, 0});
    const FormatPruefer p;
    // The extra check moves the lower limit to 01.01.1900. 29.02.1900 gives 51 and not 53 because
    // 1900 was no leap year, so the day does not exist. Missing leading zeros and a two-digit year
    // are format errors as well.
    const DatumFall mit[] = {{"31.12.1899", 53}, {"01.01.1900", 0}, {"29.02.1900", 51}, {"1.2.2021", 51}, {"01.02.21", 51}};
    for (const auto& f : mit) {
        EXPECT_EQ(codeVon(p, p.pruefe(mitZusatz, f.wert), "TT.MM.JJJJ", "<dateFormat>"), f.code) << f.wert;
    }
    // Without the extra check the limit is 16.10.1583, and the day before gives 52. Dates in
    // boost::gregorian begin with the year 1400, and 31.12.1399 is reported as a format error
    // (51), not as too early.
    const DatumFall ohne[] = {{"15.10.1583", 52}, {"16.10.1583", 0}, {"31.12.1399", 51}};
    for (const auto& f : ohne) {
        EXPECT_EQ(codeVon(p, p.pruefe(ohneZusatz, f.wert), "TT.MM.JJJJ", "<dateFormat>"), f.code) << f.wert;
    }
    EXPECT_EQ(p.pruefe(mitZusatz, "31.12.1899").schluessel, "datumFalsch");
    EXPECT_EQ(p.pruefe(mitZusatz, "1.2.2021").schluessel, "datumFormatFalsch");
}

TEST(FormatDefinitionDatum, DayAndMonthTakeTheReferenceYear) {
    const FormatDefinitionDatum tagMonat(DatumFormatRecord{"dd.MM.", false, 0});
    // The pattern has no year, so the reference year decides whether 29.02. exists: it fails for
    // 2021 and passes for 2024.
    const FormatPruefer jahr2021(2021);
    EXPECT_EQ(jahr2021.pruefe(tagMonat, "28.02.").ergebnis, 0);
    EXPECT_EQ(jahr2021.pruefe(tagMonat, "29.02.").schluessel, "datumFormatFalsch");
    EXPECT_EQ(jahr2021.pruefe(tagMonat, "01.07").schluessel, "datumFormatFalsch");
    EXPECT_EQ(FormatPruefer(2024).pruefe(tagMonat, "29.02.").ergebnis, 0);
    // With presentation parameters the closing separator becomes optional; without them 01.07 is
    // rejected above.
    const FormatPruefer darstellung(2021, {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    EXPECT_EQ(darstellung.pruefe(tagMonat, "01.07").ergebnis, 0);
    EXPECT_EQ(darstellung.pruefe(tagMonat, "01.07.").ergebnis, 0);
}

TEST(FormatDefinitionDatum, PartiallyKnownDatesFollowTheirKind) {
    // The third value of the record is the kind of partial date. Kind 1 accepts 00 as the day but
    // not as the month, which gets its own text, 54.
    const FormatDefinitionDatum tagOptional(DatumFormatRecord{"dd.MM.yyyy", false, 1});
    const FormatPruefer p;
    EXPECT_EQ(p.pruefe(tagOptional, "00.05.2021").ergebnis, 0);
    const Befund monat = p.pruefe(tagOptional, "01.00.2021");
    EXPECT_EQ(monat.schluessel, "datumFalsch");
    EXPECT_EQ(monat.text, p.standardtext(54));
    // An unknown day must be written as 00; a half-filled day is a format error.
    EXPECT_EQ(p.pruefe(tagOptional, "0x.05.2021").schluessel, "datumFormatFalsch");
    EXPECT_TRUE(tagOptional.istTeilbekannt());
    // An unknown day compares as later than the 31st of the same month. A plain text comparison
    // would put 00 first.
    EXPECT_EQ(tagOptional.vergleiche("00.05.2021", "31.05.2021"), 1);
    EXPECT_EQ(tagOptional.vergleiche("01.05.2021", "01.05.2021"), 0);
}

TEST(FormatDefinitionDatum, MetadataAndConversion) {
    const FormatDefinitionDatum f(DatumFormatRecord{"dd.MM.yyyy", true, 0});
    // any_cast needs the exact stored type and throws otherwise, so these lines pin the type as
    // well as the value. The length 10 is that of dd.MM.yyyy.
    EXPECT_EQ(boost::any_cast<int32_t>(*f.getWert("MaxLaenge")), 10);
    EXPECT_EQ(boost::any_cast<std::string>(*f.getWert("Format")), "TT.MM.JJJJ");
    EXPECT_EQ(boost::any_cast<std::string>(*f.getWert("Feldtyp")), "Datum");
    EXPECT_TRUE(f.getWert("Fehlertext")->empty());
    EXPECT_EQ(f.getTyp(), 2);
    EXPECT_EQ(boost::any_cast<int32_t>(*FormatDefinitionDatum(DatumFormatRecord{"dd.MM.", false, 0}).getWert("MinLaenge")), 6);
    // Single letters are widened to two places, d.M. to TT.MM., while a time pattern comes back
    // unchanged.
    EXPECT_EQ(FormatDefinitionDatum::getAnzeigeMuster("d.M.yy"), "TT.MM.JJ");
    EXPECT_EQ(FormatDefinitionDatum::getAnzeigeMuster("dd.MM."), "TT.MM.");
    EXPECT_EQ(FormatDefinitionDatum::getAnzeigeMuster("HH:mm:ss"), "HH:mm:ss");
    const FormatPruefer jmt(2021, {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}});
    // The flag true converts from the stored form to the presentation, false converts back. JMT
    // with the separator - turns 05.03.2021 into 2021-03-05.
    EXPECT_EQ(f.konvertiere("05.03.2021", jmt.darstellung(), true, nullptr), "2021-03-05");
    EXPECT_EQ(f.konvertiere("2021-03-05", jmt.darstellung(), false, nullptr), "05.03.2021");
    EXPECT_EQ(f.konvertiere("", jmt.darstellung(), true, nullptr), "");
    EXPECT_EQ(f.konvertiere("05.03.2021", FormatPruefer().darstellung(), true, nullptr), "05.03.2021");
}

TEST(FormatDefinitionDatumBereich, RangeChecksInOrder) {
    const FormatDefinitionDatumBereich ohne(DatumBereichFormatRecord{"dd.MM.yyyy", false, "-", 0});
    const FormatDefinitionDatumBereich mit(DatumBereichFormatRecord{"dd.MM.yyyy", true, "-", 0});
    const FormatPruefer p;
    struct Fall {
        const FormatDefinitionDatumBereich* format;
        const char* wert;
        const char* schluessel;
        int32_t code;
    };
    // Three different faults share text 64, and the first has a key of its own, so both key and
    // number are compared. The last row ends before 1900 but reports the wrong order (65), not the
    // lower limit (67).
    const Fall faelle[] = {
        {&ohne, "01.01.2021-31.12.2021", "", 0},
        {&ohne, "01.01.2021 31.12.2021", "datumBereichTrennerFehlt", 64},
        {&ohne, "01.01.2021-", "datumBereichFormatFalsch", 64},
        {&ohne, "01.01.2021-32.12.2021", "datumBereichFormatFalsch", 64},
        {&ohne, "31.12.2021-01.01.2021", "datumBereichNichtGueltig", 65},
        {&ohne, "01.01.1500-01.01.2021", "datumBereichDatumFalsch", 66},
        {&mit, "31.12.1899-01.01.2021", "datumBereichDatumFalsch", 67},
        {&mit, "01.01.1900-31.12.1899", "datumBereichNichtGueltig", 65},
    };
    for (const auto& f : faelle) {
        const Befund b = p.pruefe(*f.format, f.wert);
        EXPECT_EQ(b.schluessel, f.schluessel) << f.wert;
        EXPECT_EQ(codeVon(p, b, "TT.MM.JJJJ-TT.MM.JJJJ", "<timeIntervalFormat>"), f.code) << f.wert;
    }
    // Two dates of 10 characters and one separator make 21.
    EXPECT_EQ(boost::any_cast<int32_t>(*ohne.getWert("MaxLaenge")), 21);
    EXPECT_EQ(boost::any_cast<std::string>(*ohne.getWert("Format")), "TT.MM.JJJJ-TT.MM.JJJJ");
    EXPECT_EQ(ohne.getTyp(), 3);
    // Equal starts compare as equal even if the ends differ; a later start gives 1.
    EXPECT_EQ(ohne.vergleiche("01.01.2021-31.01.2021", "01.01.2021-28.02.2021"), 0);
    EXPECT_EQ(ohne.vergleiche("02.01.2021-31.01.2021", "01.01.2021-28.02.2021"), 1);
}

TEST(FormatDefinitionDatumBereich, RangesWithoutYearUseTheRangeKind) {
    const FormatPruefer p(2021);
    // Kinds 1 and 2 accept an end that lies earlier in the calendar than the start. Kind 0 below
    // rejects the same value as a range in the wrong order.
    for (uint32_t art : {1u, 2u}) {
        const FormatDefinitionDatumBereich f(DatumBereichFormatRecord{"dd.MM.", false, "-", art});
        EXPECT_EQ(p.pruefe(f, "01.07.-30.06.").ergebnis, 0) << art;
        EXPECT_EQ(f.getBereichsArt(), art);
    }
    const FormatDefinitionDatumBereich keine(DatumBereichFormatRecord{"dd.MM.", false, "-", 0});
    EXPECT_EQ(p.pruefe(keine, "01.07.-30.06.").schluessel, "datumBereichNichtGueltig");
    EXPECT_EQ(keine.getTrenner(), "-");
}

TEST(DatumBereich, OverlapIncludesTouchingBounds) {
    using boost::gregorian::date;
    LoggerImpl logger;
    const ValidationLogger vl(&logger);
    // Both bounds belong to the range: maerz and april share just 31.03. and overlap, while
    // maerzKurz ends one day earlier and does not.
    const DatumBereich maerz(Zeitpunkt(date(2021, 3, 1)), Zeitpunkt(date(2021, 3, 31)), vl);
    const DatumBereich april(Zeitpunkt(date(2021, 3, 31)), Zeitpunkt(date(2021, 4, 30)), vl);
    const DatumBereich maerzKurz(Zeitpunkt(date(2021, 3, 1)), Zeitpunkt(date(2021, 3, 30)), vl);
    // A reversed range can be constructed, but it does not overlap maerz although its bounds
    // enclose that range.
    const DatumBereich verkehrt(Zeitpunkt(date(2021, 4, 30)), Zeitpunkt(date(2021, 3, 1)), vl);
    EXPECT_TRUE(DatumBereich::ueberschneidet(maerz, april));
    EXPECT_FALSE(DatumBereich::ueberschneidet(maerzKurz, april));
    EXPECT_FALSE(DatumBereich::ueberschneidet(verkehrt, maerz));
    EXPECT_TRUE(DatumBereich::ueberschneidetEinen(maerz, {maerzKurz, april}));
    EXPECT_FALSE(DatumBereich::ueberschneidetEinen(maerz, {}));
    // An unset start is refused by the constructor itself.
    EXPECT_THROW(DatumBereich(Zeitpunkt(), Zeitpunkt(date(2021, 3, 1)), vl), std::runtime_error);
}

} // namespace
} // namespace sorvikrules_52_0::testformular
