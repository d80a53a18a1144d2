/*
 * Works on heroes from their cards in the collection window: the actions of a card's menu, the
 * move of an unlocked hero between the tabs, and the badges on cards and tabs. openCollection()
 * shapes the veteran, starts the game and opens the window, after which the helpers address a card
 * by its hero's id. The paid actions tested in full go through refuseThenGrant(), which has the
 * server turn down the first try and carry out the second, and compares the two purses after both.
 * Cards are found anew at each step, because a card's object name can change with the hero's
 * state.
 */
#include "engine/ui/Text.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/PlayerWealth.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionCarouselHeroPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionWindow.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class HeroCardJourney : public Journey {
protected:
    HeroCardJourney() { useProfile("veteran"); }

    // Stands in place of start(): the edits have to be in the server's player before the client
    // loads it. The argument maps hero ids to their changes, and the empty default leaves the
    // heroes as the profile has them.
    void openCollection(const standin::Json& heroes = standin::Json::object()) {
        standin().editPlayer({{"flags", {{"not_free_skip_stamina", 1}}}, {"heroes", {{"by_id", heroes}}}});
        start();
        waitForInterface();
        tap("TransitionPanel/collection");
        waitForInterface();
        runSeconds(1);
    }

    // Looks only in the top window, which must be the collection. A hero without a card there
    // gives an empty reference, and tests use that to check that a hero is not in the tab.
    Ref<HeroPortrait> card(const std::string& id) const {
        return topWindow<HeroCollectionWindow>()->getComponentsInChildren<HeroPortrait>().find(
            [&](const Ref<HeroPortrait>& shown) { return shown->hero.as<PlayerHero>()->id == id; });
    }

    // The client's view of the hero, not the server's record. The card must exist, as the result
    // of card() is used unchecked.
    Ptr<PlayerHero> shown(const std::string& id) const { return card(id)->hero.as<PlayerHero>(); }

    // Opens the card's menu, picks the action and pays in its sub-panel, whose button is tapped in
    // its affordable form, so the veteran must have the means. The last wait has a fixed length
    // because it serves a refusal and a success alike.
    void confirm(const std::string& id, const std::string& action) {
        tap(card(id)->name());
        runSeconds(0.5f);
        tap("portraitContextMenu/" + action);
        runSeconds(0.5f);
        tap("portraitContextMenu/_subPanelOkButton_affordable");
        runSeconds(4);
    }

    void expectWealthInStep() {
        const Ptr<PlayerWealth> wealth = service<IPlayerState>()->state()->wealth;
        EXPECT_EQ(wealth->gold, standin().player("wealth.gold").get<int>());
        EXPECT_EQ(wealth->premium, standin().player("wealth.premium").get<int>());
    }

    /// The first try is refused and costs nothing; the second is paid for.
    void refuseThenGrant(const std::string& command, const std::string& id, const std::string& action) {
        // The whole purse is kept, so a charge in any currency would show, not just in the two
        // that expectWealthInStep() compares.
        const standin::Json before = standin().player("wealth");
        tolerateErrors("not_today");
        standin().refuse(command, "not_today");
        confirm(id, action);
        // A refusal may leave a message on top. It has to be closed, or card() would look for the
        // collection in the wrong window on the second try.
        if (topWindowName() != "HeroCollectionWindow") {
            pressBack();
            waitForInterface();
        }
        // Counts the refusals of the whole test, so this helper fits once into a test that has no
        // other refusal.
        EXPECT_EQ(standin().refusals().size(), 1u);
        EXPECT_EQ(standin().player("wealth"), before);
        expectWealthInStep();

        confirm(id, action);
        EXPECT_NE(standin().player("wealth"), before);
        expectWealthInStep();
    }
};

TEST_F(HeroCardJourney, Levelling) {
    openCollection();
    refuseThenGrant("hero_upgrade", "bram", "_upgradeButton");
    EXPECT_EQ(card("bram")->object()->findDescendant("LevelText")->getComponent<Text>()->text(), "16");
    EXPECT_FALSE(card("bram")->heroTo);
}

TEST_F(HeroCardJourney, ATouchOrATurnOfTheWheelElsewhereClosesACardsMenu) {
    openCollection();
    // At the far end of the first row, well clear of the menu.
    const std::string other = topWindow<HeroCollectionWindow>()->getComponentsInChildren<HeroPortrait>()[6]->name();
    // The first round touches the other card, the second turns the wheel over it; each opens the
    // menu anew.
    for (const bool byWheel : {false, true}) {
        tap(card("bram")->name());
        runSeconds(0.5f);
        // Without this, a menu that never opened would pass the check below as one that was
        // closed.
        ASSERT_TRUE(canTap("portraitContextMenu/_infoButton"));
        byWheel ? turnWheel(other, -1) : press(other);
        runSeconds(0.5f);
        EXPECT_FALSE(canTap("portraitContextMenu/_infoButton")) << (byWheel ? "by the wheel" : "by a touch");
    }
}

