#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/profile/levelup/ILevelUpModel.h"
#include "game/profile/levelup/LevelUpWindow.h"
#include "game/profile/levelup/Unlock.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using testing::ElementsAreArray;
using Type = UnlockItemInfo::ListItemTypes;

/// The veteran, level 20, with every region of the sample world open.
class LevelUps : public ScreenTest {
protected:
    void SetUp() override { startGame(); }
};

std::vector<std::pair<std::string, Type>> namesAndTypes(const List<UnlockItemInfo>& unlocks) {
    std::vector<std::pair<std::string, Type>> shown;
    for (const UnlockItemInfo& info : unlocks) {
        shown.emplace_back(info.name, info.type);
    }
    return shown;
}

// What each level of the sample world opens, in the order the window lists it, the restored heroes always last.
TEST_F(LevelUps, EachLevelNamesWhatItOpensWithTheRestoredHeroesLast) {
    struct Case {
        int level;
        std::vector<std::pair<std::string, Type>> unlocks;
    };
    const std::pair<std::string, Type> restored{"heroes_recovered", Type::Restore};
    const List<Case> cases{
        {2, {restored}},
        {3, {{"pvp_sites", Type::Unlock}, {"private_message", Type::Chat}, restored}},
        {4, {{"ships", Type::Unlock}, restored}},
        {5, {{"pvp_sites", Type::Unlock}, {"auto_attack", Type::Unlock}, restored}},
        {8, {{"weekly", Type::Unlock}, {"ships", Type::Unlock}, {"tournaments", Type::Unlock}, restored}},
        {10, {{"hero_tasks", Type::Unlock}, restored}},
        {21, {restored}},
    };
    const Ptr<ILevelUpModel> model = service<ISmartFactory<ILevelUpModel>>()->create();
    for (const Case& each : cases) {
        EXPECT_THAT(namesAndTypes(model->unlockNames(each.level)), ElementsAreArray(each.unlocks))
            << "level " << each.level;
    }
}

// A level-up that brings no reward has nothing to claim: it is released as it shows, and the close button leads on.
TEST_F(LevelUps, ALevelUpWithoutARewardIsReleasedAtOnceAndOffersOnlyTheWayOn) {
    const Ptr<IRecompenseAccruer> accruer = service<IRecompenseAccruer>();
    standin().push("level_up", {{"level", 21}});
    ASSERT_TRUE(runUntil([&] { return !accruer->levelUpHandlers().empty(); }));
    ASSERT_EQ(accruer->levelUpHandlers().count(), 1);
    gui()->loadWindow<LevelUpWindow>()->show(accruer->levelUpHandlers());
    waitForInterface();

    EXPECT_EQ(textAt("LevelUpWindow/_levelText"), "21");
    EXPECT_TRUE(accruer->levelUpHandlers().empty()) << "released as it is shown";
    EXPECT_FALSE(objectAt("LevelUpWindow")->findDescendant("_rewards")->activeInHierarchy());
    EXPECT_FALSE(objectAt("LevelUpWindow")->findDescendant("_claimButton")->activeInHierarchy());
    ASSERT_TRUE(canTap("LevelUpWindow/ContinueButton"));
    // The level opens nothing new, and still the list tells that the heroes are restored.
    const List<Ref<Unlock>> items =
        objectAt("LevelUpWindow")->getComponentsInChildren<Unlock>().filter([](const Ref<Unlock>& item) {
            return item->object()->activeInHierarchy();
        });
    ASSERT_EQ(items.count(), 1);
    EXPECT_TRUE(objectAt("LevelUpWindow")->findDescendant("_unlocks")->activeInHierarchy());

    tap("LevelUpWindow/ContinueButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");
}

} // namespace
} // namespace tw
