/*
 * Opens a site's window and the list of sites in a running interface and checks what a holder or a
 * rival sees there. The tests edit the player's state objects directly and then open the window,
 * so that it is built from the changed data. After each step that alters the interface they wait
 * for it to settle before looking up controls by name. Tests with several passes go back between
 * them, so that the next lookup finds the new window.
 */
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/core/UIMode.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "game/map/sites/PvPBuildingPresenter.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/map/sites/SitesPresenter.h"
#include "game/map/sites/windows/PVPBuildingWindow.h"
#include "game/map/windows/MapWindowsLook.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

constexpr char kSite[] = "toll_tower_region_2";

/// The veteran's rival holds the toll tower; `hold` gives it to the player.
class SiteWindow : public ScreenTest {
protected:
    SiteWindow() { startGame(); }

    // Writes the owner straight into the player's state without a server message. The tests call
    // it before open(), so the window starts out with the player as holder.
    void hold() {
        const Ptr<PvPBuildingState> site = service<IPlayerState>()->state()->pvp_buildings->by_id.get(kSite);
        site->building_data->owner->id = service<IPlayerState>()->playerId();
    }

    // The model needs its building type before the presenter receives it, and the window is on top
    // once the interface has settled.
    Ref<PVPBuildingWindow> open() {
        const Ptr<IPvPBuildingModel> model = service<ISmartFactory<IPvPBuildingModel>>()->create();
        model->setBuildingType(kSite);
        PvPBuildingPresenter::open(model);
        waitForInterface();
        return topWindow<PVPBuildingWindow>();
    }

    // The slider's raw value is counted in seconds, not as a fraction: three seconds move it by 3.
    float progress() { return objectAt("_progress")->getComponent<Slider>()->value(); }
};

TEST_F(SiteWindow, TheHoldersRewardCountsDownEverySecondAndARivalsStandsStill) {
    open();
    const float rivals = progress();
    runSeconds(3);
    EXPECT_FLOAT_EQ(progress(), rivals);
    // Closes the rival's window, so that the lookup of "_progress" in the second half reaches the
    // holder's.
    pressBack();
    waitForInterface();

    hold();
    open();
    const float before = progress();
    runSeconds(3);
    EXPECT_FLOAT_EQ(progress(), before + 3);
}

// In the holder's own site a defender that the player owns opens as that very hero, and a hired one that has left
// opens as a hire made from the defender, rested to nothing and in the defender's gear.
TEST_F(SiteWindow, TheHoldersDefendersOpenAsTheirOwnHeroesOrAsHires) {
    hold();
    // An empty merc id makes a defender one of the player's own heroes, and a filled one such as
    // "9:4:odo" makes it a hire.
    const auto defender = [](const std::string& id, const std::string& mercId) {
        auto troop = make<GOMissionHero>();
        troop->id = id;
        troop->l = 3;
        troop->merc_id = mercId;
        auto blade = make<GearData>();
        blade->item_id = "tidewell_blade";
        blade->tier = 2;
        troop->gear = {blade};
        return troop;
    };
    service<IPlayerState>()->state()->pvp_buildings->by_id.get(kSite)->building_data->troops = {
        defender("bram", ""), defender("odo", "9:4:odo")};
    const Ref<PVPBuildingWindow> window = open();
    for (const std::string id : {"bram", "odo"}) {
        const Ref<HeroPortrait> card = window->getComponentsInChildren<HeroPortrait>().find(
            [&](const Ref<HeroPortrait>& one) { return one->hero.as<GOHero>()->HeroName == id; });
        ASSERT_TRUE(card) << id;
        tap(card->object());
        runSeconds(0.5f);
        tap(card->object()->findDescendant("_infoButton"));
        // There may be no current screen while the change is under way, so the pointer is tested
        // before its name is read.
        runUntil([&] { return gui()->currentScreen() && gui()->currentScreen()->name() == "HeroInfoScreen"; });
        waitForInterface();
        const Ref<HeroPortrait> shown =
            SceneObject::findOfType<HeroInfoScreen>()->getComponentInChildren<HeroPortrait>();
        ASSERT_TRUE(shown && shown->hero.as<PlayerHero>()) << id;
        const Ptr<PlayerHero> opened = shown->hero.as<PlayerHero>();
        if (id == "bram") {
            // Compares with the entry from the player's collection itself. A hero copied from the
            // defender's data would have the same id and still fail.
            EXPECT_EQ(opened, service<IHeroCollectionModel>()->allHeroes().find([](const Ptr<PlayerHero>& own) {
                return own->id == "bram";
            })) << "the player's own record";
        } else {
            // The hire is built from the defender's data: it keeps the merc id and brings the one
            // blade along, but has no stamina.
            EXPECT_EQ(opened->merc_id, "9:4:odo");
            EXPECT_EQ(opened->stamina, 0);
            ASSERT_EQ(opened->gear.count(), 1);
            EXPECT_EQ(opened->gear[0]->item_id, "tidewell_blade");
        }
        // Returns to the site's window, which is still open beneath and in which the second card
        // is then looked up.
        pressBack();
        waitForInterface();
    }
}

