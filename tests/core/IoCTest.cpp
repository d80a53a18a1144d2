/*
 * Tests the container and the GlobalBuffer against small service types declared here. The fixture
 * binds the services that write to a shared Logbook, so the order of its lines shows when each one
 * is built and disposed. Anchor, Ship, Hen and Egg stay unbound in the fixture, because some tests
 * need a type without a binding. The last test uses no container.
 */
#include "game/core/ioc/IoC.h"

#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/log/ILog.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

struct Logbook : virtual Object {
    List<std::string> lines;
};

/// Keeps the error lines.
struct ErrorLines : ILog {
    void write(LogLevels level, Text tag, Text, Text message) override {
        if (level == LogLevels::Error) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        }
    }
    bool withoutStackTrace() const override { return true; }
    void setWithoutStackTrace(bool) override {}
    bool mute() const override { return false; }
    void setMute(bool) override {}
    std::string getTempLog() const override { return {}; }
    void shutdown() override {}
    List<std::string> lines;
};

struct Anchor : virtual Object {};

struct IHull : virtual Object {};

struct Hull : IHull, IDisposable {
    // The parameter hides the member of the same name. The body can still use it because the
    // member is copied from it, not moved.
    explicit Hull(Ptr<Logbook> logbook) : logbook(logbook) { logbook->lines.push_back("hull"); }
    void Dispose() override { logbook->lines.push_back("hull disposed"); }
    Ptr<Logbook> logbook;
};

struct Mast : virtual Object {
    explicit Mast(const Ptr<Logbook>& logbook) { logbook->lines.push_back("mast"); }
};

struct Ship : virtual Object {
    // The container supplies the first two parameters, and the text given to instantiate fills the
    // name.
    Ship(Ptr<IHull> hull, Ptr<Mast>, std::string name) : hull(hull), name(name) {}
    Ptr<IHull> hull;
    std::string name;
};

// Hen names Ptr<Egg> before Egg is defined, so the circle needs this declaration.
struct Egg;
struct Hen : virtual Object {
    explicit Hen(Ptr<Egg>) {}
};
struct Egg : virtual Object {
    explicit Egg(Ptr<Hen>) {}
};

class Container : public testing::Test {
protected:
    Container() {
        ioc->registerClass<Logbook>();
        ioc->registerClass<IHull, Hull>();
        ioc->registerClass<Mast>();
    }

    Ptr<IIoC> ioc = make<IoC>();
};

TEST_F(Container, BuildsInParameterOrderSharesAndRebuildsAfterRemoval) {
    const Ptr<Ship> ship = ioc->instantiate<Ship>("Petrel");
    EXPECT_EQ(ship->name, "Petrel");
    EXPECT_EQ(ship->hull, ioc->getClass<IHull>());

    ioc->remove<IHull>();
    EXPECT_NE(ship->hull, ioc->getClass<IHull>());
    // "hull" and "mast" follow Ship's parameter order, and the getClass call after them adds
    // nothing because the hull is shared. The removal disposes the first hull, and the next lookup
    // builds the second. The Logbook is not removed, so it holds all four lines.
    EXPECT_THAT(ioc->getClass<Logbook>()->lines, testing::ElementsAre("hull", "mast", "hull disposed", "hull"));
}

TEST_F(Container, FactoriesMakeNewObjectsAndForAllVisitsOnlyBuiltServices) {
    ioc->registerSmartFactory<IHull, Hull>();
    const auto factory = ioc->getClass<ISmartFactory<IHull>>();
    EXPECT_NE(factory->create(), factory->create());

    int visited = 0;
    ioc->forAll<IHull>([&](const Ptr<IHull>&) { ++visited; });
    // The two hulls that the factory made are not counted, and a binding alone does not make
    // forAll build its service.
    EXPECT_EQ(visited, 0);
    ioc->getClass<IHull>();
    ioc->forAll<IHull>([&](const Ptr<IHull>&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

TEST_F(Container, RefusesSecondBindingsAndCircles) {
    EXPECT_THROW(ioc->registerClass<Mast>(), Error);
    // Ship has no binding, so getClass finds nothing, although instantiate can build one.
    EXPECT_FALSE(ioc->getClass<Ship>());

    ioc->registerClass<Hen>();
    ioc->registerClass<Egg>();
    // The message has to show the whole chain back to the type that closes the circle.
    EXPECT_THAT([&] { ioc->getClass<Hen>(); }, testing::ThrowsMessage<Error>(testing::ContainsRegex("Hen.*Egg.*Hen")));
}

// A missing binding is logged once and answered from the record, even once a binding comes, until the type's removal.
TEST_F(Container, AnUnboundLookupIsRecordedUntilRemovedAndTheContainerFindsItself) {
    const auto errors = make<ErrorLines>();
    ioc->replace<ILog>(errors);
    EXPECT_EQ(ioc->getClass<IIoC>(), ioc);

    EXPECT_FALSE(ioc->getClass<Anchor>());
    EXPECT_FALSE(ioc->getClass<Anchor>());
    ioc->registerClass<Anchor>();
    EXPECT_FALSE(ioc->getClass<Anchor>());
    ASSERT_EQ(errors->lines.count(), 1);
    EXPECT_THAT(errors->lines[0], testing::StartsWith("IoC: Unresolved dependency: "));
    EXPECT_THAT(errors->lines[0], testing::HasSubstr("Anchor"));

    ioc->remove<Anchor>();
    EXPECT_TRUE(ioc->getClass<Anchor>());
    // Hen is unbound too, but with true the miss adds no error line, so the count below stays at
    // 1.
    EXPECT_FALSE(ioc->getClass<Hen>(true));
    EXPECT_EQ(errors->lines.count(), 1);
}

TEST(GlobalBufferTest, KeepsTheLastValueOfAKindAndOnlyAsItsOwnType) {
    GlobalBuffer buffer;
    EXPECT_FALSE(buffer.getDataOfType<std::string>(GlobalBufferType::IsUserInChat));
    buffer.setDataOfType(GlobalBufferType::IsUserInChat, std::string("1"));
    buffer.setDataOfType(GlobalBufferType::IsUserInChat, std::string(""));
    EXPECT_EQ(buffer.getDataOfType<std::string>(GlobalBufferType::IsUserInChat), "");
    // The kind holds a string, so asking for it as a bool gives nothing.
    EXPECT_FALSE(buffer.getDataOfType<bool>(GlobalBufferType::IsUserInChat));
    buffer.removeFromBuffer(GlobalBufferType::IsUserInChat);
    EXPECT_FALSE(buffer.getDataOfType<std::string>(GlobalBufferType::IsUserInChat));
}

} // namespace
} // namespace tw
