/*
 * Shows hand-made region data in the region info window and reads back its counters, icon and
 * status title. The fixture loads one window and the test shows it twice, so whatever the first
 * call leaves behind would be found after the second.
 */
#include "game/map/windows/RegionInfoWindow.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/objects/MapObject.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// An open region whose every ship is sunk, with three of its five chests still to find.
Ptr<MapObjectRegion> withChestsLeft() {
    const auto region = make<MapObjectRegion>();
    region->id = "sc_region_1";
    region->regionId = "region_1";
    region->state = MapObjectRegion::State::HasSideQuest;
    region->mainQuestsCount = 6;
    region->mainQuestsCompleted = 6;
    region->shipsCount = 2;
    region->shipsCompleted = 2;
    region->chestsCount = 5;
    region->chestsCompleted = 2;
    return region;
}

class RegionInfo : public ScreenTest {
protected:
    RegionInfo() {
        startGame();
        window = gui()->loadWindow<RegionInfoWindow>();
    }

    /// The counters that the window shows, without the hidden template they are made from.
    List<Ref<SceneObject>> counters() const {
        List<Ref<SceneObject>> shown;
        for (const Ref<SceneObject>& child : part("_statusLayout")->children()) {
            if (child->name() != "_counterTemplate") {
                shown.push_back(child);
            }
        }
        return shown;
    }
    bool statusShown() const { return part("_statusTitle")->activeSelf(); }
    Ref<SceneObject> part(std::string_view name) const { return window->object()->findDescendant(name); }

    Ref<RegionInfoWindow> window;
};

TEST_F(RegionInfo, CountsWhatIsLeftAndAReusedWindowKeepsNoOldCounter) {
    window->show(withChestsLeft());
    waitForInterface();
    // Main quests stand at 6 of 6 and ships at 2 of 2, so neither gets a counter. The chests have
    // 5 - 2 = 3 left, which is the text expected below.
    ASSERT_EQ(counters().size(), 1U) << "sunk ships leave no counter";
    const Ref<SceneObject> chests = counters().front();
    EXPECT_TRUE(chests->activeSelf());
    EXPECT_EQ(SceneUtils::findChild<Text>(chests, "_label")->text(), "3");
    EXPECT_EQ(SceneUtils::findChild<Image>(chests, "_icon")->sprite()->name(), "chest");
    EXPECT_TRUE(statusShown());

    const auto done = withChestsLeft();
    done->state = MapObjectRegion::State::Finished;
    done->chestsCompleted = done->chestsCount;
    // The window is shown again without being closed. Since counters() also returns inactive
    // children, old counters have to be gone from the layout by the next line, not merely hidden.
    // The template must survive in its hidden state, because later counters are made from it.
    window->show(done);
    EXPECT_TRUE(counters().empty());
    EXPECT_FALSE(part("_counterTemplate")->activeSelf());
    EXPECT_FALSE(statusShown());
}

} // namespace
} // namespace tw
