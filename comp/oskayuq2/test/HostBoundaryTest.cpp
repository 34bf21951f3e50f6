// No exception crosses a service operation that the host calls: the guarded services answer
// the operation's failure status and log what was thrown.

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "comp/oskayuq2/services/GuardedServices.h"
#include "host/standin/JsonSteuernummerDefinitionen.h"
#include "host/standin/RecordingResultSink.h"
#include "host/standin/StandInEnvironment.h"
#include "host/standin/StandInRequest.h"

namespace {

namespace iface = oska::plugin2::iface;
using namespace oska::yuq2;

// Throws what it is told to on every operation.
class ThrowingService : public iface::ISorvikDataProcessingService, public iface::ISelectListService,
                        public iface::IProcessingInfoService, public iface::ISchemaResolverService {
public:
    // The kind picks the exception for the whole life of the object: 0 and 1 give standard
    // exceptions, any other value throws an int.
    explicit ThrowingService(int kind) : kind_(kind) {}
    int32_t readNutzdaten(iface::IProcessingRequest&) override { return raise(); }
    int32_t readNutzdaten2(iface::IProcessingRequest&) override { return raise(); }
    int32_t writeNutzdaten(iface::IProcessingRequest&) override { return raise(); }
    int32_t process(iface::IProcessingRequest&, iface::ISteuernummerDefinitionen&, iface::IResultSink&) override
    {
        return raise();
    }
    int32_t print(iface::IProcessingRequest&, iface::IHostKonverter*, iface::IPdfGenerator*) override { return raise(); }
    int32_t getSelectList(const std::string&, std::string*) override { return raise(); }
    bool getProperty(const std::string&, std::string&) const override { return raise(); }
    void setProperty(const std::string&, const std::string&) override { raise(); }
    bool getSchemaName(std::string&) const override { return raise(); }
    bool getSchemaName2(std::string&) const override { return raise(); }
    bool resolve(std::string, const unsigned char*&, uint32_t&, uint32_t&) const override { return raise(); }
    // The to_string around raise only makes the return types fit; it is never reached. The same
    // holds for the conversion of the int to bool in the operations above.
    std::string getDescription() const override { return std::to_string(raise()); }
    std::string getEmptyText() const override { return std::to_string(raise()); }
    // The two context getters answer null and do not throw, unlike the other operations of this
    // class.
    iface::IHostContext* getHostContext2() const override { return nullptr; }
    iface::IHostContext* getHostContext() const override { return nullptr; }

private:
    // Declared with a result although it never returns, so that the operations can write it as
    // their return expression. It is const because some of its callers are.
    int32_t raise() const
    {
        switch (kind_) {
        case 0: throw std::invalid_argument("The field identifier '/X' is not modelled in the meta data.");
        case 1: throw std::bad_alloc();
        // An int is not derived from std::exception, so a guard that catches only standard
        // exceptions would let it through to the host.
        default: throw 42;
        }
    }
    int kind_;
};

TEST(HostBoundary, EveryOperationAnswersItsFailureInsteadOfThrowing)
{
    oska::host::StandInEnvironment env;
    env.install();
    auto defs = oska::host::JsonSteuernummerDefinitionen::fromFile(std::string(OSKA_SOURCE_DIR) +
                                                                   "/host/data/steuernummer-definitionen.json");
    // Indexed by the kind of the loop below. The first text is just the beginning of the thrown
    // message. What std::bad_alloc says is up to the standard library; this wording is the one of
    // libstdc++ and libc++.
    const char* const thrown[] = {"The field identifier '/X' is not modelled", "std::bad_alloc",
                                  "keine Standardausnahme"};
    for (int kind : {0, 1, 2}) {
        // The log belongs to env, which lives across the loop. Without clearing it, the count of
        // ten below would grow with each kind.
        env.logger.lines.clear();
        oska::host::StandInRequest request;
        oska::host::RecordingResultSink sink;
        GuardedDataProcessingService data(std::make_unique<ThrowingService>(kind));
        // The two reading operations have a failure status of their own, 610001001; the remaining
        // ones with a status answer 610001032. A caller can thus tell failed reading from failed
        // processing.
        EXPECT_EQ(data.readNutzdaten(request), 610001001);
        EXPECT_EQ(data.readNutzdaten2(request), 610001001);
        EXPECT_EQ(data.writeNutzdaten(request), 610001032);
        EXPECT_EQ(data.process(request, defs, sink), 610001032);
        EXPECT_EQ(data.print(request, nullptr, nullptr), 610001032);
        EXPECT_EQ(GuardedSelectListService(std::make_unique<ThrowingService>(kind)).getSelectList("x", nullptr),
                  610001032);
        GuardedProcessingInfoService info(std::make_unique<ThrowingService>(kind));
        std::string value = "unchanged";
        EXPECT_FALSE(info.getProperty("k", value));
        // There is no result to check here. That the exception was caught shows in the test going
        // on, and in the log line that is counted below.
        info.setProperty("k", "v");
        GuardedSchemaResolverService resolver(std::make_unique<ThrowingService>(kind));
        const unsigned char* stream = nullptr;
        uint32_t inflated = 0, compressed = 0;
        EXPECT_FALSE(resolver.resolve("a.xsd", stream, inflated, compressed));
        EXPECT_EQ(resolver.getDescription(), "");
        // Ten guarded calls were made for this kind: five on data, one for the select list, two on
        // info and two on resolver. Whoever adds a call above has to raise this number.
        EXPECT_EQ(env.logger.matching("Unerwartete Ausnahme in ").size(), 10u) << kind;
        // The log line names the operation and then what was thrown, so exactly one of the ten
        // lines may match.
        EXPECT_EQ(env.logger.matching(std::string("Unerwartete Ausnahme in writeNutzdaten: ") + thrown[kind]).size(),
                  1u);
    }
}

} // namespace
