// The form metadata built from the form's records: data type, container tree, fields, formats
// and permitted characters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "rules-q41-2021/frame/YUValidator_oska_q41_2021.h"
#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-q41-2021/frame/meta/Meta_oska_q41_2021.h"
#include "rules-q41-2021/frame/test/FrameTestSupport.h"
#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/model/MetaFeld.h"

namespace oska_q41_2021 {
namespace {

using sorvikrules_52_0::IMetaContainer;
using sorvikrules_52_0::IMetaFeld;
using sorvikrules_52_0::MetaParameterListe;

// Looks a field up by its unique name. An unknown name comes back as an empty any and turns into
// nullptr, so a caller tests the pointer before using it. The cast must name the stored type
// exactly, const included, or boost::any_cast throws.
const IMetaFeld* feld(const std::string& name) {
    const boost::any wert = getMetaInstance()->getWertParams("MetaFeld", MetaParameterListe{name});
    return wert.empty() ? nullptr : boost::any_cast<const IMetaFeld*>(wert);
}

// Each any_cast also pins the type a key is stored under, since a value of another type throws and
// fails the test. The decimal separator, for instance, has to be a char and not a one-character
// string.
TEST(FormMeta, NameAndDataTypeValues) {
    const Meta_oska_q41_2021& meta = *getMetaInstance();
    EXPECT_EQ(meta.getName(), "oska_Q41_2021_52.1.0");
    EXPECT_EQ(boost::any_cast<std::string>(meta.getWert("VZ")), "2021");
    EXPECT_EQ(boost::any_cast<char>(meta.getWert("Dezimaltrenner")), ',');
    EXPECT_TRUE(boost::any_cast<bool>(meta.getWert("W58DV")));
    EXPECT_TRUE(boost::any_cast<bool>(meta.getWert("IndexFields")));
    EXPECT_EQ(boost::any_cast<std::string>(meta.getWert("AppVersion")), "2021");
    EXPECT_EQ(boost::any_cast<std::string>(meta.getWert("BranchUrsprung")), "");
    // Only presence is checked here, because the cast would need the stored type.
    EXPECT_FALSE(meta.getWert("XMLReader").empty());
    EXPECT_FALSE(meta.getWert("XMLWriter").empty());
    // the property lookup answers like the metadata
    for (const char* key : {"Datenart", "AppVersion", "Version", "Anwendung", "VZ"})
        EXPECT_EQ(boost::any_cast<std::string>(meta.getWert(key)),
                  boost::any_cast<std::string>(YUValidator_oska_q41_2021().getProperty(key)))
            << key;
    EXPECT_TRUE(meta.getWertParams("Annotation", MetaParameterListe{std::string("_tolvi.w58.kernel.deactivateLegalCharCheck")})
                    .empty());
}

// Compares addresses, so a second instance built by a racing thread would show up as a different
// pointer.
TEST(FormMeta, SingletonIsBuiltOnceAcrossThreads) {
    // Sized before the threads start: each thread writes its own slot and the vector never
    // reallocates, so no lock is needed. The joins come before the slots are read.
    std::vector<const void*> seen(6);
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i) threads.emplace_back([&, i] { seen[i] = getMetaInstance(); });
    for (auto& t : threads) t.join();
    for (const void* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST(FormMeta, RootContainersInOrder) {
    // The order counts, because the vectors are compared element by element. It is the same
    // section order that the rule lists iterate, from ZARU to Vorsatz.
    const auto wurzeln =
        boost::any_cast<std::vector<const IMetaContainer*>>(getMetaInstance()->getWert("ContainerListe"));
    std::vector<std::string> namen;
    for (const IMetaContainer* c : wurzeln) namen.push_back(boost::any_cast<std::string>(c->getWert("PfadName")));
    EXPECT_EQ(namen, (std::vector<std::string>{"/ZARU", "/AVZARU", "/SZ", "/SE", "/AVSE", "/ER", "/LuF", "/Vorsatz"}));
}

TEST(FormMeta, MaximumIndicesFromTheRootDown) {
    const auto& v = getMetaInstance()->getMetaDataValidierung();
    // One maximum per path element, root first: /SE may repeat up to 99999 times, the three
    // containers below it once each, and Einz up to 99 times. A path of two elements such as
    // /ZARU/Allg therefore gives two numbers.
    EXPECT_EQ(v.getMaxIndicesZuContainer("/SE/Sonderberechnung/Sonder_BEin/Dienst_an_Ges/Einz"),
              (std::vector<int32_t>{99999, 1, 1, 1, 99}));
    EXPECT_EQ(v.getMaxIndicesZuContainer("/ZARU/Allg"), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(v.getVZ(), "2021");
}

// Walks the raw records and asks the built metadata for each one, so a record lost while building
// fails under its own path or name.
TEST(FormMeta, KnowsEveryContainerAndFieldOfTheRecords) {
    const auto& v = getMetaInstance()->getMetaDataValidierung();
    int containers = 0, fields = 0;
    // The container array has no length; it ends at the record whose pfad is null.
    for (const sorvikrules_52_0::MetaContainerRecord* c = kContainerRecords; c->pfad; ++c, ++containers)
        EXPECT_TRUE(v.istContainerDefiniert(c->pfad)) << c->pfad;
    // Two levels of terminators: the table ends at a null array pointer, and each array ends at a
    // record with a null pfadName. Dropping either one would send the loops past the end.
    for (const sorvikrules_52_0::MetaFeldRecord* const* array = kFeldRecordTable; *array; ++array)
        for (const sorvikrules_52_0::MetaFeldRecord* f = *array; f->pfadName; ++f, ++fields) {
            // The unique name leads to the field number and the path leads back to the unique
            // name, so both lookups are tied to the same record.
            EXPECT_EQ(v.getValidierung(f->uniqueName), f->feldNummer) << f->uniqueName;
            EXPECT_EQ(v.getUniqueName(f->pfadName), f->uniqueName);
        }
    // The totals catch what the loops cannot: a terminator placed too early would shorten the walk
    // and leave every check inside it passing.
    EXPECT_EQ(containers, 733);
    EXPECT_EQ(fields, 1191);
    // A known root is not enough; the whole path has to be defined.
    EXPECT_FALSE(v.istContainerDefiniert("/ZARU/Unbekannt"));
}

TEST(FormMeta, FieldsFirstLastAndPartnerKey) {
    const auto& v = getMetaInstance()->getMetaDataValidierung();
    // Field numbers count from 0, so 0 is a real field and cannot stand for "not found". With 1191
    // fields the last number is 1190.
    EXPECT_EQ(v.getValidierung("E6000302"), 0);
    EXPECT_EQ(v.getValidierung("E6300003"), 500);
    EXPECT_EQ(v.getValidierung("AdresseRueckuebermittlung"), 1190);
    EXPECT_EQ(v.getPfadName("E6000101"), "/ZARU/BEin/Kleinunternehmer/Sum/E6000101");
    EXPECT_TRUE(v.istFeldDefiniert("/SE/Beteiligter"));
    // The unique name need not be the last path element: the path ends in Beteiligter, while
    // lookups by name need Beteiligter_2.
    EXPECT_EQ(v.getUniqueName("/SE/Beteiligter"), "Beteiligter_2");
    EXPECT_TRUE(v.istIndexFeld("Beteiligter_2"));
    EXPECT_TRUE(v.istExplizitPflicht("Beteiligter_2"));
    const auto* indexFelder = v.getIndexFields("/SE");
    // Both assertions stop the test before front() is called on a null pointer or an empty list.
    ASSERT_NE(indexFelder, nullptr);
    ASSERT_EQ(indexFelder->size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(indexFelder->front()->getWert("UniqueName")), "Beteiligter_2");
    EXPECT_FALSE(v.istFeldDefiniert("E9999999"));
}

TEST(FormMeta, FieldFormatValues) {
    struct Case {
        const char* feld;
        const char* feldtyp;
        int32_t minLaenge;
        int32_t maxLaenge;
    };
    // The type alone does not fix the lengths: both GeldBetragMitCent fields start at 4, the
    // length of "0,00", but end at 16 and 15. The formal check below accepts "-1,00" in the first
    // and rejects the sign in the second.
    const Case cases[] = {{"E6000103", "GeldBetragMitCent", 4, 16},
                          {"E6000703", "GeldBetragMitCent", 4, 15},
                          {"E6000016", "String", 1, 999},
                          {"E6700601", "GeldBetragOhneCent", 1, 12},
                          {"E6700602", "Zahl", 4, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feld);
        const IMetaFeld* f = feld(c.feld);
        // Ends the whole test, not just this case, since the lines below dereference the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(boost::any_cast<std::string>(f->getWert("Feldtyp")), c.feldtyp);
        EXPECT_EQ(boost::any_cast<int32_t>(f->getWert("MinLaenge")), c.minLaenge);
        EXPECT_EQ(boost::any_cast<int32_t>(f->getWert("MaxLaenge")), c.maxLaenge);
    }
    // Maps an enumeration value to its categories, and each category to its group. at() throws on
    // a missing key, so a lost value fails the test instead of comparing with an empty string.
    const auto kategorien =
        boost::any_cast<sorvikrules_52_0::EnumerationKategorien>(feld("E6000602")->getWert("EnumerationCategoryValues"));
    EXPECT_EQ(kategorien.at("834").at("Rechtsformgruppe"), "KOE");
    EXPECT_EQ(kategorien.at("230").at("Rechtsformgruppe"), "PG");
    EXPECT_EQ(kategorien.size(), 32u);
}

TEST(FormMeta, PermittedCharacters) {
    const auto& v = getMetaInstance()->getMetaDataValidierung();
    const auto& bereiche = v.getErlaubteZeichenbereiche();
    EXPECT_EQ(bereiche.size(), 16u);
    // Both ends of a range belong to it, so 0x7E can be permitted while 0x7F is not.
    auto erlaubt = [&](uint32_t cp) {
        for (const auto& [von, bis] : bereiche)
            if (von <= cp && cp <= bis) return true;
        return false;
    };
    // Includes characters beyond Latin-1: 0x152, 0x178 and 0x20AC are permitted although their
    // neighbour block from 0x100 is not.
    for (uint32_t cp : {0x0Au, 0x0Du, 0x20u, 0x7Eu, 0xA1u, 0xE4u, 0xFFu, 0x152u, 0x178u, 0x20ACu}) EXPECT_TRUE(erlaubt(cp)) << cp;
    // Several values sit right next to a permitted one: 0x7F after 0x7E, 0xA0 before 0xA1, 0x100
    // after 0xFF. 0xA4, 0xBC and 0xBE are the positions where ISO 8859-15 places the euro sign, Œ
    // and Ÿ, which are permitted above under their Unicode code points.
    for (uint32_t cp : {0x09u, 0x7Fu, 0xA0u, 0xA4u, 0xA9u, 0xADu, 0xB4u, 0xBCu, 0xBEu, 0x100u, 0x2013u})
        EXPECT_FALSE(erlaubt(cp)) << cp;
    EXPECT_FALSE(v.getErlaubteZeichenfolgen().hatKinder());
}

// Field values through the formal check of a run: which error key each value gets.
TEST(FormMeta, FormalCheckOfNamedFields) {
    struct Case {
        const char* feld;
        std::vector<int32_t> indizes;
        const char* wert;
        const char* fehler;  // "" for none
    };
    // The values probe the edges of a check: in E6700703 "0,10" passes, "0,11" is too large and
    // "0,00" is refused as zero. Text is given as UTF-8 bytes. The literal around the no-break
    // space is split in two because a hex escape would otherwise take the following B as another
    // digit.
    const Case cases[] = {
        {"Zeitraum", {1, 1}, "2021", ""},
        {"Zeitraum", {1, 1}, "20X1", "stringFalschesMuster"},
        {"AbsPlz", {1, 1}, "12345", ""},
        {"AbsPlz", {1, 1}, "1234", "stringFalschesMuster"},
        {"AbsPlz", {1, 1}, "1234a", "stringFalschesMuster"},
        {"E6000602", {1, 1, 1}, "834", ""},
        {"E6000602", {1, 1, 1}, "100", "stringFalschesMuster"},
        {"E6700703", {1, 1, 1, 1, 1}, "0,10", ""},
        {"E6700703", {1, 1, 1, 1, 1}, "0,11", "zahlZuGross"},
        {"E6700703", {1, 1, 1, 1, 1}, "0,00", "zahlIstNull"},
        {"E6000703", {1, 1, 1, 1, 1}, "-1,00", "zahlMitVorzeichen"},
        {"E6000103", {1, 1, 1, 1, 1}, "-1,00", ""},
        {"E6000016", {1, 1, 1}, "Caf\xC3\xA9 \xE2\x82\xAC", ""},
        {"E6000016", {1, 1, 1}, "A\xC2\xA0" "B", "ZeichenNichtImZeichensatz"},
        {"E6000016", {1, 1, 1}, "\xC2\xA9 2021", "ZeichenNichtImZeichensatz"},
    };
    // Payload, logger and result are new for each case, so no finding carries over from the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feld) + " = " + c.wert);
        test::Payload payload;
        payload.add(c.feld, c.indizes, c.wert);
        test::RecordingLogger logger;
        test::RecordingErgebnis reported;
        YUValidator_oska_q41_2021().checkAll(&payload.daten, {}, &reported, test::runSettings(0), &logger);
        // Only the errors of the field under test are compared; whatever the run reports on other
        // fields of this one-value payload is left aside.
        const auto keys = reported.formalErrorKeys(c.feld);
        if (std::string(c.fehler).empty()) {
            EXPECT_TRUE(keys.empty()) << (keys.empty() ? "" : keys.front());
        } else {
            // Compares the whole list, so a second formal error on the same field fails too.
            EXPECT_EQ(keys, std::vector<std::string>{c.fehler});
        }
    }
}

TEST(FormMeta, PatternErrorCarriesTheRecordsText) {
    test::Payload payload;
    payload.add("Zeitraum", {1, 1}, "20X1");
    test::RecordingErgebnis ergebnis;
    test::RecordingLogger logger;
    YUValidator_oska_q41_2021().checkAll(&payload.daten, {}, &ergebnis, test::runSettings(0), &logger);
    // Without this count the loop below would pass unnoticed on a run that reports nothing for the
    // field.
    ASSERT_EQ(ergebnis.formalErrorKeys("Zeitraum").size(), 1u);
    for (const test::Finding& f : ergebnis.findings) {
        if (f.feld == "Zeitraum") {
            // A substring search, so the message may carry more text around the expected sentence.
            EXPECT_NE(f.text.find("als 4-stellige Jahreszahl im Format JJJJ anzugeben."), std::string::npos) << f.text;
        }
    }
}

}  // namespace
}  // namespace oska_q41_2021
