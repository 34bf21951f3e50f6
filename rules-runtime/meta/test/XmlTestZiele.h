/*
 * In-memory implementations of the reader's and writer's interfaces, plus a small fixed set of
 * metadata tables. Values go into a vector through setze or addWert; lookups search that vector
 * and iterators walk it by reference, so the container has to outlive its iterators. TestKuvo
 * keeps its references in a TestDaten and so shares this behaviour. baueTestDatenart joins the
 * tables with a record supplied by the test.
 */
#pragma once

// Targets and metadata for the tests of the tax-XML reader and writer.

#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IDatenIterator.h"
#include "rules-runtime/core/interfaces/IKuvoDaten.h"
#include "rules-runtime/core/interfaces/IKuvoDatenIterator.h"
#include "rules-runtime/core/interfaces/ISteuerungsInformation.h"
#include "rules-runtime/meta/MetaDatenartVZApp.h"
#include "rules-runtime/meta/MetaRecords.h"
#include "rules-runtime/meta/xml/QXMLIdentifierImpl.h"

#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0::test {

// The plug-in initialises the parser platform before the first read; so do the tests.
class MitXerces : public ::testing::Test {
protected:
    // Runs once per suite, not per test. Xerces objects have to be destroyed before the matching
    // Terminate, so they should not be kept in static members that outlive the suite.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }
};

class TestSteuerung : public ISteuerungsInformation {
public:
    std::string text1, text2, dritterWert;
    std::string getText1() const override { return text1; }
    std::string getText2() const override { return text2; }
    void setText1(const std::string& t) override { text1 = t; }
    void setText2(const std::string& t) override { text2 = t; }
    std::string getDritterWert() const override { return dritterWert; }
    void setDritterWert(const std::string& w) override { dritterWert = w; }
};

using Eintrag = std::pair<QXMLIdentifierImpl, std::string>;

// The base is a template parameter because the value and the reference iterator are separate
// interfaces with the same four methods.
template <typename Iterator>
class ListenIterator : public Iterator {
public:
    // Keeps a reference, not a copy. The iterator starts on the first entry, so a loop reads
    // before it calls next().
    explicit ListenIterator(const std::vector<Eintrag>& eintraege) : m_eintraege(eintraege) {}
    bool hasNext() const override { return m_pos < m_eintraege.size(); }
    void next() override { ++m_pos; }
    // Call only while hasNext() is true, as the position is not checked here. The pointer leads
    // into the vector and becomes invalid when an added entry makes it reallocate.
    const IIdentifier* getIdentifier() const override { return &m_eintraege[m_pos].first; }
    std::string getWert() const override { return m_eintraege[m_pos].second; }

private:
    const std::vector<Eintrag>& m_eintraege;
    std::size_t m_pos = 0;
};

// Values in the order of arrival, looked up by name and indices.
class TestDaten : public IDaten {
public:
    std::vector<Eintrag> eintraege;

    // Appends without looking for an equal identifier, so duplicates stay visible to an iterator.
    void setze(const std::string& name, std::vector<int32_t> indizes, const std::string& wert) {
        eintraege.emplace_back(QXMLIdentifierImpl(name, std::move(indizes)), wert);
    }
    // The first match wins: after "a" and then "b" for the same identifier this returns "a". A
    // null or unknown identifier gives an empty text.
    std::string getWert(const IIdentifier* id) const override {
        for (const auto& [k, w] : eintraege) {
            if (id != nullptr && k == *id) {
                return w;
            }
        }
        return {};
    }
    std::string getAnzeigetext(const IIdentifier* id) const override { return id ? id->getName() : ""; }
    // Allocated with new and handed over as a raw pointer; the caller has to delete it.
    IDatenIterator* createIterator() const override { return new ListenIterator<IDatenIterator>(eintraege); }
    void addWert(const IIdentifier& id, const std::string& wert) override {
        eintraege.emplace_back(QXMLIdentifierImpl(id), wert);
    }
};

