#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/clan/windows/stash/ClanStashWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "support/game/ScreenTest.h"

#include <algorithm>

namespace tw {
namespace {

class ClanWidgets : public ScreenTest {
protected:
    ClanWidgets() : ScreenTest("veteran") {}

    template <class T>
    Ref<T> spawnWidget(const std::string& name) {
        return spawn("{use: GUI/Widgets/" + name + "}", GUICanvasGlobalContainer::windowsContainer())
            ->getComponent<T>();
    }
};

TEST_F(ClanWidgets, AShareShowsItsPercentRoundedToEvenAndItsColourAlongTheRange) {
    startGame();
    const Ref<ClanStashItem> item = spawnWidget<ClanStashItem>("ClanStashItem");
    item->setStashData(0, 1, 0.4f, 1, 1000);
    runFrames(2);
    const Ref<Text> percent = item->object()->findDescendant("percent")->getComponent<Text>();
    for (const auto& [share, shown] : std::vector<std::pair<float, const char*>>{
             {0.125f, "12%"}, {0.355f, "36%"}, {0.365f, "36%"}, {0.345f, "34%"}, {0.4f, "40%"}}) {
        item->setSliderValues(share);
        EXPECT_EQ(percent->text(), shown) << share;
    }
    const Ref<Image> fill = item->object()->findDescendant("_fill")->getComponent<Image>();
    item->setSliderValues(0);
    EXPECT_EQ(fill->color(), Color(2, 0, 0, 1));
    item->setSliderValues(0.5f);
    EXPECT_EQ(fill->color(), Color(1, 1, 0, 1));
}

TEST_F(ClanWidgets, AClansNameStaysClearOfItsLeagueBadgeOnEveryCard) {
    startGame();
    for (const float width : {544.0f, 760.0f, 900.0f}) {
        for (const char* name : {"Las Gaviotas", "The Brotherhood of the Long and Bitter Tide"}) {
            SCOPED_TRACE(format("{0} at {1}", name, width));
            const Ref<ClanInfoView> card = spawnWidget<ClanInfoView>("ClanInfoView");
            card->rectTransform()->setSize({width, 152});
            card->update("301", name, "shield;navy;anchor;brass", 5, false);
            card->setLeagueInfo("bronze");
            runFrames(2);
            const std::array<Vec3, 4> text =
                card->object()->findDescendant("clanName")->getComponent<RectTransform>()->worldCorners();
            const std::array<Vec3, 4> badge =
                card->object()->findDescendant("_leagueLogoGO")->getComponent<RectTransform>()->worldCorners();
            ASSERT_TRUE(card->object()->findDescendant("_leagueLogoGO")->activeSelf());
            EXPECT_LE(text[2].x, badge[0].x) << "the name runs under the badge";
            EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
            card->object()->destroy();
            runFrames(1);
        }
    }
}

TEST_F(ClanWidgets, AnEmptyStashAndShareSayThereIsNothingYet) {
    startGame();
    const Ref<StashDataView> stash = gui()->loadWindow<StashDataView>();
    stash->show();
    waitForInterface();
    const auto saysNothingYet = [&] {
        return std::ranges::count_if(stash->object()->getComponentsInChildren<Text>(), [](const Ref<Text>& label) {
            return label->object()->activeInHierarchy() && label->text() == "Nothing yet";
        });
    };
    stash->setStashData(0, 0, nullptr);
    runFrames(2);
    saveShot("clan_stash_empty");
    EXPECT_EQ(saysNothingYet(), 2) << "a bare heading stands over each empty amount";
    stash->setStashData(3600, 0, nullptr);
    runFrames(2);
    EXPECT_EQ(saysNothingYet(), 1);
    EXPECT_TRUE(showsText("3 600"));
}

TEST_F(ClanWidgets, AnEmblemOfOtherThanFourPartsIsHidden) {
    startGame();
    const Ref<ClanIconItem> emblem = spawnWidget<ClanIconItem>("ClanIconItem");
    emblem->updateAvatar("shield;navy;anchor;brass");
    EXPECT_TRUE(emblem->object()->activeSelf());
    for (const char* avatar : {"shield;navy;anchor", ";;;"}) {
        emblem->updateAvatar(avatar);
        EXPECT_FALSE(emblem->object()->activeSelf()) << avatar;
        emblem->object()->setActive(true);
    }
    EXPECT_EQ(spawnWidget<ClanIconItem>("ClanIconItem")->formattedId(), ";;;");
}

} // namespace
} // namespace tw
