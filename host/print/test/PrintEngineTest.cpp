// The stand-in print engine's own semantics: intrusive references, entry maps,
// components, variable scopes and the factory.

#include <gtest/gtest.h>

#include "host/print/iface/EntryMap.h"
#include "host/print/iface/FormatState.h"
#include "host/print/iface/IteratorAttendant.h"
#include "host/print/iface/ObjectFactory.h"
#include "host/print/iface/VariableNames.h"

namespace oska::print2 {
namespace {

// Counts its destructions so a test can see when the last reference went.
struct Probe : BaseObject {
    // Static, so the count outlives the probes and is shared by the tests; each test that reads it
    // first sets it to 0.
    static int destroyed;
    ~Probe() override { ++destroyed; }
};
int Probe::destroyed = 0;

// Two pointers share one probe: the count is 2, resetting one leaves 1 and destroys nothing, and
// the end of the inner block drops the last reference. Exactly 1 destruction shows that the object
// is neither leaked nor deleted twice.
TEST(IntrusivePtr, DeletesOnceWithTheLastReference)
{
    Probe::destroyed = 0;
    {
        BaseIntrusivePtr<Probe> a(new Probe());
        BaseIntrusivePtr<Probe> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
        a.reset();
        EXPECT_EQ(Probe::destroyed, 0);
        EXPECT_EQ(b->referenceCount(), 1u);
    }
    EXPECT_EQ(Probe::destroyed, 1);
}

// With only one reference, an assignment that released the old object before taking the new one
// would drop the count from 1 to 0 and delete what it is about to keep.
TEST(IntrusivePtr, SelfAssignmentKeepsTheObjectAlive)
{
    Probe::destroyed = 0;
    BaseIntrusivePtr<Probe> a(new Probe());
    BaseIntrusivePtr<Probe>& alias = a;
    a = alias;
    // The same hazard by way of the raw pointer: the object already held is taken over again, and
    // the count must still end at 1.
    a = a.get();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(Probe::destroyed, 0);
}

// A map entry that reports its destruction through a counter owned by the test. The counter must
// outlive every entry that points to it.
struct NamedEntry : AbstractMapEntry {
    NamedEntry(std::string n, int* d) : name(std::move(n)), destroyed(d) {}
    ~NamedEntry() override { ++*destroyed; }
    const std::string& getName() const override { return name; }
    std::string name;
    int* destroyed;
};

TEST(EntryMap, ReplacesReleasesAndFindsByExactName)
{
    // Declared before the map and the pointers, hence destroyed after them: the entries they
    // release at the end of the test still write to it.
    int destroyed = 0;
    EntryMap map;
    map.addEntry(new NamedEntry("Wert", &destroyed));
    // The second entry of the same name takes the first one's place. The map held the only
    // reference to the first, so one destruction follows and the size stays 1.
    map.addEntry(BaseIntrusivePtr<AbstractMapEntry>(new NamedEntry("Wert", &destroyed)));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(map.getSize(), 1u);
    EXPECT_TRUE(map.hasEntry("Wert"));
    EXPECT_FALSE(map.hasEntry("wert"));

    BaseIntrusivePtr<AbstractMapEntry> untouched(new NamedEntry("alt", &destroyed));
    // A failed lookup must leave the caller's pointer as it was, so a preset value can serve as a
    // default.
    EXPECT_FALSE(map.getEntry("fehlt", untouched));
    EXPECT_EQ(untouched->getName(), "alt");
    EXPECT_TRUE(map.getEntry("Wert", untouched));
    EXPECT_EQ(untouched->getName(), "Wert");
}

// Both requests must yield the same map, otherwise variables set through one pointer would be
// missing from the other.
TEST(XMLConfigComponent, CreatesItsVariablesOnceAndReleasesReplacedOnes)
{
    XMLConfigComponent component;
    BaseIntrusivePtr<SimplyTypedMap> first, second;
    component.getVariables(first);
    component.getVariables(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->getSize(), 0u);

    BaseIntrusivePtr<SimplyTypedMap> other(new SimplyTypedMap());
    // Before this call the old map has three references: the component's, first and second.
    // Replacing it must give up the component's own, which leaves 2.
    component.setVariables(other);
    EXPECT_EQ(first->referenceCount(), 2u);  // only the two test pointers are left
    component.getVariables(second);
    EXPECT_EQ(second.get(), other.get());
}

// A name missing in the local scope is looked up in the globals, while a write creates a local
// value that hides the global one. The global scope therefore still reads "2021" after the local
// write of "2022".
TEST(FormatState, LocalReadsFallThroughToGlobalsWritesStayLocal)
{
    FormatState state;
    state.globals()->setStringVariable("export.meta.veranlagungszeitraum", "2021");
    state.openLocalScope();
    BaseIntrusivePtr<FormatStateVariables> local, global;
    ASSERT_TRUE(state.getScopeVariables(local, FormatState::SCOPE_LOCAL));
    ASSERT_TRUE(state.getScopeVariables(global, FormatState::SCOPE_GLOBAL));

    std::string text;
    EXPECT_TRUE(local->getStringVariable("export.meta.veranlagungszeitraum", text));
    EXPECT_EQ(text, "2021");
    local->setStringVariable("export.meta.veranlagungszeitraum", "2022");
    EXPECT_TRUE(global->getStringVariable("export.meta.veranlagungszeitraum", text));
    EXPECT_EQ(text, "2021");

    // A value stored as unsigned can be read as int: 3 comes back as 3.
    local->setUnsignedVariable("feld.index.0", 3);
    int32_t index = 0;
    EXPECT_TRUE(local->getIntVariable("feld.index.0", index));
    EXPECT_EQ(index, 3);
    // The name is found, but it holds the text "2022"; an int read does not convert text and
    // reports failure.
    EXPECT_FALSE(local->getIntVariable("export.meta.veranlagungszeitraum", index));
}

// Local scopes stack: opening one hides the one before, and closing it brings the same object back
// with its variables.
TEST(FormatState, LocalScopeLivesForOneBlockOrRange)
{
    FormatState state;
    BaseIntrusivePtr<FormatStateVariables> store;
    EXPECT_FALSE(state.getScopeVariables(store, FormatState::SCOPE_LOCAL));

    state.openLocalScope();
    BaseIntrusivePtr<FormatStateVariables> block;
    state.getScopeVariables(block, FormatState::SCOPE_LOCAL);
    block->setIntVariable("setzeAbstandVorErstemFeld", 1);

    // The inner scope starts empty and does not see the variables of the scope it covers, unlike
    // the globals, which local reads do reach.
    state.openLocalScope();
    BaseIntrusivePtr<FormatStateVariables> range;
    state.getVariablesOfScope(FormatState::SCOPE_LOCAL, range);
    EXPECT_NE(range.get(), block.get());
    EXPECT_FALSE(range->hasVariable("setzeAbstandVorErstemFeld"));

    state.closeLocalScope();
    state.getScopeVariables(store, FormatState::SCOPE_LOCAL);
    // Comparing pointers proves that the outer scope itself is back, not a fresh one with equal
    // contents.
    EXPECT_EQ(store.get(), block.get());
    state.closeLocalScope();
    EXPECT_FALSE(state.getScopeVariables(store, FormatState::SCOPE_LOCAL));

    // Built with false, the state has no global scope, and asking for it fails instead of creating
    // one.
    FormatState ohneGlobale(false);
    EXPECT_FALSE(ohneGlobale.getScopeVariables(store, FormatState::SCOPE_GLOBAL));
}

// Names are matched exactly, including case; an unregistered name gives an empty pointer, not an
// exception.
TEST(ObjectFactory, CreatesByRegisteredNameOnly)
{
    ObjectFactory factory;
    ObjectFactory::registerClass<IteratorAttendant>(factory, "Begleiter");
    EXPECT_TRUE(factory.create("Begleiter").dynamicCast<IteratorAttendant>());
    EXPECT_FALSE(factory.create("begleiter"));
    EXPECT_EQ(factory.getClassNames(), std::vector<std::string>{"Begleiter"});
}

// The events take intrusive pointers and also accept null for several arguments. A count back at 1
// after the calls shows that the base class keeps no reference to what it was handed.
TEST(IteratorAttendant, DefaultEventsDoNothingAndReleaseTheirArguments)
{
    IteratorAttendant attendant;
    FormatState state;
    BaseIntrusivePtr<DataField> field(new DataField(DataFieldInfo{}));
    BaseIntrusivePtr<FormatContext> context(new FormatContext());
    attendant.beginDokument(&state);
    attendant.beginDataField(&state, nullptr, field);
    attendant.endDataField(&state, nullptr, field);
    attendant.processContext(nullptr, context);
    attendant.beginHook24(&state, nullptr, nullptr, HookTexts{"a", "b"});
    EXPECT_EQ(field->referenceCount(), 1u);
    EXPECT_EQ(context->referenceCount(), 1u);
}

// A trailing separator yields a last empty part, but an empty text yields no parts at all, not a
// single empty one.
TEST(PrintUtil, SplitsAtEverySeparator)
{
    EXPECT_EQ(PrintUtil_splitStringX("E1,E2", ","), (std::vector<std::string>{"E1", "E2"}));
    EXPECT_EQ(PrintUtil_splitStringX("E1,", ","), (std::vector<std::string>{"E1", ""}));
    EXPECT_TRUE(PrintUtil_splitStringX("", ",").empty());
}

} // namespace
} // namespace oska::print2
