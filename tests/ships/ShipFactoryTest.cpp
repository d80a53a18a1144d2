#include "game/ships/sailing/ShipFactory.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/scene/IResourcesObjectFactory.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/ships/sailing/ShipAgent.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

/// Hands out the one model it was given, as the ship's model of any name.
class OneModel final : public IResourcesObjectFactory {
public:
    explicit OneModel(Ref<SceneObject> model) : _model(std::move(model)) {}

    Ref<SceneObject> loadObject(ResourceType, const std::string&) override { return _model; }
    Ptr<ICoroutineResult<Ref<SceneObject>>> loadObjectAsync(ResourceType, const std::string&) override {
        throw Error("not loaded asynchronously here");
    }

private:
    Ref<SceneObject> _model;
};

class ShipFactoryTest : public GameTest {};

// A ship model without its buoyancy is still made and tied to its agent, and the gap is reported once for that model;
// a model with one gets it, aimed where the model stands.
TEST_F(ShipFactoryTest, AModelWithoutBuoyancyIsMadeAndReportedOnce) {
    const Ref<SceneObject> parent = spawn("{name: Sea}");
    const Ref<SceneObject> bare = spawn("{name: Bare, ShipData: {}}");
    ShipFactory factory(make<OneModel>(bare));
    for (int made = 0; made < 2; ++made) {
        const Ref<SceneObject> control = spawn("{name: Control, ShipAgent: {}, NavMeshAgent: {}}", parent);
        EXPECT_EQ(factory.createShip(control, "hulk"), bare);
        EXPECT_FALSE(control->getComponent<ShipAgent>()->Buoyancy);
    }
    const std::string log = logText();
    const std::string report = "the ship model hulk has no Buoyancy";
    ASSERT_NE(log.find(report), std::string::npos);
    EXPECT_EQ(log.find(report, log.find(report) + 1), std::string::npos) << "reported once";

    const Ref<SceneObject> floating = spawn("{name: Floating, ShipData: {}, Buoyancy: {}}");
    ShipFactory floats(make<OneModel>(floating));
    const Ref<SceneObject> control = spawn("{name: Control, ShipAgent: {}, NavMeshAgent: {}}", parent);
    control->transform()->setPosition({30, 0, 40});
    floats.createShip(control, "sloop");
    const Ref<Buoyancy> buoyancy = control->getComponent<ShipAgent>()->Buoyancy;
    ASSERT_TRUE(buoyancy);
    EXPECT_EQ(buoyancy, floating->getComponent<Buoyancy>());
    EXPECT_EQ(buoyancy->TargetOceanPos, floating->transform()->position().xz());
}

} // namespace
} // namespace tw
