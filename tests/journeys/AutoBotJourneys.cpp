#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/battle/entry/bot/AutoBotLogViewItem.h"
#include "game/battle/entry/bot/AutoBotLogWindow.h"
#include "game/battle/entry/bot/AutoBotSettingsWindow.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/navigation/AutobotLogo.h"
#include "game/store/shop/ShopWindow.h"
#include "standin/StandIn.h"
#include "support/battle/HeroCards.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/events/windows/HeroRequementEvent.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

class AutoBotJourney : public Journey {
protected:
    void openFromNavigation(const std::string& entry, const std::string& window) {
        tap("TransitionPanel/autobot");
        waitForInterface();
        tap("TransitionPanel/" + entry);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }

    /// The gear of the first mate on the navigation panel.
    Ref<Transform> navigationGear() {
        for (const Ref<AutobotLogo>& logo : SceneObject::findAllOfType<AutobotLogo>()) {
            if (logo->object()->activeInHierarchy() && !logo->object()->getComponentInParent<AutoBotSettingsWindow>()) {
                return logo->object()->findDescendant("_botGearImg")->transform();
            }
        }
        throw Error("no first mate is on the navigation panel");
    }

    bool gearTurns() {
        const Ref<Transform> gear = navigationGear();
        const float before = gear->localEulerAngles().z;
        runSeconds(0.5f);
        return gear->localEulerAngles().z != before;
    }

    std::vector<std::string> sentCommands() {
        std::vector<std::string> names;
        for (const standin::Request& request : standin().requests()) {
            const std::string name = standin::textAt(request.body, "name");
            if (name.rfind("autobot", 0) == 0 || name == "booster_open") {
                names.push_back(name);
            }
        }
        return names;
    }

    /// Chooses the crew in the party window that the Orders window opens, and sends it.
    void chooseCrew(const std::vector<std::string>& heroes) {
        objectAt("AutoBotSettingsWindow/_scrollRect")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0);
        runFrames(2);
        tap("AutoBotSettingsWindow/_preparePaty");
        waitUntil([&] { return topWindowName() == "AutoBotPartyPrepareWindow"; });
        waitForInterface();
        for (const std::string& hero : heroes) {
            tap(heroCard(objectAt("AutoBotPartyPrepareWindow/_scrollRect"), hero));
            runSeconds(0.5f);
        }
        tap("AutoBotPartyPrepareWindow/_send");
        waitUntil([&] { return standin().player("autobot.settings.heroes") == standin::Json(heroes); });
        waitUntil([&] { return topWindowName() == "AutoBotSettingsWindow"; });
        waitForInterface();
    }

    /// The crew's faces in the Orders window: each slot that holds a hero shows its face, inside the crew's panel.
    void expectTheCrewShown(std::size_t crew) {
        objectAt("AutoBotSettingsWindow/_scrollRect")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0);
        runFrames(2);
        const Rect panel = RectTransform::of(objectAt("AutoBotSettingsWindow/_party"))->screenRect();
        std::size_t shown = 0;
        for (const Ref<HeroRequementEvent>& slot : SceneObject::findAllOfType<HeroRequementEvent>()) {
            if (!slot->object()->activeInHierarchy() || slot->id().empty()) {
                continue;
            }
            ++shown;
            const Rect face = RectTransform::of(slot->object()->findDescendant("_portrait"))->screenRect();
            EXPECT_EQ(panel.intersection(face), face) << slot->id() << " lies outside the crew's panel";
        }
        EXPECT_EQ(shown, crew);
        EXPECT_THAT(InterfaceChecks::imagesWithoutAPicture(), testing::IsEmpty());
    }

    Ref<SceneObject> claimButtonOf(const std::string& ident) {
        for (const Ref<AutoBotLogViewItem>& item : SceneObject::findAllOfType<AutoBotLogViewItem>()) {
            if (item->object()->activeInHierarchy() && item->Data() && item->Data()->ident == ident) {
                return item->object()->findDescendant("_claimBtn");
            }
        }
        throw Error("no entry " + ident + " is shown");
    }
};

