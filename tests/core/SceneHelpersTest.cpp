/*
 * Tests the helpers that find, copy, load and message scene objects. Each test builds its own
 * small tree or content and then checks which objects a helper reaches and in what order. Several
 * results depend on frames: loads, unloads and removals are requested first, and the test runs
 * frames before it looks at the outcome. SlowResources holds back an asynchronous load so that the
 * time before its end can be checked too.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/ISceneLoader.h"
#include "game/core/scene/ResourcesObjectFactory.h"
#include "game/core/scene/SceneObjectExtensions.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/startup/resources/ResourceManager.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using SceneHelpersTest = GameTest;

struct Mark : Component {};

TEST_F(SceneHelpersTest, FuzzyPathsMatchAtAnyDepth) {
    spawn(R"(
name: Hud
children:
  - {name: HiddenPanel, active: false, children: [{name: OkButton}]}
  - {name: Frame, children: [{name: MainPanel, children: [{name: Row, children: [{name: OkButton}]}]}]}
)");
    struct Case {
        const char* path;
        bool onlyActive;
        const char* expected;
    };
    // Dots divide the path into steps, and a step may skip levels, as Frame and Row are skipped
    // here. A star divides a name into pieces that may come in either order, so "Button*Ok" finds
    // OkButton. Without a star the whole name has to match, which is why "Hud.Ok" finds nothing.
    // HiddenPanel comes first in the tree, so its button wins as soon as inactive objects count.
    const Case cases[] = {
        {"Hud.Panel*.OkButton", true, "Hud/Frame/MainPanel/Row/OkButton"},
        {"Hud.Panel*.OkButton", false, "Hud/HiddenPanel/OkButton"},
        {"Button*Ok", true, "Hud/Frame/MainPanel/Row/OkButton"},
        {"Hud.*", true, "Hud/Frame"},
        {"HiddenPanel", true, ""},
        {"Hud.Ok", false, ""},
        {"Hud.", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> found = SceneUtils::objectByFuzzyPath(c.path, nullptr, c.onlyActive);
        EXPECT_EQ(found ? SceneObjectExtensions::GetFullHierarchyName(found) : "", c.expected) << c.path;
    }
    // findChild does not search at any depth: OkButton lies further down than Hud's own children.
    EXPECT_FALSE(SceneUtils::findChild(objectAt("Hud"), "OkButton"));
}

TEST_F(SceneHelpersTest, MessagesGoUpNearestFirst) {
    Ref<SceneObject> object;
    for (const char* name : {"a", "b", "c", "d"}) {
        // Each object becomes the parent of the next, so the loop ends with the deepest, d.
        object = SceneObject::create(name, object);
        object->addComponent<Mark>();
    }
    std::string reached;
    const auto note = [&](const Ref<Mark>& mark) { reached += mark->object()->name(); };
    SceneUtils::sendMessageUp<Mark>(object, note);
    SceneUtils::sendMessageUp<Mark>(object, note, true);
    // The first call starts above d and gives "cba". The second, with true, stops after the
    // nearest and adds only "c".
    EXPECT_EQ(reached, "cbac");
    EXPECT_EQ(SceneUtils::findRoot<Mark>(object)->object()->name(), "a");
}

TEST_F(SceneHelpersTest, CopiesArePlacedInTheirParentAndRemovedAtOnce) {
    const Ref<SceneObject> list = spawn("{size: [400, 400]}");
    const Ref<SceneObject> row = spawn("{active: false, fill: [10, 20, 30, 40], scale: 2}");
    // The row is inactive and scaled by 2, but the copy is active and has a scale of 1. Its
    // offsetMin holds the first and fourth fill numbers.
    const auto copy = SceneObjectExtensions::InstantiateInParent<RectTransform>(row, list, true);
    EXPECT_TRUE(copy->object()->activeInHierarchy());
    EXPECT_EQ(copy->localScale(), Vec3::one());
    EXPECT_EQ(copy->offsetMin(), Vec2(10, 40));
    EXPECT_THROW(SceneObjectExtensions::InstantiateInParent(spawn("{}"), list, true), Error);

    SceneObjectExtensions::RemoveAllChildren(list);
    EXPECT_EQ(list->childCount(), 0);
    // The list is empty at once, but the copy itself is checked only after a frame has run.
    runFrames();
    EXPECT_FALSE(copy);
}

TEST_F(SceneHelpersTest, TheLoaderReportsLoadsLatestRequestFirstAndUnloadsOnce) {
    addContent({{"Scenes/Cove.scene.yaml", "{}"}, {"Scenes/Reef.scene.yaml", "{}"}});
    const Ptr<ISceneLoader> loader = service<ISceneLoader>();
    // Static, so that the callbacks can write to it without a capture and the unload handler never
    // refers to a dead local. It is cleared because it outlives one run of the test.
    static std::string told;
    told.clear();
    loader->waitForScenes({"Reef"}, [] { told += "1"; });
    loader->waitForScenes({"Cove", "Reef"}, [] {
        told += "2";
        service<ISceneLoader>()->waitForScenes({"Cove"}, [] { told += "3"; });
    });
    loader->loadSceneAdditive("Cove");
    loader->loadSceneAdditive("Reef");
    // Asked for before any frame has loaded Reef, and still in force once it is there.
    loader->setActiveScene("Reef", true);
    runFrames(3);
    // Both first requests are complete when Reef arrives, and the later one is told first. The
    // request made inside it waits for Cove, which is already loaded, and so it is told before the
    // oldest.
    EXPECT_EQ(told, "231");
    EXPECT_EQ(Scenes::active()->name(), "Reef");

    Scenes::onUnloaded() += [] { told += "-"; };
    // Only the first of the three calls has a scene to unload: the repeat and the unknown name add
    // no second "-".
    for (const char* name : {"Cove", "Cove", "Nowhere"}) {
        loader->unloadScene(name);
    }
    EXPECT_FALSE(loader->isAllWaitingScenesUnloaded());
    runFrames();
    EXPECT_TRUE(loader->isAllWaitingScenesUnloaded());
    EXPECT_EQ(told, "231-");
    EXPECT_FALSE(loader->checkScenesLoaded({"Cove", "Reef"}));
}

TEST_F(SceneHelpersTest, WellKnownObjectsAreFoundAgainAfterTheyGo) {
    EXPECT_FALSE(SceneObjects::SideButtonsGroup::instance());
    // The second round fails if instance() goes on holding the object destroyed in the first. The
    // group is inactive and has to be found all the same.
    for (int round = 0; round < 2; ++round) {
        const Ref<SceneObject> group = spawn("{name: SideButtonsGroup, active: false, size: 10}");
        EXPECT_EQ(SceneObjects::SideButtonsGroup::instance(), group->transform());
        group->destroyNow();
    }
}

// Answers a direct request at once, but an asynchronous one only when the test completes the
// shared loading.
struct SlowResources : ResourceManager {
    SlowResources() : ResourceManager(nullptr, nullptr) {}
    Ptr<Object> getResource(const std::type_info& type, const std::string& path) override {
        return Assets::findObject(type, path);
    }
    Ptr<Loading> getResourceAsync(const std::type_info&, const std::string&) override { return loading; }

    Ptr<Future<Ptr<Object>>> loading = make<Future<Ptr<Object>>>();
};

TEST_F(SceneHelpersTest, TheFactoryMakesOneCopyForEachRequest) {
    addContent({{"Heroes/h1/h1.yaml", "{}"}});
    const auto resources = make<SlowResources>();
    const auto factory = make<ResourcesObjectFactory>(service<ILog>(), resources);
    EXPECT_EQ(factory->loadObject(ResourceType::Hero, "h1")->name(), "h1(Clone)");
    // The kind of resource chooses the folder, so the hero's name finds no ship.
    EXPECT_FALSE(factory->loadObject(ResourceType::Ship, "h1"));

    const auto wait = factory->loadObjectAsync(ResourceType::Hero, "h1");
    EXPECT_FALSE(wait->ready() || wait->result());
    // Delivers the original, from which the waiting request makes its copy. Asking for the result
    // twice gives that same copy, not a second one.
    resources->loading->done(Assets::load<SceneObject>("Heroes/h1/h1"));
    EXPECT_TRUE(wait->result());
    EXPECT_EQ(wait->result(), wait->result());

    const auto nameless = factory->loadObjectAsync(ResourceType::Hero, "");
    EXPECT_TRUE(nameless->ready() && !nameless->result());
    expectError("Resource name is empty!");
}

} // namespace
} // namespace tw
