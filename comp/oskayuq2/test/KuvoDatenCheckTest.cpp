// Whether a payload block may carry KUVO data, and whether that data is well formed.

#include <gtest/gtest.h>

#include <set>

#include "comp/oskayuq2/steps/CheckKuvoDaten.h"
#include "comp/oskayuq2/test/FakeMeta.h"
#include "comp/oskayuq2/test/PipelineTestSupport.h"

using namespace oska::yuq2;
using oska::yuq2::testing::FakeMeta;
using oska::yuq2::testing::PipelineHost;
namespace rt = sorvikrules_52_0;
using Texte = std::vector<std::string>;

namespace {

// The KUVO alphabet's check character is right for both.
const std::string KUVO_ID = "rc366abcdefghijkmnopqrstuvwxyz0c";
// Day 001 is the lowest day allowed and the 366 in KUVO_ID the highest, so the two ids cover both
// ends of the range.
const std::string KUVO_ID_TAG_1 = "rc001000000000000000000000000006";
// The first digit of the fourth group differs, a here and 8 in UUID2, so two of the permitted
// variants are used.
const std::string UUID = "123e4567-e89b-42d3-a456-426614174000";
const std::string UUID2 = "0f0e4567-e89b-42d3-8456-426614174000";

// An entity that answers "Annotation" for the names it was given.
template <class Base>
class Annotated : public Base {
public:
    using Base::Base;
    // A name in the set is answered with the string "true". Any other name goes on to the base
    // class, whose answer is an empty any, so a missing annotation is no error.
    boost::any getWertParams(const std::string& key, const rt::MetaParameterListe& p) const override
    {
        if (key == "Annotation" && annotationen.count(boost::any_cast<std::string>(p.at(0))))
            return std::string("true");
        return Base::getWertParams(key, p);
    }
    std::set<std::string> annotationen;
};

// Keeps fields and forms in maps of its own, because those of FakeMeta hold objects without
// annotations. feld hides the function of the same name in FakeMeta and does not override it:
// called through a FakeMeta reference it would fill the other map, which the lookup here does not
// read.
class KuvoMeta : public Annotated<FakeMeta> {
public:
    Annotated<oska::yuq2::testing::FakeFeld>& feld(const std::string& pfad)
    {
        auto& slot = felder_[pfad];
        if (!slot)
            slot = std::make_unique<Annotated<oska::yuq2::testing::FakeFeld>>(pfad);
        return *slot;
    }
    Annotated<oska::yuq2::testing::FakeContainer>& vordruck(const std::string& pfad)
    {
        auto& slot = vordrucke_[pfad];
        // Cuts the leading slash, so "/ZARU" gets the name "ZARU", while the map key keeps the
        // slash for the lookup by path.
        if (!slot)
            slot = std::make_unique<Annotated<oska::yuq2::testing::FakeContainer>>(pfad.substr(1));
        return *slot;
    }
    boost::any getWertParams(const std::string& key, const rt::MetaParameterListe& p) const override
    {
        // For "Annotation" the name is not needed here, since that key is handed on and the base
        // class reads the parameter itself. Every other key must bring a std::string as first
        // parameter.
        const std::string name = key == "Annotation" ? std::string() : boost::any_cast<std::string>(p.at(0));
        if (key == "MetaFeld") {
            auto it = felder_.find(name);
            return static_cast<const rt::IMetaFeld*>(it == felder_.end() ? nullptr : it->second.get());
        }
        if (key == "MetaContainer") {
            auto it = vordrucke_.find(name);
            return static_cast<const rt::IMetaContainer*>(it == vordrucke_.end() ? nullptr : it->second.get());
        }
        return Annotated<FakeMeta>::getWertParams(key, p);
    }

private:
    std::map<std::string, std::unique_ptr<Annotated<oska::yuq2::testing::FakeFeld>>> felder_;
    std::map<std::string, std::unique_ptr<Annotated<oska::yuq2::testing::FakeContainer>>> vordrucke_;
};

struct KuvoCheck : ::testing::Test, PipelineHost {
    // Sets up a block that passes: an annotated data type, a known form, two known fields with
    // values and a valid KuvoId. Each test then spoils single parts, so a refusal can be traced to
    // what it changed.
    KuvoCheck()
    {
        meta.annotationen.insert("KUVO_DV");
        meta.vordruck("/ZARU");
        meta.feld("/ZARU/Allg/E1");
        meta.feld("/ZARU/Allg/E2");
        block.setNutzdatenTicket("T-1");
        block.addWert(YUQIdentifier("/ZARU/Allg/E1", {1, 1, 1}), "10");
        block.addWert(YUQIdentifier("/ZARU/Allg/E2", {1, 1, 1}), "20");
        block.getKuvoDaten().setKuvoId(KUVO_ID);
    }
    void referenz(const std::string& pfad, const std::string& id)
    {
        // Uses the indices {1, 1, 1} of the values added in the constructor. The reference has to
        // point at the same occurrence of the field, or the check would find no value for it.
        block.getKuvoDaten().setWert(YUQIdentifier(pfad, {1, 1, 1}), id);
    }
    // Builds the step anew, so changes to meta and block since the last run count. By default KUVO
    // data is allowed and the test marker is not looked at.
    int32_t run(bool erlaubt = true, bool testmerkerPruefen = false, const std::string& testmerker = "")
    {
        CheckKuvoDaten step(meta, erlaubt, testmerkerPruefen, testmerker);
        return step.process(parameter(), block, context, sink);
    }
    KuvoMeta meta;
    YUQDaten block;
};

const std::string NICHT_ERLAUBT =
    "Fuer diese Kombination von Datenart und Testmerker duerfen keine KUVO-bezogenen Angaben gemacht werden";

} // namespace

