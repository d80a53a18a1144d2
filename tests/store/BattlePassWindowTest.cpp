#include "game/store/battlepass/BattlePassWindow.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/store/battlepass/BattlePassGoal.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using BattlePassWindowTest = StoreTest;

TEST_F(BattlePassWindowTest, AGoalsIconTakesTheSizeAndPlaceThatItsMapEntryGives) {
    server().push("battle_pass_update", "{'battle_pass': {'started_at': 1, 'expire_at': 4000000000, 'points': 10, "
                                        "'goals': {'heal_deal': {'position': 1, 'counter': 2, 'value': 10}}}}");
    IoCHelper::instantiate<BattlePassPresenter>()->show();
    waitForInterface();
    const Ref<BattlePassWindow> window = topWindow<BattlePassWindow>();
    ASSERT_FALSE(window->goalCards().empty());
    const Ref<BattlePassGoal> card = window->goalCards().front();
    const Ref<RectTransform> icon = RectTransform::of(card->object()->findDescendant("_icon"));
    const Vec2 ownPosition = icon->anchoredPosition();
    const Ref<RectTransform> entry =
        RectTransform::of(card->object()->findDescendant("IconMap")->findDescendant("heal_deal"));
    entry->setSizeDelta({0, 96});
    entry->setAnchoredPosition({52, 0});
    const Vec2 ownSize = icon->sizeDelta();
    card->Init(card->Data());
    EXPECT_EQ(icon->sizeDelta().x, ownSize.x) << "a width of zero keeps the icon's own";
    EXPECT_EQ(icon->sizeDelta().y, 96);
    EXPECT_EQ(icon->anchoredPosition().x, 52);
    EXPECT_EQ(icon->anchoredPosition().y, ownPosition.y) << "a place of zero keeps the icon's own";
}

} // namespace
} // namespace tw
