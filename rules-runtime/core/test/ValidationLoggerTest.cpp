/*
 * Drives a ValidationLogger against a recording sink whose level switches are set by hand, and
 * compares the lines the sink has collected with the expected ones. The logger tests flip the
 * trace switch around the same calls to show which output and which start times depend on it. The
 * remaining tests cover RepetitionNotUniqueErrorCache and the two index list helpers used beside
 * it, and need no sink.
 */
#include "rules-runtime/core/facades/ValidationLogger.h"

#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/RepetitionNotUniqueErrorCache.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/test/AufzeichnenderLogger.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>


namespace sorvikrules_52_0 {
namespace {

using test::AufzeichnenderLogger;

TEST(ValidationLoggerTest, RegelzeilenNurMitTrace)
{
    AufzeichnenderLogger sink;
    sink.infoAn = true;  // info alone is not enough: every rule line asks the trace switch
    ValidationLogger logger(&sink);
    DatenImpl daten;
    const RtExternalIdentifier feld("E1", {1}, static_cast<uint32_t>(-2));

    logger.logRegelFeuert("R1", feld, daten);
    logger.logRegelNichtAusgewertet("R1", "Grund");
    logger.logRegelWirdGeprueft("R1");
    logger.logDauer("Dauer ", logger.getStartzeit());
    logger.logRegelDauer("R1", 2, logger.getStartzeit());
    // Nothing may reach the sink here, and the start time stays at its default value, so the clock
    // result is also tied to the trace switch.
    EXPECT_TRUE(sink.zeilen.empty());
    EXPECT_EQ(ValidationLogger::Zeitpunkt{}, logger.getStartzeit());

    sink.traceAn = true;
    logger.logRegelFeuert("R1", feld, daten);
    logger.logRegelNichtAusgewertet("R1", "Grund");
    logger.logRegelWirdGeprueft("R1");
    // The first two lines arrive at info level although trace is the switch that lets them
    // through; the third arrives at trace level.
    const std::vector<AufzeichnenderLogger::Zeile> erwartet{
        {"info", "Regel 'R1' feuert fuer '/[]/E1[1]'"},
        {"info", "Regel <R1> wird nicht ausgewertet. Grund"},
        {"trace", "Regel 'R1' wird geprueft."},
    };
    EXPECT_EQ(erwartet, sink.zeilen);
    EXPECT_NE(ValidationLogger::Zeitpunkt{}, logger.getStartzeit());
}

TEST(ValidationLoggerTest, DauerzeilenTragenWiederholungsnummer)
{
    struct Fall {
        int32_t nummer;
        std::string anfang;
    };
    // Repetition number 1 is left out of the prefix; every other number in the table, 0 and -2
    // included, appears in parentheses.
    const Fall faelle[] = {{1, "R7: "}, {0, "R7(0): "}, {2, "R7(2): "}, {-2, "R7(-2): "}};
    for (const auto& fall : faelle) {
        AufzeichnenderLogger sink;
        sink.traceAn = true;
        ValidationLogger logger(&sink);
        logger.logRegelDauer("R7", fall.nummer, logger.getStartzeit());
        ASSERT_EQ(1u, sink.zeilen.size());
        EXPECT_EQ("trace", sink.zeilen[0].ebene);
        const std::string& text = sink.zeilen[0].text;
        // Cuts out what lies between the prefix and the 9 characters of " microsec". For "R7(2):
        // 15 microsec" that is 18 - 7 - 9 = 2 characters, "15".
        const std::string zahl = text.substr(fall.anfang.size(), text.size() - fall.anfang.size() - 9);
        EXPECT_EQ(0u, text.rfind(fall.anfang, 0));
        EXPECT_EQ(" microsec", text.substr(text.size() - 9));
        EXPECT_FALSE(zahl.empty());
        EXPECT_EQ(std::string::npos, zahl.find_first_not_of("0123456789"))
            << sink.zeilen[0].text;
    }
}

TEST(ValidationLoggerTest, StartzeitOhneTraceZaehltAbEpoche)
{
    AufzeichnenderLogger sink;
    ValidationLogger logger(&sink);
    // Taken while trace is off, so this is the default time point. Switching trace on before
    // logDauer must still give one line, whose duration varies; hence only its beginning is
    // compared.
    const auto start = logger.getStartzeit();
    sink.traceAn = true;
    logger.logDauer("Lauf ", start);
    ASSERT_EQ(1u, sink.zeilen.size());
    EXPECT_EQ(0u, sink.zeilen[0].text.rfind("Lauf : ", 0));
}

TEST(ValidationLoggerTest, WeiterleitungNachEbene)
{
    AufzeichnenderLogger sink;
    // Only two levels are on, yet all six lines must arrive: the plain forwarding methods do not
    // ask the switches, so a caller who wants to save work has to ask first.
    sink.debugAn = sink.errorAn = true;
    ValidationLogger logger(&sink);
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    const std::vector<AufzeichnenderLogger::Zeile> erwartet{
        {"debug", "d"}, {"info", "i"}, {"trace", "t"}, {"warn", "w"}, {"error", "e"}, {"fatal", "f"}};
    EXPECT_EQ(erwartet, sink.zeilen);
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_FALSE(logger.isInfoEnabled());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_EQ(&sink, logger.getLogger());
}

TEST(RepetitionNotUniqueErrorCacheTest, PaareInBeideRichtungen)
{
    RepetitionNotUniqueErrorCache cache;
    cache.fuegePaarEin({1, 1}, {1, 3});
    EXPECT_TRUE(cache.enthaelt({1, 1}));
    EXPECT_TRUE(cache.enthaelt({1, 3}));
    EXPECT_FALSE(cache.enthaelt({1, 2}));

    // A pair of two equal lists is accepted and found like any other.
    cache.fuegePaarEin({2}, {2});
    EXPECT_TRUE(cache.enthaelt({2}));

    cache.setGefuellt(true);
    // clear has to drop the filled mark together with the entries; otherwise an empty cache would
    // pass for a filled one.
    cache.clear();
    EXPECT_FALSE(cache.istGefuellt());
    EXPECT_FALSE(cache.enthaelt({1, 1}));
}

TEST(RepetitionNotUniqueErrorCacheTest, ParseIndexListe)
{
    EXPECT_EQ((std::vector<int32_t>{1, -2, 30}), parseIndexListe("1,-2,30"));
    EXPECT_EQ((std::vector<int32_t>{7}), parseIndexListe("7"));
    // Each piece between commas must be a complete integer, so an empty list, a trailing comma and
    // trailing letters all throw.
    for (const char* falsch : {"", "1,", "1,,2", "x", "1,2a"}) {
        EXPECT_THROW(parseIndexListe(falsch), boost::bad_lexical_cast) << falsch;
    }
}

TEST(RepetitionNotUniqueErrorCacheTest, GleicheIndizesAb)
{
    struct Fall {
        std::vector<int32_t> a, b;
        int32_t k;
        bool gleich;
    };
    // Comparison starts at position k: {1, 2} and {3, 2} agree from 1 on. Nothing left to compare
    // (k = 2, or two empty lists), different lengths and a negative k all give false.
    const Fall faelle[] = {
        {{1, 2}, {3, 2}, 1, true},  {{1, 2}, {3, 2}, 2, false}, {{1, 2}, {1, 2, 3}, 0, false},
        {{1, 2}, {1, 2}, 0, true},  {{1, 2}, {1, 3}, 0, false}, {{}, {}, 0, false},
        {{1, 2}, {1, 2}, -1, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.gleich, gleicheIndizesAb(f.a, f.b, f.k)) << f.k;
    }
}

} // namespace
} // namespace sorvikrules_52_0