TEST_F(KuvoCheck, NotAllowedRejectsAnyKuvoDataAndPassesABlockWithout)
{
    // The constructor has set a valid KuvoId. Emptying it leaves the block without KUVO data; a
    // VerifikationsId alone then suffices for the refusal.
    block.getKuvoDaten().setKuvoId("");
    EXPECT_EQ(run(false), 0);
    block.getKuvoDaten().setVerifikationsId("v");
    EXPECT_EQ(run(false), 610301170);
    EXPECT_EQ(zeilen(4), Texte{NICHT_ERLAUBT});
}

TEST_F(KuvoCheck, AllowedOnlyForListedTestMarkersAndAnnotatedDataTypes)
{
    // The marker comes from the shipping data of the parameter, the permitted ones from the list,
    // separated by "|". It is the second entry of the first list and missing from the second.
    parameter().versanddaten.testmerker = "700000004";
    EXPECT_EQ(run(true, true, "700000001|700000004"), 0);
    EXPECT_EQ(run(true, true, "700000001"), 610301170);
    // Takes KUVO_DV away from the data type. The marker is not tested in this run, so the refusal
    // can come only from the missing annotation; the status is the same as before and only the
    // message differs.
    meta.annotationen.clear();
    EXPECT_EQ(run(), 610301170);
    EXPECT_EQ(zeilen(4), (Texte{NICHT_ERLAUBT, "Fuer diese Datenart duerfen keine KUVO-bezogenen Angaben gemacht werden"}));
}

TEST_F(KuvoCheck, KuvoIdAndVerifikationsIdMustBeWellFormed)
{
    struct Case {
        std::string kuvoId, verifikationsId;
        int32_t expected;
        std::string meldung;
    };
    // 250 characters are still allowed for the VerifikationsId and 251 are not; "~" is permitted,
    // a blank is not. Length and character errors share the status 610301173 and differ in the
    // message. A VerifikationsId without a KuvoId is refused with a status of its own.
    const Case cases[] = {
        {KUVO_ID, std::string(250, '~'), 0, ""},
        {"", "v", 610301171, "KuvoDaten: Nutzdatenblock \"T-1\" enthaelt KUVO-bezogene Angaben, aber keine KuvoId"},
        {KUVO_ID.substr(1), "", 610301172, "KuvoDaten: Ungueltig formatierte KuvoId in Nutzdatenblock \"T-1\""},
        {KUVO_ID, std::string(251, 'a'), 610301173,
         "KuvoDaten: VerifikationsId in Nutzdatenblock \"T-1\" enthaelt zu viele Zeichen"},
        {KUVO_ID, "mit Blank", 610301173,
         "KuvoDaten: VerifikationsId in Nutzdatenblock \"T-1\" enthaelt unerlaubte Zeichen"},
    };
    for (const Case& c : cases) {
        env.logger.lines.clear();
        block.getKuvoDaten().setKuvoId(c.kuvoId);
        block.getKuvoDaten().setVerifikationsId(c.verifikationsId);
        EXPECT_EQ(run(), c.expected) << c.kuvoId;
        // Faults in the data itself are logged at level 1, whereas KUVO data that is not allowed
        // at all appears at level 4.
        EXPECT_EQ(zeilen(1), c.meldung.empty() ? Texte{} : Texte{c.meldung});
    }
}

