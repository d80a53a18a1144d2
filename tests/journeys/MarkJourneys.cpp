// The red "!" (or a count) says that something waits to be claimed, so it stands only where a claim can be made; what
// is only new carries a word on a plate. Played in English and in Italian, whose word for "new" takes the gender of
// what it names, and looked at in the shapes of a tablet and of a long phone.
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"
#include "standin/features/Clans.h"
#include "standin/rules/Call.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using standin::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class Marks : public Journey, public testing::WithParamInterface<std::string> {
protected:
    Marks() { useProfile("veteran"); }

    /// The veteran, speaking the language, with what the test arranged before.
    void startSpeaking() {
        standin().editPlayer({{"game_profile", {{standin().userId(), {{"locale", GetParam()}}}}}});
        start();
        waitForInterface();
    }

    /// What the marks shown under the object say, each after where it stands: "claim" on a claim button, "holder"
    /// elsewhere on it.
    static List<std::string> marksOf(const Ref<SceneObject>& holder) {
        List<std::string> marks;
        for (const Ref<NotificationWidget>& mark : holder->getComponentsInChildren<NotificationWidget>()) {
            if (!mark->object()->activeInHierarchy()) {
                continue;
            }
            bool onClaim = false;
            for (Ref<SceneObject> up = mark->object(); up && up != holder; up = up->parent()) {
                onClaim = onClaim || text::contains(up->name(), "laim");
            }
            const std::string word = mark->object()->findDescendant("maintext")->getComponent<Text>()->text();
            marks.push_back(std::string(onClaim ? "claim " : "holder ") + word);
        }
        return marks;
    }

    /// The word plate of what is new, in the language spoken.
    static std::string plate(const std::string& key) {
        return "holder " + service<ILocalization>()->localizedOrKey(key);
    }

    void openFromTheNavigationPanel(const std::string& tab, const std::string& entry, const std::string& window) {
        tap("TransitionPanel/" + tab);
        waitForInterface();
        tap("TransitionPanel/" + entry);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }

    /// Fails on what a player would see go wrong, and keeps a picture at each shape, in the language spoken.
    void lookAtEachShape(const std::string& name) { Journey::lookAtEachShape(name + "_" + GetParam()); }
};

// The Diamonds card holds packs and the tide chest to subscribe to; the rank subscription's share, which waits, is
// claimed on the Shares list. Once the tide chest's diamonds wait, its card on the Diamonds list claims them.
TEST_P(Marks, TheDiamondsCardIsMarkedOnlyForDiamondsItsListCanClaim) {
    startSpeaking();
    ASSERT_TRUE(standin().player("quests.current").contains("quest_share_mate_daily")) << "the share waits";
    press("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    waitForInterface();
    EXPECT_THAT(marksOf(objectAt("ShopCategoriesWindow/premium")), IsEmpty());
    lookAtEachShape("DiamondsCardUnmarked");

    standin().act("a tide chest bought", [](standin::Call& call) {
        call.set("subscriptions.active.tide_chest", {{"option", "monthly"},
                                                     {"status", "active"},
                                                     {"rewards", Json::array({Json::array({"premium", 40})})},
                                                     {"last_accure", call.now() - 3600},
                                                     {"expired_at", call.now() + 29 * 86400}});
    });
    waitUntil([&] { return !marksOf(objectAt("ShopCategoriesWindow/premium")).empty(); });
    EXPECT_THAT(marksOf(objectAt("ShopCategoriesWindow/premium")), ElementsAre("holder 1"));
    press("ShopCategoriesWindow/premium/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    EXPECT_TRUE(canTap("tide_chest_monthly/claimButton")) << "the claim that the mark told of";
}

// A task just come asks nothing of the player yet, so it says "New"; a done one has its claim's "!" alone.
TEST_P(Marks, ANewHeroTaskSaysNewAndADoneOneAsksForItsClaim) {
    standin().editPlayer(
        {{"hero_tasks", {{"active", {{"task_2", {{"status", "complete"}, {"=run_team", {"bram", "pip"}}}}}}}}});
    startSpeaking();
    openFromTheNavigationPanel("quest", "hero_tasks", "HeroTasksListWindow");
    EXPECT_THAT(marksOf(topWindow<HeroTasksListWindow>()->card("task_1")->object()),
                ElementsAre(plate("dialog/tasks/new")));
    EXPECT_THAT(marksOf(topWindow<HeroTasksListWindow>()->card("task_2")->object()), ElementsAre("claim !"));
    lookAtEachShape("HeroTaskMarks");
}

// A hunt that a crewmate has just started asks for a fight, not a claim: the boss's row says "New".
TEST_P(Marks, ABossHuntJustStartedSaysNew) {
    standin().editPlayer({{"clan.events",
                           {{"event_7",
                             {{"id", "event_7"},
                              {"ident", "bell_warden"},
                              {"value", 120},
                              {"status", "open"},
                              {"started_at", standin::serverTimeText(standin().now() - 3600)},
                              {"ended_at", standin::serverTimeText(standin().now() + 20 * 3600)},
                              {"data", {{"2004", {{"diff", 120}, {"count", 2}}}}}}}}}});
    startSpeaking();
    // The clan's badges follow its events from the first answer that carries the clan's ladder data on.
    standin().push("clan_ladder", {{"clan_data", {{"top", Json::array()}}}});
    runSeconds(0.5f);
    openFromTheNavigationPanel("clan", "clan_boss", "BossListWindow");
    EXPECT_THAT(marksOf(objectAt("BossListWindow/bell_warden")), ElementsAre(plate("dialog/boss/new")));
    lookAtEachShape("BossHuntMarks");
}

INSTANTIATE_TEST_SUITE_P(InTwoLanguages, Marks, testing::Values("en_US", "it_IT"));

} // namespace
} // namespace tw
