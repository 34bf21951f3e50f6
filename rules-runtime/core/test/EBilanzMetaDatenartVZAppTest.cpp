/*
 * Tests a metadata wrapper that shows names in payload form on top of a source that knows only
 * encoded ones. A question by name is encoded, put to the source, and the entity found is returned
 * inside a wrapper that decodes its names. Container and field lists are wrapped as a tree, with
 * one wrapper per source object however many paths lead to it. The fakes record what they are
 * asked and hold values as boost::any, so the exact stored type matters on both sides.
 */
#include "rules-runtime/core/model/EBilanzMetaDatenartVZApp.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

// Minimal metadata entities: a key/value map, nothing else.
template <typename Basis>
class FakeEntity : public Basis {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    // Returns a reference in every case; an unknown key refers to the empty member leer, so it
    // never dangles and never throws.
    const boost::any& getWert(const std::string& key) const override
    {
        auto it = werte.find(key);
        return it == werte.end() ? leer : it->second;
    }
    void setze(const std::string& key, boost::any wert) { werte[key] = std::move(wert); }

    std::string name;

private:
    std::set<std::string> schluessel;
    std::map<std::string, boost::any> werte;
    boost::any leer;
};

class FakeFeld : public FakeEntity<IMetaFeld> {
public:
    explicit FakeFeld(const std::string& n)
    {
        // Name and path are stored as std::string because any_cast matches the exact type; a char
        // pointer stored here would make the casts to std::string fail.
        name = n;
        setze("Name", n);
        setze("UniqueName", n);
        setze("PfadName", "/G/" + n);
    }
    const std::string& getSbKzText(const std::vector<int32_t>&, const std::string&) const override { return name; }
    boost::any getWertParams(const std::string&, const MetaParameterListe&) const override { return {}; }
    const SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>&, const std::string&) const override
    {
        return eintrag;
    }
    std::string convert(const std::string& wert, const DarstellungsParameter*, bool,
                        const IDefdatenSteuernummer*) const override
    {
        // The prefix makes it visible that a wrapper passed the call on to this object.
        return "konvertiert:" + wert;
    }
    SbKzEintrag eintrag;
};

class FakeContainer : public FakeEntity<IMetaContainer> {
public:
    boost::any getWertParams(const std::string&, const MetaParameterListe&) const override { return {}; }
};

class FakeDatenart : public FakeEntity<IMetaDatenartVZApp> {
public:
    boost::any getWertParams(const std::string& key, const MetaParameterListe& p) const override
    {
        // Records the name as it arrives, before any answer, so a test can see whether it was
        // encoded. With an empty list at(0) would throw std::out_of_range, which is not a
        // runtime_error; the parameter count must therefore be checked before the source is asked.
        gefragt.push_back(boost::any_cast<std::string>(p.at(0)));
        if (key == "MetaFeld") {
            auto it = felder.find(gefragt.back());
            // A miss answers an any that holds a null pointer of the field type, not an empty any,
            // so the caller's any_cast still succeeds.
            return it == felder.end() ? static_cast<const IMetaFeld*>(nullptr) : it->second;
        }
        if (key == "MetaContainer") {
            auto it = container.find(gefragt.back());
            return it == container.end() ? static_cast<const IMetaContainer*>(nullptr) : it->second;
        }
        return std::string("ungewickelt");
    }
    std::map<std::string, const IMetaFeld*> felder;
    std::map<std::string, const IMetaContainer*> container;
    // Mutable because the recording happens inside a const method.
    mutable std::vector<std::string> gefragt;
};

// Root with containers A and B; B holds A again (reachable along two paths) and the
// field x__coy__ptz, which is also B's index field.
class EBilanzMeta : public ::testing::Test {
protected:
    void SetUp() override
    {
        a.setze("Name", std::string("a__pt1"));
        a.setze("PfadName", std::string("/a__pt1"));
        b.setze("ContainerListe", std::vector<const IMetaContainer*>{&a});
        b.setze("FelderListe", std::vector<const IMetaFeld*>{&feld});
        // Stored as a pointer to the vector, unlike FelderListe, which is stored by value. Readers
        // have to cast to the matching type in each case.
        b.setze("IndexFields", static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder));
        datenart.setze("ContainerListe", std::vector<const IMetaContainer*>{&a, &b});
        datenart.setze("VZ", std::string("2021"));
        // Registered under encoded names only, so a question for "x:y.z" or "/a.1" finds something
        // only after encoding.
        datenart.felder["x__coy__ptz"] = &feld;
        datenart.container["/a__pt1"] = &a;
    }

    FakeFeld feld{"x__coy__ptz"};
    std::vector<const IMetaFeld*> indexFelder{&feld};
    FakeContainer a;
    FakeContainer b;
    FakeDatenart datenart;
};

