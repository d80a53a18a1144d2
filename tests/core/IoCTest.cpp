#include "game/core/ioc/IoC.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

struct Logbook : virtual Object {
    List<std::string> lines;
};

struct IHull : virtual Object {};

struct Hull : IHull, IDisposable {
    explicit Hull(Ptr<Logbook> logbook) : logbook(logbook) { logbook->lines.push_back("hull"); }
    void Dispose() override { logbook->lines.push_back("hull disposed"); }
    Ptr<Logbook> logbook;
};

struct Mast : virtual Object {
    explicit Mast(const Ptr<Logbook>& logbook) { logbook->lines.push_back("mast"); }
};

struct Ship : virtual Object {
    Ship(Ptr<IHull> hull, Ptr<Mast>, std::string name) : hull(hull), name(name) {}
    Ptr<IHull> hull;
    std::string name;
};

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
    EXPECT_THAT(ioc->getClass<Logbook>()->lines, testing::ElementsAre("hull", "mast", "hull disposed", "hull"));
}

TEST_F(Container, FactoriesMakeNewObjectsAndForAllVisitsOnlyBuiltServices) {
    ioc->registerSmartFactory<IHull, Hull>();
    const auto factory = ioc->getClass<ISmartFactory<IHull>>();
    EXPECT_NE(factory->create(), factory->create());

    int visited = 0;
    ioc->forAll<IHull>([&](const Ptr<IHull>&) { ++visited; });
    EXPECT_EQ(visited, 0);
    ioc->getClass<IHull>();
    ioc->forAll<IHull>([&](const Ptr<IHull>&) { ++visited; });
    EXPECT_EQ(visited, 1);
}

TEST_F(Container, RefusesSecondBindingsAndCircles) {
    EXPECT_THROW(ioc->registerClass<Mast>(), Error);
    EXPECT_FALSE(ioc->getClass<Ship>());

    ioc->registerClass<Hen>();
    ioc->registerClass<Egg>();
    EXPECT_THAT([&] { ioc->getClass<Hen>(); }, testing::ThrowsMessage<Error>(testing::ContainsRegex("Hen.*Egg.*Hen")));
}

} // namespace
} // namespace tw
