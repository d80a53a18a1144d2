#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/faction/views/FactionEventRewardOfferItem.h"
#include "game/events/faction/views/FactionEventTabButton.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// The veteran's Reefborn event: the first stage's free reward holds the store's brass chest, which the shop sells
/// with a "Popular!" ribbon.
class FactionEventRewardItems : public ScreenTest {
protected:
    void open() {
        startGame();
        IoCHelper::instantiate<FactionEventPresenter>();
        // Only objects in view are found, and the content shows once the server has checked the event.
        EXPECT_TRUE(runUntil([&] {
            try {
                return bool(objectAt("FactionEventWindow/_factionContent"));
            } catch (const std::exception&) {
                return false;
            }
        }));
        waitForInterface();
    }

    int ribbons(const std::string& item) const {
        return objectAt("FactionEventWindow/" + item + "/_splashesRoot")
            ->getComponentsInChildren<OfferSplash>()
            .count();
    }

    Ref<FactionEventRewardOfferItem> item(const std::string& name) const {
        return objectAt("FactionEventWindow/" + name)->getComponent<FactionEventRewardOfferItem>();
    }

    /// The stages' tabs in order, without the panel's template.
    List<Ref<FactionEventTabButton>> tabs() const {
        List<Ref<FactionEventTabButton>> shown;
        for (const Ref<FactionEventTabButton>& tab :
             objectAt("FactionEventWindow/_tabPanel")->getComponentsInChildren<FactionEventTabButton>()) {
            if (tab->object()->activeInHierarchy()) {
                shown.push_back(tab);
            }
        }
        return shown;
    }

    std::vector<std::string> tabPictures() const {
        std::vector<std::string> names;
        for (const Ref<FactionEventTabButton>& tab : tabs()) {
            names.push_back(tab->object()->findDescendant("_background")->getComponent<Image>()->sprite()->name());
        }
        return names;
    }

    static void announce(const char* event) { service<IEventDispatcher>()->executeEventImmediately(event); }

    /// What a goal of the stage in view shows: its progress, or "done" or "locked" in its place.
    std::string goal(const std::string& key) const {
        const Ref<SceneObject> item = objectAt("FactionEventWindow/Goals/" + key);
        if (item->findDescendant("_doneIcon")->activeSelf()) {
            return "done";
        }
        if (item->findDescendant("_lockIcon")->activeSelf()) {
            return "locked";
        }
        return item->findDescendant("_progress")->activeSelf()
                   ? item->findDescendant("_label")->getComponent<Text>()->text()
                   : "no progress";
    }
};

// The counters are the server's: 2 critical hits of 3 so far, no dodge yet. Later stages wait for this one.
TEST_F(FactionEventRewardItems, EachStageShowsItsGoalsTheirHeroesAndHowFarTheyHaveCome) {
    open();
    EXPECT_EQ(goal("hero_faction_crit"), "2/3");
    EXPECT_EQ(goal("hero_dodge"), "0/2");
    EXPECT_TRUE(showsText("Critical hits by Nalu"));
    EXPECT_TRUE(showsText("Dodges by Teko Quickreed"));

    tap("FactionEventWindow/_tabPanel/Stage 2");
    runSeconds(0.5f);
    EXPECT_EQ(goal("hero_faction_crit"), "locked");
    EXPECT_EQ(goal("hero_dodge"), "locked");
    EXPECT_EQ(objectAt("FactionEventWindow/Goals")->childCount(), 3) << "the template and this stage's two goals";
}