TEST_F(AutoBotJourney, TheFirstMateSailsWithItsCrewAndItsLogbookPaysOutWithTheGearOfItsBag) {
    startAs("veteran");
    waitForInterface();
    EXPECT_FALSE(gearTurns());

    openFromNavigation("bot_settings", "AutoBotSettingsWindow");
    chooseCrew({"bram", "pip"});

    tap("AutoBotSettingsWindow/_toggleBot");
    waitUntil([&] { return standin().player("autobot.is_on") == 1; });
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"autobot_settings", "autobot_settings", "autobot_toggle"}));
    saveShot("AutoBotSettingsOn");
    tap("AutoBotSettingsWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    waitForInterface();
    EXPECT_TRUE(gearTurns());

    // Two battles: the first brings a bag of gear.
    for (int battle = 1; battle <= 2; ++battle) {
        standin().advance(61);
        waitUntil([&] { return standin().player("autobot.log").size() == static_cast<std::size_t>(battle); });
    }
    waitForInterface();
    openFromNavigation("bot_log", "AutoBotLogWindow");
    const Ref<AutoBotLogWindow> log = topWindow<AutoBotLogWindow>();
    ASSERT_EQ(log->content().count(), 2);
    EXPECT_EQ(log->content()[0]->ident, "2") << "the newest entry comes first";
    saveShot("AutoBotLog");

    // A battle won brings 240 gold; the veteran's patron level adds 5 %, shown in the log and paid.
    EXPECT_TRUE(showsText("252"));
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    tap(claimButtonOf("1"));
    waitUntil([&] { return bool(SceneObject::findOfType<RewardBlender>()); });
    waitUntil([&] { return standin().player("autobot.log.1.is_claimed") == true; });
    EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold + 252);
    waitForNetwork();
    const std::vector<std::string> sent = sentCommands();
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{"autobot_claim_reward", "booster_open"}));
    EXPECT_EQ(standin().player("inventory.by_type.booster.bag_sailor"), 0);
}

// The one button of Set sail and Drop anchor gives one order however quickly it is tapped: three taps on Set sail set
// sail, two on Drop anchor drop anchor, and the button then reads what the server holds. On a fast line the later taps
// come after the answer, which has turned the button's caption under the finger; on a slow one, before it.
TEST_F(AutoBotJourney, QuickTapsOnTheFirstMatesButtonGiveOneOrder) {
    constexpr float kBetweenTaps = 0.1f;
    startAs("veteran");
    waitForInterface();
    openFromNavigation("bot_settings", "AutoBotSettingsWindow");
    chooseCrew({"bram", "pip"});
    const std::size_t before = standin().requests("autobot_toggle").size();
    const Vec2 button = pointOn("AutoBotSettingsWindow/_toggleBot");
    const struct {
        // Whole seconds on the stand-in's clock: two, so that the answer comes after the last tap.
        int answerDelay;
        int taps;
        int isOn;
        const char* caption;
    } orders[] = {{0, 3, 1, "Drop anchor"}, {0, 2, 0, "Set sail"}, {2, 3, 1, "Drop anchor"}, {2, 2, 0, "Set sail"}};
    for (std::size_t order = 0; order < std::size(orders); ++order) {
        SCOPED_TRACE(format("{0} after {1} s", orders[order].caption, orders[order].answerDelay));
        if (orders[order].answerDelay > 0) {
            standin().delay("autobot_toggle", orders[order].answerDelay);
        }
        for (int tap = 0; tap < orders[order].taps; ++tap) {
            tapAt(button);
            runSeconds(kBetweenTaps);
        }
        waitUntil([&] { return standin().player("autobot.is_on") == orders[order].isOn; });
        runSeconds(2);
        EXPECT_EQ(standin().requests("autobot_toggle").size(), before + order + 1);
        EXPECT_EQ(standin().player("autobot.is_on"), orders[order].isOn);
        EXPECT_TRUE(showsText(orders[order].caption));
        EXPECT_TRUE(showsText(orders[order].isOn ? "At sea" : "Ashore"));
        waitForInterface();
    }
}

