// The data-type, container and field records against the facts the form gives.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/frame/meta/FormRecords.h"
#include "rules-q41-2021/frame/meta/FormatRecords.h"

namespace oska_q41_2021 {
namespace {

using sorvikrules_52_0::MetaContainerRecord;
using sorvikrules_52_0::MetaFeldRecord;

// Turns a null text into an empty one, because building a std::string from a null pointer is
// undefined.
std::string str(const char* s) { return s ? s : ""; }
// Cuts at the last slash: "/SE/Bet/E6300001" gives "/SE/Bet", and a root such as "/SE" gives an
// empty text.
std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
// The search starts at 1 to skip the leading slash. "/SE/Bet" gives "/SE"; for "/SE" nothing is
// found and substr returns the whole path.
std::string rootOf(const std::string& path) { return path.substr(0, path.find('/', 1)); }

// Joins the three arrays into one list by following both end marks, the null array reference and
// the null path. A missing end mark would send the loops past the arrays.
std::vector<const MetaFeldRecord*> allFields() {
    std::vector<const MetaFeldRecord*> fields;
    for (const MetaFeldRecord* const* array = kFeldRecordTable; *array; ++array)
        for (const MetaFeldRecord* f = *array; f->pfadName; ++f) fields.push_back(f);
    return fields;
}

// Walks the container table once and checks that a parent comes before its children, that item
// lists have their fixed shape, and that the counts per section hold. The eight section counts add
// up to 733, the value of kContainerCount.
TEST(ContainerRecords, CountsRootsAndOrder) {
    EXPECT_EQ(kContainerRecords[kContainerCount].pfad, nullptr);
    std::vector<std::string> roots;
    std::map<std::string, int> perRoot;
    std::set<std::string> seen;
    int einz = 0, sum = 0, gesamtSum = 0;
    for (int i = 0; i < kContainerCount; ++i) {
        const MetaContainerRecord& c = kContainerRecords[i];
        // Fatal on purpose, since the next line builds a string from the path. A null here means
        // an end mark in the middle of the table.
        ASSERT_NE(c.pfad, nullptr) << i;
        const std::string path = c.pfad;
        // A path whose last slash is at position 0 has a single element and is therefore a root.
        if (path.rfind('/') == 0) {
            roots.push_back(path);
        } else {
            // Pre-order means that the parent has been inserted already when a child is reached.
            EXPECT_TRUE(seen.count(parentOf(path))) << "parent after child: " << path;
        }
        seen.insert(path);
        ++perRoot[rootOf(path)];
        EXPECT_EQ(c.maxUsb, -1);
        EXPECT_STREQ(c.usbIndexFeldPfad, "");
        EXPECT_EQ(c.annotations, nullptr);
        const std::string last = path.substr(path.rfind('/') + 1);
        if (last == "Einz") {
            ++einz;
            // an item list, then its rows, then its totals
            ASSERT_GT(i, 0);
            EXPECT_EQ(str(kContainerRecords[i - 1].pfad), parentOf(path));
            // Reading one past the current row stays inside the table even for the last container,
            // because the end record follows it; str then gives an empty text and the check fails
            // cleanly.
            EXPECT_EQ(str(kContainerRecords[i + 1].pfad), parentOf(path) + "/Sum");
            EXPECT_EQ(c.maxIndex, 99);
        }
        if (last == "Sum") ++sum;
        if (last == "GesamtSum") ++gesamtSum;
    }
    // The vector keeps table order, so this checks the order of the sections; the map below is
    // sorted by name and checks just the counts.
    EXPECT_EQ(roots, (std::vector<std::string>{"/ZARU", "/AVZARU", "/SZ", "/SE", "/AVSE", "/ER", "/LuF", "/Vorsatz"}));
    EXPECT_EQ(perRoot, (std::map<std::string, int>{{"/ZARU", 251}, {"/AVZARU", 51}, {"/SZ", 25}, {"/SE", 243},
                                                   {"/AVSE", 52}, {"/ER", 89}, {"/LuF", 20}, {"/Vorsatz", 2}}));
    EXPECT_EQ(einz, 202);
    EXPECT_EQ(sum, 202);
    EXPECT_EQ(gesamtSum, 16);
}

// Spot checks by path. The map's at() throws for a missing path, which ends the test as a failure
// instead of reading a null pointer.
TEST(ContainerRecords, MaximumIndicesAndIndexFields) {
    std::map<std::string, const MetaContainerRecord*> byPath;
    for (const MetaContainerRecord* c = kContainerRecords; c->pfad; ++c) byPath[c->pfad] = c;
    // The three per-partner sections may repeat up to 99999 times and name the field that holds
    // the partner's index; "/ZARU" occurs once and names none.
    for (const char* partner : {"/SE", "/AVSE", "/ER"}) {
        EXPECT_EQ(byPath.at(partner)->maxIndex, 99999) << partner;
        EXPECT_STREQ(byPath.at(partner)->indexFeldNamen, "Beteiligter") << partner;
    }
    EXPECT_EQ(byPath.at("/ZARU")->maxIndex, 1);
    EXPECT_STREQ(byPath.at("/ZARU")->indexFeldNamen, "");
    EXPECT_EQ(byPath.at("/ZARU/BEin/Kleinunternehmer/Einz")->maxIndex, 99);
    EXPECT_EQ(byPath.at("/ZARU/BEin/Kleinunternehmer/Sum")->maxIndex, 1);
    EXPECT_EQ(byPath.at("/SE/Sonderberechnung/Sonder_BEin/Dienst_an_Ges/Einz")->maxIndex, 99);
}

TEST(DatenartRecord, Values) {
    const auto& d = kDatenartRecord;
    EXPECT_STREQ(d.runtimeVersion, "52.1.0");
    EXPECT_EQ(d.dezimaltrenner, ',');
    EXPECT_STREQ(d.datenart, "Q41");
    EXPECT_EQ(d.vz, 2021);
    EXPECT_EQ(d.bezugsjahr, 2021);
    EXPECT_TRUE(d.vzBasiert);
    EXPECT_TRUE(d.w58dv);
    EXPECT_FALSE(d.rootGroupLevelAsRoot);
    // Compares the end of the namespace, from the path on, and leaves the part before it open.
    EXPECT_TRUE(std::string(d.dvlNamespace).ends_with("/sorvik/sorvikerklaerung/zaru/q41/v2021"));
    EXPECT_TRUE(std::string(d.anhaengeNamespace).ends_with("/sorvik/anhaenge/complex/v1"));
    EXPECT_EQ(d.annotations, nullptr);
}

// Proves that the three arrays behave as one list: the number of a field equals its position in
// the joined list, across the array borders. The first array fills 0 to 499, the second starts at
// 500, and entry 190 of the third is 1000 + 190 = 1190.
TEST(FieldRecords, ArraysNumberingAndRoots) {
    const auto fields = allFields();
    // Fatal, because the checks below rely on the number of entries.
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(kFieldCount));
    EXPECT_EQ(kFeldRecordTable[3], nullptr);
    EXPECT_EQ(kFeldRecords1[500].pfadName, nullptr);
    EXPECT_EQ(kFeldRecords2[500].pfadName, nullptr);
    EXPECT_EQ(kFeldRecords3[191].pfadName, nullptr);
    EXPECT_EQ(kFeldRecords2[0].feldNummer, 500);
    EXPECT_EQ(kFeldRecords3[190].feldNummer, 1190);