class TestKuvo : public IKuvoDaten {
public:
    TestDaten referenzen;
    std::string kuvoId, verifikationsId;
    std::string getWert(const IIdentifier* id) const override { return referenzen.getWert(id); }
    // Adds an entry instead of replacing one, so a second reference for the same identifier does
    // not change what getWert returns.
    void setWert(const IIdentifier& id, const std::string& r) override { referenzen.addWert(id, r); }
    std::string getKuvoId() const override { return kuvoId; }
    void setKuvoId(const std::string& k) override { kuvoId = k; }
    std::string getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(const std::string& v) override { verifikationsId = v; }
    IKuvoDatenIterator* createIterator() const override {
        return new ListenIterator<IKuvoDatenIterator>(referenzen.eintraege);
    }
};

// A small data type "T01": /A with the fields F, G and T (transient) and the
// groups C and B (C listed first), /Anhaenge with the inner level of newer
// attachment versions.
inline const StringFormatRecord TEST_STRING_FORMAT{-1, -1, -1, -1, "", "", false, false};

// Only the number, the two names and the transient flag vary between test fields; the rest is
// fixed here. The initialisers are positional, so a change to the order of MetaFeldRecord's
// members has to be followed here.
inline MetaFeldRecord testFeld(int32_t nr, const char* unique, const char* pfad, bool transient = false) {
    return MetaFeldRecord{nr, unique, pfad, 99, 1, &TEST_STRING_FORMAT, "", "", "", "", transient, false, nullptr,
                          false, -1, 0, nullptr, 0, nullptr, nullptr, nullptr};
}

// The numbers equal the positions in the array. The empty record at the end closes the list, so
// new fields go before it.
inline const MetaFeldRecord TEST_FELDER[] = {
    testFeld(0, "F1", "/A/F"),   testFeld(1, "F2", "/A/G"),   testFeld(2, "F3", "/A/T", true),
    testFeld(3, "F4", "/A/C/H"), testFeld(4, "F5", "/A/B/F"), testFeld(5, "F6", "/Anhaenge/Anhaenge/X/Y"),
    testFeld(6, "F7", "/Anhaenge/X/Y"), MetaFeldRecord{},
};
inline const MetaFeldRecord* const TEST_FELD_LISTEN[] = {TEST_FELDER, nullptr};
// Holds a row for each group on the path of a test field: "/Anhaenge/Anhaenge/X/Y" needs three.
// The row with the null path stays last.
inline const MetaContainerRecord TEST_CONTAINER[] = {
    {"/A", 99, nullptr, -1, "", nullptr},
    {"/A/C", 99, nullptr, -1, "", nullptr},
    {"/A/B", 99, nullptr, -1, "", nullptr},
    {"/Anhaenge", 1, nullptr, -1, "", nullptr},
    {"/Anhaenge/Anhaenge", 1, nullptr, -1, "", nullptr},
    {"/Anhaenge/Anhaenge/X", 99, nullptr, -1, "", nullptr},
    {"/Anhaenge/X", 99, nullptr, -1, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};
inline const AnnotationEntry TEST_KUVO_ANNOTATION[] = {{"KUVO_DV", "true"}, {nullptr, nullptr}};

// Returned by value, so a test can change single members before it builds the data type from the
// record.
inline MetaDatenartRecord testDatenartRecord() {
    return MetaDatenartRecord{"52.1.0", ',', "T01", 2021, 2021, "2021", "oska", "1.0", "", true, false, "T01",
                              "2.0", "http://example.org/t01", "2", "http://example.org/anhaenge", true, nullptr};
}

inline std::unique_ptr<MetaDatenartVZApp> baueTestDatenart(const MetaDatenartRecord& r) {
    return std::make_unique<MetaDatenartVZApp>(r, TEST_FELD_LISTEN, TEST_CONTAINER, nullptr);
}

} // namespace sorvikrules_52_0::test