// A first mate that the player has not got locks its button. A tap shows why rather than the first mate's windows, and
// the tooltip's lower area leads once to the subscription that brings one, unless subscriptions are locked for the
// player.
TEST_F(AutoBotJourney, ALockedFirstMatesTooltipLeadsToTheSubscriptionThatBringsIt) {
    useProfile("veteran");
    for (const int subscriptionsLocked : {0, 1}) {
        SCOPED_TRACE(subscriptionsLocked);
        standin().editPlayer(
            {{"autobot", {{"enabled", 0}}}, {"flags", {{"prem_subscription_lock", subscriptionsLocked}}}});
        subscriptionsLocked ? relaunch() : start();
        waitForInterface();
        tap("TransitionPanel/autobot");
        waitUntil([&] { return bool(SceneObject::findOfType<Tooltip>()); });
        runSeconds(0.5f);
        EXPECT_FALSE(canTap("TransitionPanel/bot_settings"));
        EXPECT_FALSE(canTap("TransitionPanel/bot_log"));
        EXPECT_EQ(topWindowName(), "");
        const Ref<SceneObject> area =
            SceneObject::findOfType<Tooltip>()->object()->findDescendant("_redirectBottomArea");
        ASSERT_EQ(area->activeSelf(), subscriptionsLocked == 0);
        if (subscriptionsLocked == 0) {
            EXPECT_EQ(RectTransform::of(area)->size(), Vec2(360, 240));
            tap(area);
            waitUntil([&] { return topWindowName() == "ShopWindow"; });
            waitForInterface();
            EXPECT_TRUE(canTap("share_captain/buySubscribtionButton")) << "the subscriptions are on show";
            EXPECT_EQ(SceneObject::findAllOfType<ShopWindow>().count(), 1);
        }
    }
}

// An order to sail with nobody aboard is refused at once with its reason, and the Orders never say "At sea" beside a
// status that says the first mate is stopped: neither after the refused order nor when the server stops it at sea.
TEST_F(AutoBotJourney, WithNoCrewTheFirstMateIsNotSentOutSaysWhyAndItsOrdersShowItInPort) {
    startAs("veteran");
    waitForInterface();
    openFromNavigation("bot_settings", "AutoBotSettingsWindow");
    tap("AutoBotSettingsWindow/_toggleBot");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    saveShot("AutoBotSettingsNoCrew");
    EXPECT_TRUE(showsText("Your first mate has no crew."));
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "AutoBotSettingsWindow"; });
    waitForInterface();
    EXPECT_THAT(sentCommands(), testing::Not(testing::Contains("autobot_toggle")));
    EXPECT_NE(standin().player("autobot.is_on"), 1);
    EXPECT_TRUE(showsText("Ashore"));
    EXPECT_FALSE(showsText("At sea"));

    chooseCrew({"bram", "pip", "teko"});
    tap("AutoBotSettingsWindow/_toggleBot");
    waitUntil([&] { return standin().player("autobot.is_on") == 1 && showsText("Looking for a target."); });
    EXPECT_TRUE(showsText("At sea"));
    expectTheCrewShown(3);
    saveShot("AutoBotSettingsCrew");

    // Switched on, and stopped by the server for a tired crew.
    standin().push("autobot_update", {{"autobot", {{"status", "stamina_lose"}}}});
    waitUntil([&] { return showsText("Stopped: the crew is too tired."); });
    EXPECT_FALSE(showsText("At sea"));
    EXPECT_TRUE(showsText("Drop anchor")) << "the switch still switches it off";
    saveShot("AutoBotSettingsStopped");

    relaunch();
    waitForInterface();
    openFromNavigation("bot_settings", "AutoBotSettingsWindow");
    expectTheCrewShown(3);
}

} // namespace
} // namespace tw