// A reward that waits is claimed whatever else holds the site; a busy site of the player's own says so and its reward
// still comes closer.
TEST_F(SiteWindow, AWaitingRewardOutranksAClosedSiteAndABusyOwnSiteShowsItsLock) {
    const struct {
        const char* name;
        bool closed;
        bool locked;
        bool held;
        bool reward;
    } cases[] = {{"closed with a reward", true, false, false, true}, {"busy and held", false, true, true, false}};
    for (const auto& it : cases) {
        const Ptr<PvPBuildingState> site = service<IPlayerState>()->state()->pvp_buildings->by_id.get(kSite);
        site->building_data->closed = it.closed;
        site->building_data->locked = it.locked;
        // The state carries over from pass to pass. Without this the reward of the first case
        // would still be waiting in the second and bring up the claim button.
        site->pending_rewards.clear();
        if (it.reward) {
            site->pending_rewards.push_back({Json("gold"), Json(600)});
        }
        if (it.held) {
            hold();
        }
        const Ref<PVPBuildingWindow> window = open();
        const auto shown = [&](std::string_view part) { return window->object()->findDescendant(part)->activeSelf(); };
        EXPECT_EQ(shown("_claimButton"), it.reward) << it.name;
        // Holds in both cases: in the first the site is closed, but the waiting reward puts the
        // claim button in place of the closed one.
        EXPECT_FALSE(shown("_closedButton")) << it.name;
        EXPECT_EQ(shown("_lockedButton"), it.locked) << it.name;
        EXPECT_FALSE(shown("_inProgressLabel")) << it.name;
        EXPECT_FALSE(shown("_fightButton")) << it.name;
        if (it.held) {
            const float before = progress();
            // Read before time passes, so that the text can be seen to change together with the
            // bar.
            const std::string countdown = textAt("_progress/_label");
            runSeconds(2);
            EXPECT_FLOAT_EQ(progress(), before + 2) << it.name;
            EXPECT_NE(textAt("_progress/_label"), countdown) << it.name;
        }
        pressBack();
        waitForInterface();
    }
}

TEST_F(SiteWindow, TheProgressBarAndItsFillTakeTheHoldersColour) {
    const Ref<PVPBuildingWindow> window = open();
    const Ref<SceneObject> bar = objectAt("_progress");
    for (const auto& [isOwner, hasReward] : {std::pair{false, false}, {true, false}, {true, true}}) {
        // Set directly on the open window, so all the combinations can be run through without
        // changing the player's state or reopening it.
        window->setOwnerProfile(isOwner, hasReward, "", nullptr);
        // The expected colour comes from the same helper for both images. The test therefore pins
        // that the bar and its fill agree with it, not which colour it is.
        const Color colour = MapWindowsLook::siteColor(isOwner, hasReward);
        EXPECT_EQ(bar->getComponent<Image>()->color(), colour) << isOwner << hasReward;
        EXPECT_EQ(bar->findDescendant("_fill")->getComponent<Image>()->color(), colour) << isOwner << hasReward;
    }
}

TEST_F(SiteWindow, ALockedSiteThatAnotherIsToReplaceUnlocksOnTheOthersTerms) {
    PvPBuildingPresenter::openLocked(kSite);
    waitForInterface();
    EXPECT_TRUE(showsText("Unlocks at level 7"));
    pressBack();
    waitForInterface();

    const Ptr<PvPBuildingTemplate> successor =
        service<ISimpleLibrary<PvPBuildingTemplate>>()->itemById("silver_mint_region_2");
    // The mint now names the tower as its inheritor, so the tower's window must show the mint's
    // level 9 instead of its own 7.
    successor->inheritor = kSite;
    PvPBuildingPresenter::openLocked(kSite);
    waitForInterface();
    // The template belongs to the library and the change would outlast this window, so it is taken
    // back once the text is on screen.
    successor->inheritor.clear();
    EXPECT_TRUE(showsText("Unlocks at level 9"));
    EXPECT_FALSE(showsText("Unlocks at level 7"));
}