TEST(KuvoFormats, KuvoIdWithDayNumberAlphabetAndCheckCharacter)
{
    struct Case {
        std::string id;
        bool expected;
    };
    // An id has 32 characters: "rc", a day from 001 to 366, characters of the alphabet and a check
    // character at the end. Capitals are refused, unlike in a UUID. The last two rows are one
    // character too short and one too long.
    const Case cases[] = {
        {KUVO_ID, true},
        {KUVO_ID_TAG_1, true},
        {"rc000000000000000000000000000002", false}, // day 0, right check character
        {"rc36700000000000000000000000000r", false}, // day 367, right check character
        {"rc366abcdefghijkmnopqrstuvwxyz0d", false}, // wrong check character
        {"rc36aabcdefghijkmnopqrstuvwxyz0c", false}, // no day number
        {"rc366abcdefghijklnopqrstuvwxyz0c", false}, // "l" is not in the alphabet
        {"RC366abcdefghijkmnopqrstuvwxyz0c", false},
        {KUVO_ID.substr(0, 31), false},
        {KUVO_ID + "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckKuvoDaten::pruefeKuvoIdFormat(c.id), c.expected) << c.id;
}

TEST(KuvoFormats, UuidTestsInOrderAndNamesTheFirstFailure)
{
    struct Case {
        std::string uuid, grund;
    };
    // Tested are length, hyphens, version, characters and variant. The third row has 35
    // characters. The fourth has 36, so it passes the length test and fails on a hyphen that sits
    // one place too far right. The version digit must be 4, and capitals are accepted.
    const Case cases[] = {
        {UUID, ""},
        {"123E4567-E89B-42D3-A456-426614174000", ""},
        {"123e4567-e89b-42d3-b456-42661417400", "Falsche Laenge"},
        {"123e4567e-89b-42d3-a456-426614174000", "Bindestriche \"-\" nicht richtig gesetzt"},
        {"123e4567-e89b-12d3-a456-426614174000", "Falsche UUID-Version"},
        {"123e4567-e89b-42d3-a456-42661417400g", "Unerlaubte Zeichen"},
        {"123e4567-e89b-42d3-c456-426614174000", "Falsche Variant-Bits"},
        // The character test comes before the variant test.
        {"123e4567-e89b-42d3-x456-426614174000", "Unerlaubte Zeichen"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, because a valid UUID is expected to leave the reason empty; a
        // text from the row before would spoil that.
        std::string grund;
        EXPECT_EQ(CheckKuvoDaten::pruefeUuidFormat(c.uuid, grund), c.grund.empty()) << c.uuid;
        EXPECT_EQ(grund, c.grund) << c.uuid;
    }
}

TEST(KuvoFormats, TestMarkerList)
{
    // An empty list permits any marker that is not empty. An empty marker is refused even if the
    // list has an empty entry, as in "a||b". Entries are compared as a whole, so "b" is not found
    // in "bb".
    EXPECT_TRUE(CheckKuvoDaten::istInListe("700000004", ""));
    EXPECT_FALSE(CheckKuvoDaten::istInListe("", ""));
    EXPECT_TRUE(CheckKuvoDaten::istInListe("b", "a|b|c"));
    EXPECT_FALSE(CheckKuvoDaten::istInListe("b", "a|bb"));
    EXPECT_FALSE(CheckKuvoDaten::istInListe("", "a||b"));
}

TEST_F(KuvoCheck, ReferenzIdsNeedAValueAnAllowedFieldAndAreUnique)
{
    referenz("/ZARU/Allg/E1", UUID);
    referenz("/ZARU/Allg/E2", UUID2);
    EXPECT_EQ(run(), 0);

    // This is the id of E1 in capitals. The comparison for duplicates has to ignore case,
    // otherwise the same UUID could be used for two fields.
    referenz("/ZARU/Allg/E2", "123E4567-E89B-42D3-A456-426614174000");
    EXPECT_EQ(run(), 610301176) << "the same id in another case";
    EXPECT_EQ(zeilen(1).back(), "KuvoDaten: Der Nutzdatenblock \"T-1\" enthaelt mehrfach vorkommende ReferenzIDs");

    // Version 1 instead of 4. The message gives the reason found by pruefeUuidFormat and the path
    // with its indices, so that a repeated field can be told from its siblings.
    referenz("/ZARU/Allg/E2", "123e4567-e89b-12d3-a456-426614174000");
    EXPECT_EQ(run(), 610301174);
    EXPECT_EQ(zeilen(1).back(), "KuvoDaten: Nutzdatenblock \"T-1\", ReferenzID von Feld \"/ZARU[1]/Allg[1]/E2[1]\" "
                                "ist nicht im UUID-Format: Falsche UUID-Version");

    referenz("/ZARU/Allg/E2", UUID2);
    // The reference is valid again by now, so only the empty value is left to complain about. It
    // shares the status 610301174 with the wrong format, and the message makes the difference.
    block.addWert(YUQIdentifier("/ZARU/Allg/E2", {1, 1, 1}), "");
    EXPECT_EQ(run(), 610301174);
    EXPECT_EQ(zeilen(1).back(), "KuvoDaten: Nutzdatenblock \"T-1\", fuer das Feld \"/ZARU[1]/Allg[1]/E2[1]\" wurde "
                                "eine ReferenzId aber kein Wert angegeben.");
}

TEST_F(KuvoCheck, ExcludedFormsAndFieldsAndMissingMetadata)
{
    const std::string ausgeschlossen = "KuvoDaten: Fuer das Feld \"/ZARU/Allg/E1\" darf keine ReferenzId angegeben "
                                       "werden.";
    referenz("/ZARU/Allg/E1", UUID);

    // The annotation can sit on the field or on the form that contains it. Both lead to the same
    // status and message, and the path is given without indices because the ban holds for every
    // occurrence.
    meta.feld("/ZARU/Allg/E1").annotationen.insert("KEINE_KUVO_NUTZDATEN_FELDER");
    EXPECT_EQ(run(), 610301175);
    EXPECT_EQ(zeilen(1).back(), ausgeschlossen);

    // The field must lose its annotation first; otherwise the second run would not prove that the
    // form alone is enough.
    meta.feld("/ZARU/Allg/E1").annotationen.clear();
    meta.vordruck("/ZARU").annotationen.insert("KEINE_KUVO_NUTZDATEN_FELDER");
    EXPECT_EQ(run(), 610301175);
    EXPECT_EQ(zeilen(1).back(), ausgeschlossen);

    struct Case {
        std::string pfad, meldung;
    };
    // Three paths the metadata cannot serve: no form "/Anlage", a known form without the field E9,
    // and a path of one part from which no form name can be taken. They count as internal errors,
    // with status 610001032 and a line at level 4, and not as faults in the data.
    for (const Case& c : {Case{"/Anlage/E9", "Kann nicht auf Metacontainer zugreifen"},
                          Case{"/ZARU/Allg/E9", "Kann nicht auf Metafeld zugreifen"},
                          Case{"/ZARU", "Name des Vordrucks konnte nicht bestimmt werden"}}) {
        // Lifts the ban on the form set above, and the next line drops the reference of the round
        // before. Otherwise an earlier finding could be reported in place of the one this row is
        // about.
        meta.vordruck("/ZARU").annotationen.clear();
        block.getKuvoDaten().clearWerte();
        block.addWert(YUQIdentifier(c.pfad, {1, 1, 1}), "1");
        referenz(c.pfad, UUID);
        EXPECT_EQ(run(), 610001032) << c.pfad;
        // The log is not cleared between the rows, so only the last line belongs to the current
        // one.
        EXPECT_EQ(zeilen(4).back(), c.meldung);
    }
}