TEST_F(EBilanzMeta, FeldAbfrageKodiertNamenUndLiefertStetsDenselbenWrapper)
{
    EBilanzMetaDatenartVZApp meta(datenart);
    const auto* erster = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("x:y.z")}));
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(datenart.gefragt.back(), "x__coy__ptz");
    EXPECT_NE(erster, &feld);
    EXPECT_EQ(erster->getName(), "x:y.z");
    EXPECT_EQ(boost::any_cast<std::string>(erster->getWert("PfadName")), "/G/x:y.z");
    EXPECT_EQ(erster->convert("1", nullptr, true, nullptr), "konvertiert:1");

    // The same question yields the same wrapper, so callers may compare metadata objects by
    // address.
    const auto* zweiter = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("x:y.z")}));
    EXPECT_EQ(erster, zweiter);

    const auto* unbekannt = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("q")}));
    // A field unknown to the source comes back as null and is not hidden behind a wrapper.
    EXPECT_EQ(unbekannt, nullptr);

    const auto* container =
        boost::any_cast<const IMetaContainer*>(meta.getWertParams("MetaContainer", {std::string("/a.1")}));
    ASSERT_NE(container, nullptr);
    // The fake's own name member was left unset, so "a.1" must have been decoded from its "Name"
    // value "a__pt1". The slash in the question is not encoded.
    EXPECT_EQ(container->getName(), "a.1");
    // Other keys pass through unchanged.
    EXPECT_EQ(boost::any_cast<std::string>(meta.getWertParams("Annotation", {std::string("k")})), "ungewickelt");
}

TEST_F(EBilanzMeta, FalscheParameterzahlWirft)
{
    EBilanzMetaDatenartVZApp meta(datenart);
    // Covers one parameter too few and one too many.
    for (const auto& parameter : {MetaParameterListe{}, MetaParameterListe{std::string("a"), std::string("b")}}) {
        try {
            meta.getWertParams("MetaFeld", parameter);
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Anzahl der Parameter muss 1 sein");
        }
    }
}

TEST_F(EBilanzMeta, ContainerbaumWirdEinmalGewickelt)
{
    EBilanzMetaDatenartVZApp meta(datenart);
    // Casting to a const reference avoids a copy; the list lives inside the any held by the
    // wrapper and is valid only as long as that is.
    const auto& liste = boost::any_cast<const std::vector<const IMetaContainer*>&>(meta.getWert("ContainerListe"));
    ASSERT_EQ(liste.size(), 2u);
    // getContainer leads from a source object to its wrapper, which must be the very object in the
    // list.
    EXPECT_EQ(liste[0], meta.getContainer(&a));
    EXPECT_EQ(liste[1], meta.getContainer(&b));

    const auto& kinder = boost::any_cast<const std::vector<const IMetaContainer*>&>(liste[1]->getWert("ContainerListe"));
    ASSERT_EQ(kinder.size(), 1u);
    EXPECT_EQ(kinder[0], liste[0]);  // A reached along two paths, wrapped once

    const auto& felder = boost::any_cast<const std::vector<const IMetaFeld*>&>(liste[1]->getWert("FelderListe"));
    const auto* index = boost::any_cast<const std::vector<const IMetaFeld*>*>(liste[1]->getWert("IndexFields"));
    ASSERT_EQ(felder.size(), 1u);
    ASSERT_EQ(index->size(), 1u);
    // The field appears in the field list and among the index fields, and both have to lead to one
    // wrapper.
    EXPECT_EQ(felder[0], (*index)[0]);
    EXPECT_EQ(felder[0], meta.getFeld(&feld));

    // A container without index fields answers an empty any.
    EXPECT_TRUE(liste[0]->getWert("IndexFields").empty());
    EXPECT_EQ(boost::any_cast<std::string>(meta.getWert("VZ")), "2021");
}

TEST_F(EBilanzMeta, UnlesbareContainerlisteLaesstWrapperBenutzbar)
{
    // A string where a vector is expected cannot be cast. The wrapper can still be constructed and
    // answers this key with an empty any; other questions keep working.
    datenart.setze("ContainerListe", std::string("kein Vektor"));
    EBilanzMetaDatenartVZApp meta(datenart);
    EXPECT_TRUE(meta.getWert("ContainerListe").empty());
    EXPECT_EQ(meta.getName(), datenart.getName());
}

} // namespace
} // namespace sorvikrules_52_0