TEST_F(SiteWindow, ASubWindowHidesTheTopCurrencyAndTheButtonsUntilItCloses) {
    hold();
    const Ref<PVPBuildingWindow> window = open();
    const UIMode withCurrency = UIMode::Background_Labels | UIMode::Top_Currency;
    EXPECT_EQ(window->uiMode(), withCurrency);
    // The flags share no bits, so combining them adds up: 40 for the labels and 256 for the
    // currency make 296.
    EXPECT_EQ(static_cast<int>(withCurrency), 296);
    // Makes sure that the button can be tapped beforehand; otherwise finding it blocked later
    // would prove nothing.
    ASSERT_TRUE(canTap("_messageButton"));

    tap("_showStatButton");
    waitForInterface();
    EXPECT_EQ(window->uiMode(), UIMode::Background_Labels);
    EXPECT_EQ(static_cast<int>(UIMode::Background_Labels), 40);
    EXPECT_FALSE(canTap("_showStatButton"));
    EXPECT_FALSE(canTap("_messageButton"));
    tap("_hideStatButton");
    waitForInterface();
    EXPECT_EQ(window->uiMode(), withCurrency);
    EXPECT_TRUE(canTap("_showStatButton"));
    EXPECT_TRUE(canTap("_messageButton"));
}

TEST_F(SiteWindow, AChosenTauntLocksTheMessageButtonForTenSeconds) {
    hold();
    const Ref<PVPBuildingWindow> window = open();
    tap("_messageButton");
    waitForInterface();
    const Ref<TauntMessageSubWindow> taunts = window->getComponentInChildren<TauntMessageSubWindow>();
    ASSERT_TRUE(taunts);
    // Calls the sub-window's handlers directly, first the choice and then the closing, instead of
    // tapping a taunt.
    taunts->onSelected();
    taunts->onHide();
    waitForInterface();
    const Ref<Button> button = objectAt("_messageButton")->getComponent<Button>();
    EXPECT_FALSE(button->interactable());
    // The timeout is in milliseconds. One second before it runs out the button is still locked,
    // and the further second and a half carries the time past it.
    runSeconds(PVPBuildingWindow::MessageSubWindowTimeout / 1000.0f - 1);
    EXPECT_FALSE(button->interactable());
    runSeconds(1.5f);
    EXPECT_TRUE(button->interactable());
}

// The bonuses go on top of the site's reward: a player without VIP bonus data still sees the reward itself.
TEST_F(SiteWindow, WithoutVipBonusDataTheWindowsShowThePlainReward) {
    const auto rewardsShown = [&] {
        return objectAt("PVPBuildingWindow/_rewardPanel")
            ->getComponentsInChildren<RewardItem>()
            .countIf([](const auto& item) { return item->object()->activeInHierarchy(); });
    };
    open();
    const int withBonus = rewardsShown();
    // With no items at all the comparison at the end would hold as 0 against 0.
    ASSERT_GT(withBonus, 0);
    pressBack();
    waitForInterface();

    // Removes the bonus data as a whole, and the window must cope with the null. The number of
    // items is compared, not their amounts.
    service<IPlayerState>()->state()->vip_status->bonus_data = nullptr;
    open();
    EXPECT_EQ(rewardsShown(), withBonus);
}

// With one tab there is nothing to choose: the tab bar is hidden and the cards move up into its room.
TEST_F(SiteWindow, TheSitesListGivesTheTabBarsRoomToTheCardsWhenOnlyOneTabHasCards) {
    const struct {
        bool regionOpen;
        bool tabsShown;
        float gridTop;
        float columnTop;
    } cases[] = {{true, false, GUIConstant::TopTitlePadding, -GUIConstant::TopTitlePadding}, {false, true, 16, 0}};
    for (const auto& it : cases) {
        SCOPED_TRACE(it.regionOpen);
        if (!it.regionOpen) {
            // The region is not opened again afterwards, so this case has to follow the one that
            // needs it open.
            service<IPlayerState>()->state()->regions->opened.erase("region_2");
        }
        // The presenter is not kept: creating it is what brings up the window.
        IoCHelper::instantiate<SitesPresenter>();
        waitForInterface();
        const Ref<SceneObject> column = objectAt("SitesWindow/ViewAndTabContainer");
        EXPECT_EQ(column->findDescendant("Tabs")->activeSelf(), it.tabsShown);
        EXPECT_FLOAT_EQ(column->getComponent<VerticalLayoutGroup>()->padding().top, it.columnTop);
        EXPECT_FLOAT_EQ(column->getComponentInChildren<GridLayoutGroup>()->padding().top, it.gridTop);
        pressBack();
        waitForInterface();
    }
}

} // namespace
} // namespace tw
