#include "base/Fields.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

enum class Rig { sloop = 1, brig = 5, default_ = 9 };
TW_ENUM_VALUES(Rig, sloop, brig, default_);

struct Size {
    float length = 0;
};
TW_STRUCT_FIELDS(Size, length);

struct Vessel : Record {
    std::string name;
    int crew = 0;
    void rename(const std::string& newName) { name = newName; }
    TW_RECORD(Vessel);
};
TW_FIELDS(Vessel, name, crew, rename);

struct IArmed : virtual Object {
    int cannons = 0;
};

struct Warship : IArmed, Vessel {
    List<std::string> crew;
    Rig class_ = Rig::sloop;
    std::optional<Size> size;
    StringMap<Ptr<Warship>> escorts;
    Weak<Vessel> flagship;
    TW_RECORD(Warship, Vessel);
};
TW_TABLE(Warship) {
    TW_MEMBERS(crew, class_, size, escorts);
    TW_OPTIONAL(flagship);
    table.member("cannon-count", &Warship::cannons);
}

struct Ledger : Record {
    int f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23,
        f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45,
        f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66, f67,
        f68, f69;
    TW_RECORD(Ledger);
};
TW_FIELDS(Ledger, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
          f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43,
          f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65,
          f66, f67, f68, f69);

TEST(Fields, ATableInheritsShadowsAndRenames) {
    const Ptr<Warship> ship = make<Warship>();
    const Instance fields = Ptr<Object>(ship)->fields();
    EXPECT_THAT(fields.type->fields().map([](const Field& field) { return field.name; }),
                testing::ElementsAre("name", "crew", "class", "size", "escorts", "flagship", "cannon-count"));

    fields.slot("crew").as<List<std::string>>().push_back("cook");
    fields.slot("cannon-count").as<int>() = 12;
    const std::string name = "Petrel";
    fields.call(*fields.type->findMethod("rename"), &name);

    EXPECT_EQ(ship->crew.count(), 1);
    EXPECT_EQ(ship->cannons, 12);
    EXPECT_EQ(fields.slot("name").as<std::string>(), "Petrel");
    EXPECT_THROW(fields.slot("crew").as<int>(), Error);
    EXPECT_FALSE(fields.slot("unknown"));
    EXPECT_EQ(Ledger::staticType().fields().back().name, "f69");
}

TEST(Fields, NestedValuesAreReachedWithoutKnowingTheirTypes) {
    const Ptr<Warship> ship = make<Warship>();
    const Slot size = ship->fields().slot("size");
    Instance::of(size.type->as<OptionalType>().ensure(size.address)).slot("length").as<float>() = 30;
    EXPECT_EQ(ship->size.value().length, 30);

    const Slot escorts = ship->fields().slot("escorts");
    const Slot escort = escorts.type->as<MapType>().ensure(escorts.address, "first");
    const PointerType& pointer = escort.type->as<PointerType>();
    EXPECT_FALSE(pointer.set(escort.address, make<Vessel>().get()));
    EXPECT_TRUE(pointer.set(escort.address, pointer.target().create().get()));
    EXPECT_TRUE(ship->escorts.at("first"));
    escorts.reset();
    EXPECT_TRUE(ship->escorts.empty());
}

TEST(Fields, EnumerationsGoByNameOrNumber) {
    EXPECT_EQ(enumName(Rig::default_), "default");
    EXPECT_EQ(enumName(static_cast<Rig>(2)), "2");
    EXPECT_EQ(enumFromName<Rig>("BRIG"), std::nullopt);
    EXPECT_EQ(enumFromName<Rig>("BRIG", true), Rig::brig);
}

} // namespace
} // namespace tw