// Every stage has its own picture, brought forward when its tab is chosen; each later one slips under the tab before.
TEST_F(FactionEventRewardItems, EachStageTabWearsItsOwnPictureInFrontOrBehind) {
    open();
    EXPECT_EQ(tabPictures(), (std::vector<std::string>{"tab1_frame", "tab2_frame", "tab3_frame"}));
    tap("FactionEventWindow/_tabPanel/Stage 2");
    runSeconds(0.5f);
    EXPECT_EQ(tabPictures(), (std::vector<std::string>{"tab1_frame", "tab2", "tab3_frame"}));
    tap("FactionEventWindow/_tabPanel/Stage 3");
    runSeconds(0.5f);
    EXPECT_EQ(tabPictures(), (std::vector<std::string>{"tab1_frame", "tab2_frame", "tab3"}));

    const List<Ref<FactionEventTabButton>> shown = tabs();
    const auto picture = [](const Ref<FactionEventTabButton>& tab) {
        return RectTransform::of(tab->object()->findDescendant("_background"))->screenRect();
    };
    EXPECT_FLOAT_EQ(picture(shown[0]).xMin(), RectTransform::of(shown[0]->object())->screenRect().xMin());
    for (int tab = 1; tab < shown.count(); ++tab) {
        EXPECT_LT(picture(shown[tab]).xMin(), RectTransform::of(shown[tab - 1]->object())->screenRect().xMax()) << tab;
        EXPECT_FLOAT_EQ(picture(shown[tab]).xMax(), RectTransform::of(shown[tab]->object())->screenRect().xMax())
            << tab;
    }
}

TEST_F(FactionEventRewardItems, AStoreChestInTheFreeRewardWearsItsRibbonsOnceHoweverOftenTheItemIsDrawn) {
    open();
    EXPECT_EQ(ribbons("Free"), 1);
    EXPECT_TRUE(showsText("Popular!"));
    EXPECT_EQ(ribbons("Premium"), 0) << "only the free reward shows the chest's ribbons";
    EXPECT_EQ(ribbons("Offer"), 0);

    // The chest is the first stage's; the later stages' free rewards hold none.
    for (const auto& [stage, shown] : {std::pair{"Stage 2", 0}, {"Stage 3", 0}, {"Stage 1", 1}}) {
        tap(std::string("FactionEventWindow/_tabPanel/") + stage);
        runSeconds(0.5f);
        EXPECT_EQ(ribbons("Free"), shown) << stage;
    }

    // A lone chest needs no count beside it; five hero cards do.
    List<std::string> counts;
    for (const Ref<RewardItem>& entry :
         objectAt("FactionEventWindow/Free/_primaryItem")->getComponentsInChildren<RewardItem>()) {
        counts.push_back(entry->textRect()->object()->activeSelf() ? entry->text() : "-");
    }
    EXPECT_EQ(counts, (List<std::string>{"-", "5"}));
}

// The server's check marks a goal that the counters reach; the goal then shows its mark and no reward left to win.
TEST_F(FactionEventRewardItems, AGoalMetShowsItsMarkInPlaceOfItsProgress) {
    standin().editPlayer({{"scheduler_events.faction.counters.hero_dodge", 2}});
    open();
    EXPECT_EQ(goal("hero_dodge"), "done");
    EXPECT_FALSE(objectAt("FactionEventWindow/Goals/hero_dodge")->findDescendant("_rewardPanel")->activeSelf());
    EXPECT_EQ(goal("hero_faction_crit"), "2/3");
}

// The store answers a real-money purchase on the bus. Its error gives the pay button back, its success keeps it shut
// and ends the listening; a destroyed item listens no more.
TEST_F(FactionEventRewardItems, APayButtonWaitsForTheStoresAnswerOnTheBus) {
    open();
    const Ref<FactionEventRewardOfferItem> premium = item("Premium");
    premium->setEnvironment({}); // no request to the server: only the store's answers count here
    const Ref<PayElement> pay = objectAt("FactionEventWindow/Premium/_buyBtn_affordable")->getComponent<PayElement>();
    const auto takesTaps = [&] { return pay->button()->interactable(); };

    pay->onClickedCheckSuccess();
    EXPECT_FALSE(takesTaps());
    announce(GlobalEventsName::PurchaseError);
    EXPECT_TRUE(takesTaps());

    pay->onClickedCheckSuccess();
    announce(GlobalEventsName::PurchaseCompleteSuccessfull);
    EXPECT_FALSE(takesTaps());
    announce(GlobalEventsName::PurchaseError);
    EXPECT_FALSE(takesTaps()) << "the answer has come; a later error is another purchase's";

    pay->onClickedCheckSuccess();
    gui()->currentWindow()->close(true, false);
    runSeconds(1);
    EXPECT_FALSE(premium);
    announce(GlobalEventsName::PurchaseError);
    announce(GlobalEventsName::PurchaseCompleteSuccessfull);
}

} // namespace
} // namespace tw