    std::set<std::string> containers;
    for (const MetaContainerRecord* c = kContainerRecords; c->pfad; ++c) containers.insert(c->pfad);
    std::map<std::string, int> perRoot;
    std::set<std::string> names, paths;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const MetaFeldRecord& f = *fields[i];
        EXPECT_EQ(f.feldNummer, static_cast<int32_t>(i));
        EXPECT_EQ(f.maxZeile, 1);
        // Ties the two tables together: a field's path without its last element must be a
        // container, so renaming a container also affects its fields.
        EXPECT_TRUE(containers.count(parentOf(f.pfadName))) << f.pfadName;
        // insert reports false in second when the name is already there, so a duplicate fails at
        // its second occurrence.
        EXPECT_TRUE(names.insert(f.uniqueName).second) << f.uniqueName;
        EXPECT_TRUE(paths.insert(f.pfadName).second) << f.pfadName;
        ++perRoot[rootOf(f.pfadName)];
    }
    // The section counts also give the field numbers at the borders: 279 + 181 + 37 = 497 is the
    // number of the first field of "/SE".
    EXPECT_EQ(perRoot, (std::map<std::string, int>{{"/ZARU", 279}, {"/AVZARU", 181}, {"/SZ", 37}, {"/SE", 256},
                                                   {"/AVSE", 186}, {"/ER", 200}, {"/LuF", 33}, {"/Vorsatz", 19}}));
}

