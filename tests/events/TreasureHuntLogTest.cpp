#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/GOTreasureHunt.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
#include "game/events/treasurehunt/views/TreasureHuntLogItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogView.h"
#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "game/heroes/roster/cards/HeroSmallPortrait.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// The log strip under the veteran's hunt cards, which holds at least six lines.
class TreasureHuntLog : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        startGame();
        IoCHelper::instantiate<TreasureHuntPresenter>();
        waitForInterface();
        runSeconds(1);
        _view = topWindow<TreasureHuntWindow>()->getComponentInChildren<TreasureHuntLogView>();
    }

    static List<Ptr<TreasureHuntLogItemData>> entries(int count, const std::string& heroId = "bram") {
        List<Ptr<TreasureHuntLogItemData>> log;
        for (int index = 0; index < count; ++index) {
            const auto entry = make<GOTreasureHuntLogItem>();
            entry->ident = "hunt_1";
            entry->user_id = "2001";
            const auto hero = make<GOMissionHero>();
            hero->id = heroId;
            hero->l = 10;
            entry->team.push_back(hero);
            log.push_back(make<TreasureHuntLogItemData>(entry));
        }
        return log;
    }

    RectTransform& strip() { return *RectTransform::of(_view->object()->findDescendant("_scrollRect")); }
    RectTransform& content() { return *RectTransform::of(_view->object()->findDescendant("_content")); }

    Ref<TreasureHuntLogView> _view;
};

// A short log is repeated whole until the strip holds its least number of lines; a long one is shown as it is.
TEST_F(TreasureHuntLog, AShortLogRepeatsWholeUpToTheLeastNumberOfLines) {
    const struct {
        int entries;
        int lines;
    } cases[] = {{0, 0}, {1, 6}, {4, 8}, {7, 7}};
    for (const auto& it : cases) {
        _view->updateContent(entries(it.entries));
        runFrames(2);
        EXPECT_EQ(_view->lineCount(), it.lines) << it.entries << " entries";
    }
}

// The strip waits out of sight on the right, slides in until it rests at the left, then runs left for ever; a drag to
// the right is pulled back to the bound at the next step.
TEST_F(TreasureHuntLog, TheStripSlidesInThenRunsLeftAndADragRightIsBounded) {
    _view->updateContent(entries(3));
    EXPECT_FLOAT_EQ(strip().anchoredPosition().x, strip().rect().width);
    runSeconds(0.2f);
    EXPECT_GT(strip().anchoredPosition().x, 0);
    EXPECT_LT(strip().anchoredPosition().x, strip().rect().width);

    runUntil([&] { return strip().anchoredPosition().x == 0; }, 20);
    runFrames(2);
    const float before = content().anchoredPosition().x;
    runSeconds(0.5f);
    EXPECT_LT(content().anchoredPosition().x, before) << "the ticker runs left";

    content().setAnchoredPosition({strip().rect().width * 3, content().anchoredPosition().y});
    runFrames(1);
    EXPECT_LE(content().anchoredPosition().x, strip().rect().width);
}

// A hired hero's id names its event, its holder and the hero: the line shows the hero.
TEST_F(TreasureHuntLog, AHiredHeroIsShownAsTheHeroItNames) {
    _view->updateContent(entries(1, "coupling:2001:morwen"));
    runFrames(2);
    const List<Ref<HeroSmallPortrait>> portraits =
        _view->object()->findDescendant("_team")->getComponentsInChildren<HeroSmallPortrait>();
    ASSERT_FALSE(portraits.empty());
    EXPECT_EQ(portraits.front()->getComponentsInChildren<Image>().front()->sprite()->name(), "ava_morwen");
}

} // namespace
} // namespace tw