TEST_F(HeroCardJourney, TheCollectionIsUsableAfterAVisitToTheHeroScreen) {
    openCollection();
    tap(card("bram")->name());
    runSeconds(0.5f);
    tap("portraitContextMenu/_infoButton");
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
    waitForInterface();
    // Goes all the way from the card to the payment, since a window that merely looks right after
    // the return could still ignore touches.
    confirm("bram", "_upgradeButton");
    EXPECT_EQ(shown("bram")->l, 16);

    tap("_inventoryButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "GearWindow");
}

TEST_F(HeroCardJourney, Enhancing) {
    openCollection();
    refuseThenGrant("hero_enhance", "nalu", "_enhanceButton");
    EXPECT_EQ(shown("nalu")->enhancement, 1);
}

TEST_F(HeroCardJourney, RestoringStamina) {
    // Without the veteran's free rests.
    standin().editPlayer({{"inventory", {{"by_type", {{"consumable", {{"stamina_free_skip", 0}}}}}}}});
    // No stamina and a timestamp 590 ahead of the server's present make a hero who is still
    // recovering, for whom the menu has the skip.
    openCollection({{"pip", {{"stamina", 0}, {"status", "recovery"}, {"stamina_timestamp", standin().now() + 590}}}});
    // The recovery shows in the object's name, which loses its suffix when the stamina is back.
    // Code that keeps the old name would no longer find the card.
    EXPECT_EQ(card("pip")->name(), "HeroPortrait_pip_recovery");
    refuseThenGrant("hero_skip_time", "pip", "_skipButton");
    EXPECT_EQ(card("pip")->name(), "HeroPortrait_pip");
    EXPECT_FALSE(card("pip")->object()->findDescendant("_recoveryText")->activeInHierarchy());
}

TEST_F(HeroCardJourney, UnlockingMovesTheHeroToTheCollection) {
    // The two heroes differ only in experience: hobb gets 500 and can be unlocked, teko stays at
    // 0. Teko's card, still there at the end, shows that only the unlocked hero left the tab.
    const standin::Json locked = {{"l", 0}, {"exp", 0}, {"enhancement", 0}, {"gear_level", 0}, {"status", "open"}};
    standin::Json ready = locked;
    ready["exp"] = 500;
    openCollection({{"hobb", ready}, {"teko", locked}});
    EXPECT_FALSE(card("hobb"));
    tap("Tabs/Locked");
    runSeconds(1);
    checkLooks("HeroCollectionWindowLocked");
    refuseThenGrant("hero_upgrade", "hobb", "_upgradeButton");
    EXPECT_FALSE(card("hobb"));
    EXPECT_TRUE(card("teko"));

    tap("Tabs/Collected");
    runSeconds(1);
    EXPECT_EQ(shown("hobb")->l, 1);
}

/// What the badges shown under the object say.
List<std::string> badgesOn(const Ref<SceneObject>& holder) {
    // One text for each badge. No badge gives an empty list, which counts as unmarked, and a
    // doubled badge would show as two entries where the tests expect one.
    List<std::string> said;
    for (const Ref<NotificationWidget>& badge : holder->getComponentsInChildren<NotificationWidget>()) {
        said.push_back(badge->object()->findDescendant("maintext")->getComponent<Text>()->text());
    }
    return said;
}

// Each tab counts the cards it marks. A hero who joins owned is new, but none of the locked ones, whose tab counted him
// too and marked no card for him; a locked one who joins, and one with the experience to be unlocked, are counted
// there and marked.
TEST_F(HeroCardJourney, ATabCountsTheCardsItMarks) {
    const standin::Json locked = {{"l", 0}, {"exp", 0}, {"enhancement", 0}, {"gear_level", 0}, {"status", "open"}};
    standin::Json ready = locked;
    ready["exp"] = 500;
    // The two who are to join later are taken out of the profile first, so that their arrival is
    // news to the running client.
    openCollection({{"hobb", ready}, {"-ashby", nullptr}, {"-tomas", nullptr}});
    standin().act("two heroes join, one owned and one only known", [locked](standin::Call& call) {
        call.set(
            "heroes.by_id.ashby",
            {{"id", "ashby"}, {"l", 3}, {"exp", 0}, {"enhancement", 0}, {"gear_level", 0}, {"status", "available"}});
        // The captured object is const, so the id goes into a copy.
        standin::Json known = locked;
        known["id"] = "tomas";
        call.set("heroes.by_id.tomas", known);
    });
    const auto tabBadges = [&](const std::string& tab) {
        const Ref<SceneObject> button =
            objectAt("HeroCollectionWindow/Tabs")->children().find([&](const Ref<SceneObject>& shown) {
                return shown->name().starts_with(tab);
            });
        return badgesOn(button);
    };
    const auto markedCards = [&] {
        List<std::string> marked;
        for (const Ref<HeroPortrait>& shown :
             topWindow<HeroCollectionWindow>()->getComponentsInChildren<HeroPortrait>()) {
            // The badge is searched for under the cell that holds the portrait, not under the
            // portrait alone, so the way leads up to the cell first.
            const Ref<SceneObject> cell = shown->getComponentInParent<HeroCollectionCarouselHeroPortrait>()->object();
            if (!badgesOn(cell).empty()) {
                marked.push_back(shown->hero.as<PlayerHero>()->id);
            }
        }
        marked.sort();
        return marked;
    };
    waitUntil([&] { return !tabBadges("Locked").empty(); });
    runSeconds(1);
    const List<std::string> upgradable = markedCards();
    // The number is taken from the marked cards instead of being written down, so the check holds
    // for whatever the profile lets the player upgrade. The one-element list also demands a single
    // badge.
    EXPECT_EQ(tabBadges("Collected"), List<std::string>{std::to_string(upgradable.count())});

    tap("Tabs/Locked");
    runSeconds(1);
    // markedCards() sorts the ids, so the order of the cards does not matter. The outer
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(markedCards(), (List<std::string>{"hobb", "tomas"}));
    EXPECT_EQ(tabBadges("Locked"), List<std::string>{"2"});
    checkLooks("HeroCollectionLockedCounted");
}

} // namespace
} // namespace tw