// One hand-picked field with its expected values. Where area is null, key and firstIndex are not
// looked at.
struct TellingRow {
    int number;
    const char* uniqueName;
    const char* path;
    const char* printLine;
    const char* area;  // nullptr: no subject-area entry
    const char* key;
    int32_t firstIndex;
};

// Compares single fields in full at places where a shift would show: the start and end of the
// table, an item row with its total, and the first fields of "/SE" and "/LuF".
TEST(FieldRecords, TellingRows) {
    const TellingRow rows[] = {
        {0, "E6000302", "/ZARU/Abw_Zeitraum/E6000302", "4", "15", "131", -1},
        {1, "E6000303", "/ZARU/Abw_Zeitraum/E6000303", "4", "15", "132", -1},
        {9, "E6000017", "/ZARU/Allg/E6000017", "5", "15", "100", -1},
        {21, "E6000102", "/ZARU/BEin/Kleinunternehmer/Einz/E6000102", "11", nullptr, nullptr, 0},
        {22, "E6000103", "/ZARU/BEin/Kleinunternehmer/Einz/E6000103", "11", nullptr, nullptr, 0},
        {23, "E6000101", "/ZARU/BEin/Kleinunternehmer/Sum/E6000101", "11", "20", "111", -1},
        {497, "Beteiligter_2", "/SE/Beteiligter", "", nullptr, nullptr, 0},
        {498, "E6300001", "/SE/Bet/E6300001", "4", "50", "010", 1},
        {1139, "E6700401", "/LuF/Allg/E6700401", "4", "13", "20", -1},
        {1190, "AdresseRueckuebermittlung", "/Vorsatz/Rueckuebermittlung/AdresseRueckuebermittlung", "", nullptr,
         nullptr, 0},
    };
    const auto fields = allFields();
    for (const TellingRow& r : rows) {
        SCOPED_TRACE(r.uniqueName);
        const MetaFeldRecord& f = *fields.at(r.number);
        EXPECT_STREQ(f.uniqueName, r.uniqueName);
        EXPECT_STREQ(f.pfadName, r.path);
        EXPECT_STREQ(f.vordruckZeilennummer, r.printLine);
        if (!r.area) {
            EXPECT_EQ(f.anzahlSbKz, 0);
            continue;
        }
        // Fatal, so that sbKz[0] is not read when there is no entry.
        ASSERT_EQ(f.anzahlSbKz, 1);
        EXPECT_STREQ(f.sbKz[0].sachbereich, r.area);
        EXPECT_STREQ(f.sbKz[0].kennzahl, r.key);
        EXPECT_EQ(f.sbKz[0].indizes[0], r.firstIndex);
        // The index list has five places; in these rows just the first may differ from -1.
        for (int k = 1; k < 5; ++k) EXPECT_EQ(f.sbKz[0].indizes[k], -1);
    }
}

// Counts how many fields point to each format record. The key is the address, so two records with
// equal content still count separately.
TEST(FieldRecords, FormatUsage) {
    std::map<const void*, int> uses;
    for (const MetaFeldRecord* f : allFields()) ++uses[f->formatRecord];
    EXPECT_EQ(uses.size(), 43u);
    EXPECT_EQ(uses[&kFormatZ1], 393);
    EXPECT_EQ(uses[&kFormatZ2], 508);
    EXPECT_EQ(uses[&kFormatS1], 206);
    EXPECT_EQ(uses[&kFormatD2], 7);
    EXPECT_EQ(uses[&kFormatZ4], 3);
    int numbers = 0, texts = 0;
    for (const MetaFeldRecord* f : allFields()) {
        // The comparison yields 0 or 1, which makes the sum a count.
        numbers += f->formatTyp == 0;
        texts += f->formatTyp == 1;
    }
    EXPECT_EQ(numbers, 924);
    EXPECT_EQ(texts, 232);
}

// The first field met in each "Einz" container must use the text format S1, which depends on the
// fields being in table order.
TEST(FieldRecords, FirstFieldOfEveryItemRowIsItsName) {
    std::set<std::string> rowsSeen;
    for (const MetaFeldRecord* f : allFields()) {
        const std::string container = parentOf(f->pfadName);
        // The order of the two conditions matters: other containers are skipped before the insert,
        // so rowsSeen holds item rows alone. For a row already seen, insert gives false and the
        // field is skipped.
        if (!container.ends_with("/Einz") || !rowsSeen.insert(container).second) continue;
        EXPECT_EQ(f->formatRecord, &kFormatS1) << f->uniqueName;
    }
    EXPECT_EQ(rowsSeen.size(), 202u);
}

// Checks flags that follow from a field's place in the form and totals the rest. The totals hang
// together: 504 fields with an entry and 80 without one outside item rows leave 607 of the 1191
// fields for the item rows.
TEST(FieldRecords, MarkersFlagsAndSubjectAreas) {
    // The key fields of the three per-partner sections, the ones that tell which partner an
    // instance belongs to. They alone may be mandatory and index fields.
    const std::set<std::string> partnerKeys = {"Beteiligter_0", "Beteiligter_1", "Beteiligter_2"};
    std::map<std::string, int> inserted;
    int perPartner = 0, emptyLines = 0, withEntry = 0, rowFieldsWithEntry = 0, nonRowWithout = 0, annotated = 0;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const MetaFeldRecord* f : allFields()) {
        const std::string name = f->uniqueName, path = f->pfadName;
        const bool key = partnerKeys.count(name) > 0;
        SCOPED_TRACE(name);
        ++inserted[str(f->eingefuegtKennzeichen)];
        EXPECT_EQ(f->formatKennzeichen, nullptr);
        EXPECT_EQ(f->sonderdruck, nullptr);
        EXPECT_EQ(f->indexFieldRequired4SbKzQuery, nullptr);
        EXPECT_EQ(f->explicitlyMandatory, key);
        EXPECT_EQ(f->indexField, key);
        EXPECT_EQ(f->transient, name == "Bundesfinanzamtsnummer");
        const std::string root = rootOf(path);
        // The key fields are excluded although they lie in these sections: 256 + 186 + 200 = 642
        // fields, less the 3 keys, gives the 639 expected below.
        if ((root == "/SE" || root == "/AVSE" || root == "/ER") && !key) {
            ++perPartner;
            EXPECT_EQ(f->hierarchyLevel4UsbMapping, 0);
            // Fatal, because the next line reads the first element of the array.
            ASSERT_EQ(f->anzahlSbKzRepetition1, 1);
            EXPECT_EQ(f->sbKzRepetition1[0], 0);
        } else {
            EXPECT_EQ(f->hierarchyLevel4UsbMapping, -1);
            EXPECT_EQ(f->sbKzRepetition1, nullptr);
        }
        emptyLines += str(f->vordruckZeilennummer).empty();
        const bool row = parentOf(path).ends_with("/Einz");
        if (f->anzahlSbKz > 0) {
            ++withEntry;
            rowFieldsWithEntry += row;
            // A pair of subject area and key number must belong to one field in the whole form; a
            // second insert of the same pair fails.
            EXPECT_TRUE(pairs.emplace(f->sbKz[0].sachbereich, f->sbKz[0].kennzahl).second) << "pair twice";
        } else if (!row) {
            ++nonRowWithout;
        }
        annotated += f->annotations != nullptr;
    }
    EXPECT_EQ(inserted["E"], 19);
    EXPECT_EQ(inserted["J"], 3);
    EXPECT_EQ(perPartner, 639);
    EXPECT_EQ(emptyLines, 29);
    EXPECT_EQ(withEntry, 504);
    // Item rows carry no subject-area entry at all; in the rows checked above, it is the total of
    // the list that has one.
    EXPECT_EQ(rowFieldsWithEntry, 0);
    EXPECT_EQ(nonRowWithout, 80);
    EXPECT_EQ(annotated, 4);
}

}  // namespace
}  // namespace oska_q41_2021
