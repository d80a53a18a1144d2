// A veteran plays the whole game in one run, by touch over the real protocol: every feature is reached from the map,
// does its main thing, and gives the map back. Each step checks what the screen shows and what crossed the wire.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/settings/IGameSettings.h"
#include "game/events/pair/views/EventHeroTaskPrepareWindow.h"
#include "game/graphics/Quality.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/collection/HeroCollectionWindow.h"
#include "game/notifications/news/NewsFeedViewItem.h"
#include "game/profile/window/ProfileWindow.h"
#include "game/ships/ShipsBattleController.h"
#include "game/ships/techtree/scene/CabinInfo.h"
#include "game/store/vip/VIPStatusInfoWindow.h"
#include "standin/features/Quests.h"
#include "standin/rules/Call.h"
#include "support/game/ClanQuests.h"
#include "support/game/ClanWars.h"
#include "support/game/FirstMateLog.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Json;

// The region's scene name doubles as the screen name that counts as "the map": a step has given
// the map back only when this screen is shown again.
constexpr char kRegion[] = "sc_region_1";
constexpr char kEncounter[] = "rum_runners@sc_region_1";
// Upper limit in seconds for a battle to reach its result window, far above the 60 that slower
// screen changes get. A battle that ends sooner ends the wait sooner.
constexpr float kBattleSeconds = 240;
// Bounds the loop in backToTheMap(), so that a window that will not close ends in a wait that runs
// out and not in an endless run of Backs.
constexpr int kMostBacks = 8;

// The steps share one game and one server, so whatever a step sends, spends or claims is still
// there for the next. A step may expect a total of exactly 1 only if no earlier step sends the
// same command; otherwise it takes the count first and compares with that. Each step starts on the
// region map and ends with backToTheMap().
class VeteranJourney : public Journey {
protected:
    // The profile is chosen on construction, before arrange() edits the player.
    VeteranJourney() { useProfile("veteran"); }

    // Counts over the whole run so far, not since the step began.
    std::size_t sent(const std::string& command) { return standin().requests(command).size(); }
    bool inputBlocked() { return service<IGameEffects>()->inputBlocked(); }
    // All three conditions are needed: another screen can also be without a window, and the right
    // screen can still be refusing input while something opens or closes.
    bool isIdleOnTheMap() { return screenName() == kRegion && topWindowName().empty() && !inputBlocked(); }

    /// What the labels of the top window say, for a step that is stuck.
    std::string topWindowsTexts() {
        // Stays empty when no window is open, so the failure message can ask for it at any moment.
        std::string said;
        if (const std::string top = topWindowName(); !top.empty()) {
            for (const Ref<Text>& label : objectAt(top)->getComponentsInChildren<Text>()) {
                // Labels that are hidden, themselves or through a parent, add nothing, so the
                // message holds only what a player could read.
                said += label->object()->activeInHierarchy() ? "\"" + label->text() + "\" " : "";
            }
        }
        return said;
    }

    // For buttons that turn up some time after the previous press, such as those that follow one
    // another on the way into a battle.
    void pressWhenReady(std::string_view path) {
        waitUntil([&] { return canTap(path); });
        press(path);
    }

    /// Backs out of whatever is open, window by window and screen by screen, as a player would.
    void backToTheMap() {
        // Does nothing when the map is already idle, so a step may call it whatever state it ends
        // in. With two windows open, it presses Back twice and the third check of the condition
        // ends the loop.
        for (int backs = 0; backs < kMostBacks && !isIdleOnTheMap(); ++backs) {
            waitUntil([&] { return !inputBlocked() && !screenName().empty(); }, 60);
            waitForInterface();
            // Asked again after the waits, because a window may have closed or a screen changed by
            // itself in the meantime, and a Back pressed then would act on the map itself.
            if (isIdleOnTheMap()) {
                break;
            }
            pressBack();
            runSeconds(1);
        }
        // After the last Back the screen change may still be running. This wait also decides the
        // outcome when all eight Backs are used up and the map is still not there.
        waitUntil([&] { return isIdleOnTheMap(); }, 60);
        waitForInterface();
    }

    // The group button is always looked for under TransitionPanel, while the entry is used as
    // given, so callers pass its whole path. The window name must match exactly: a name with a
    // suffix for its state would not end the wait.
    void openFromNavigation(const std::string& group, const std::string& entry, const std::string& window) {
        press("TransitionPanel/" + group);
        press(entry);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }

    // Compares the game's own copy of the wealth with the server's, which shows that the game
    // applied the replies and did not drift. Clan points are not among the values compared, so the
    // steps that earn or spend them check the server's number themselves.
    void expectWealthAsTheServerHoldsIt() {
        const Ptr<PlayerWealth> wealth = service<IPlayerState>()->state()->wealth;
        EXPECT_EQ(standin().player("wealth.gold"), wealth->gold);
        EXPECT_EQ(standin().player("wealth.premium"), wealth->premium);
        EXPECT_EQ(standin().player("wealth.battle_points"), wealth->battle_points);
    }

    /// What the steps need beyond the veteran's own: no blade of the crafted kind in stock, so that one is made,
    /// a battle of the first mate's to claim, a war of the clan at sea whose battles have begun, and a clan quest over
    /// with its reward to claim.
    void arrange() {
        // All of this is put in place before start(), so the game finds it from its first look at
        // the player.
        arrangeAFirstMatesBattleToClaim(standin());
        // With a blade left in stock the craft step would have nothing to make, and its check for
        // one gear_craft request would fail.
        standin().editPlayer({{"inventory", {{"by_type", {{"gear", {{"=native_blade:2", 0}}}}}}}});
        arrangeWar(standin());
        arrangeAFinishedClanQuest(standin());
    }

    // The map and a battle.
    void fightAnEncounter() {
        // Read before the battle, because the step can only compare: the size of the spoils is not
        // fixed here, so the check at the end asks for more gold and not for an exact sum.
        const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
        // The encounter is tapped through its label, whose object is named after the encounter and
        // its region together.
        press(std::string("SceneObjectLabels/") + kEncounter + "/_iconBackground");
        pressWhenReady("fightButton");
        pressWhenReady("_startAutoBattleButton_affordable");
        pressWhenReady("_autobattleSkipButton");
        waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, kBattleSeconds);
        // An exact total works because this is the first battle of the run. A step that fights and
        // is placed before this one would break it.
        EXPECT_EQ(sent("battle_finish"), 1U);
        pressWhenReady("_claimButton");
        backToTheMap();
        EXPECT_GT(standin().player("wealth.gold").get<std::int64_t>(), gold);
        expectWealthAsTheServerHoldsIt();
    }

    // Heroes and gear.
    void levelAHeroAndCraftItsGear() {
        press("TransitionPanel/collection");
        waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
        // The search for the card below looks once and does not wait, so the cards need this time
        // to be there.
        runSeconds(1);
        // The card is found by the hero's id and not by its place in the list, so the sorting of
        // the collection does not matter.
        const Ref<HeroPortrait> nalu = topWindow<HeroCollectionWindow>()->getComponentsInChildren<HeroPortrait>().find(
            [](const Ref<HeroPortrait>& card) { return card->hero.as<PlayerHero>()->id == "nalu"; });
        tap(nalu->object());
        runSeconds(0.5f);
        openWindowWith("portraitContextMenu/_infoButton", "HeroInfoWindow");
        // The level is taken from the server before paying, so the check holds for whatever level
        // the profile starts with: from level 7 it would expect 8.
        const int level = standin().player("heroes.by_id.nalu.l").get<int>();
        press("_upgradePreviewButton");
        press("Upgrade_affordable");
        // Nothing waits between the press and this check, so it relies on press() coming back only
        // after the server has handled the upgrade.
        EXPECT_EQ(standin().player("heroes.by_id.nalu.l"), level + 1);
        EXPECT_EQ(sent("hero_upgrade"), 1U);

        press("_gearTab");
        // Slot 1 of the layout is the first entry, index 0, of the gear list on the server, as the
        // check below reads it.
        press("_gearLayout/1");
        press("_craftButton_affordable");
        EXPECT_EQ(standin().player("heroes.by_id.nalu.gear")[0]["equipped"], 1);
        EXPECT_EQ(sent("gear_craft"), 1U);
        expectWealthAsTheServerHoldsIt();
        backToTheMap();
    }

    /// A chest that the player receives opens on the spot.
    void continuePastTheChest() {
        // Shared by the steps that receive a chest. The screen comes up without a tap, so the
        // first thing to do is to wait for it.
        waitUntil([&] { return screenName() == "BoosterScreen" && !inputBlocked(); }, 60);
        waitForInterface();
        // The number of taps a chest takes is not fixed, and the button is not there at every
        // moment, so it is tried every 1.5 seconds, 20 times at most, which makes 30 seconds.
        // Running out of tries raises no failure here; the caller's next wait or check has to
        // notice it.
        for (int taps = 0; taps < 20 && screenName() == "BoosterScreen"; ++taps) {
            if (canTap("BoosterScreen/_continueButton")) {
                tap("BoosterScreen/_continueButton");
            }
            runSeconds(1.5f);
        }
    }

    void openAWonChest() {
        // Taken before the push, because the game sends the request to open by itself as soon as
        // the chest arrives.
        const std::size_t opened = sent("booster_open");
        // The server sends this unasked, as a reward that reaches the player in the middle of
        // play, and not as the answer to a request.
        standin().push("mail_reward", {{"inventory", {{"by_type", {{"booster", {{"+chest_doubloons", 1}}}}}}}});
        continuePastTheChest();
        EXPECT_EQ(sent("booster_open"), opened + 1);
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void visitTheMarket() {
        openWindowWith("_mercenaryButton", "MarketListWindow");
        press("MarketItem_market_2/_action");
        // The tap on the market item is what asks for the list, so the wait is for the request
        // itself, and the step ends without renting anyone.
        waitUntil([&] { return sent("mercenary_list_to_rent") == 1; });
        waitForInterface();
        EXPECT_GE(sent("mercenary_get_info"), 1U);
        backToTheMap();
    }

    void sendAHeroOnATask() {
        openFromNavigation("quest", "TransitionPanel/hero_tasks", "HeroTasksListWindow");
        press("_prepareButton");
        // The start shows once the task has all the heroes it wants.
        for (const Ref<HeroPortrait>& card :
             SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>()) {
            // Asked before each tap, so that no further card is touched once the team is complete.
            // The step therefore need not know how many heroes the task wants.
            if (canTap("_startButton")) {
                break;
            }
            tap(card->object());
            runSeconds(0.5f);
        }
        press("_startButton");
        // The request alone is not enough: the preparing window must also have given way to the
        // list, or the way back would start in the middle of that change.
        waitUntil([&] { return sent("hero_task_run") == 1 && topWindowName() == "HeroTasksListWindow"; });
        backToTheMap();
    }

    void disassembleAHero() {
        press("TransitionPanel/collection");
        press("HeroCollectionWindow/_disassembleButton");
        waitUntil([&] { return screenName() == "DisassembleScreen"; });
        waitForInterface();
        // The crew that sails to battle is kept whole: the hero given up is one who is not in it.
        const Json team = standin().player("heroes.team");
        // Each selector opens the hero list anew, so the cards are fetched inside the loop and not
        // kept from the first side to the second.
        for (const char* side : {"_leftSelector", "_rightSelector"}) {
            press(side);
            const auto cards = SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>();
            // The team is a list of ids, and a hero fits when the search runs to its end. With a
            // team of "a" and "b", the card of "a" is passed over and the card of "c" is taken.
            const Ref<HeroPortrait> card = cards.find([&](const Ref<HeroPortrait>& portrait) {
                const std::string id = portrait->hero.as<PlayerHero>()->id;
                return std::find(team.begin(), team.end(), id) == team.end();
            });
            // Stops the step before an empty reference is used. The macro returns from the method,
            // which is why the method has to return void.
            ASSERT_TRUE(card) << side;
            tap(card->object());
            runSeconds(0.5f);
            press("_select");
        }
        // The pay button may not exist yet when the second hero is selected, so both its presence
        // and its visibility are waited for.
        waitUntil([&] {
            const Ref<SceneObject> pay = SceneObject::findActive("_disassebleBtn_affordable");
            return pay && pay->activeInHierarchy();
        });
        // One preparing request covers both heroes: choosing the first alone must not send one.
        EXPECT_EQ(sent("devour_prepare"), 1U);
        press("_disassebleBtn_affordable");
        // The warning does not have to appear, so it is answered only if it is there. Both ways
        // lead to the same request below.
        if (topWindowName() == "SimpleWarningWindow") {
            press("SimpleWarningWindow/okButton");
        }
        waitUntil([&] { return sent("devour_hero") == 1; });
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    // The shop, VIP, the battle pass and daily rewards.
    void buyGoldInTheShop() {
        const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
        openWindowWith("TransitionPanel/shop", "ShopCategoriesWindow");
        openWindowWith("ShopCategoriesWindow/gold/_openButton", "ShopWindow");
        press("gold_purse/buyButton_affordable");
        // The purse adds exactly 5000, so 12000 gold must become 17000. Waiting for equality also
        // means that a double purchase would never satisfy it.
        waitUntil([&] { return standin().player("wealth.gold").get<std::int64_t>() == gold + 5000; });
        EXPECT_EQ(sent("pack_buy"), 1U);
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void lookAtTheVipLevels() {
        openFromNavigation("quest", "TransitionPanel/vip_payments", "VIPStatusInfoWindow");
        EXPECT_GE(SceneObject::findAllOfType<VIPStatusInfoViewItem>().count(), 2) << "a card for each level";
        backToTheMap();
    }

    void claimAGoalOfTheBattlePass() {
        openFromNavigation("quest", "quests", "BattlePassWindow");
        press("ability_activate/_claimButton");
        waitUntil([&] { return standin().player("battle_pass.goals.ability_activate.is_claimed") == 1; });
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void claimTheDailyReward() {
        openFromNavigation("quest", "daily_rewards", "DailyRewardListWindow");
        press("daily_01/_claimButton");
        // A claimed reward leaves the list of current quests, so the server's entry turning null
        // is the sign that the claim went through.
        waitUntil([&] { return standin().player("quests.current.daily_reward_01").is_null(); });
        // The quest and achievement step sends the same command, so this exact total holds only
        // while the daily reward is claimed before it.
        EXPECT_EQ(sent("quest_claim_rewards"), 1U);
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    // The clan, its ladder and its store.
    void visitTheClan() {
        openFromNavigation("clan", "_subPanel/clan", "ClanWindow");
        // The window opens before the clan's data has arrived and shows its loading sign until
        // then.
        waitUntil([&] { return !objectAt("ClanWindow")->findDescendant("_loading")->activeSelf(); });
        EXPECT_GE(sent("get_clan_data"), 1U);
        backToTheMap();

        // The count is taken first, so that only a search sent by opening this window can end the
        // wait.
        const std::size_t searches = sent("clan_search");
        openFromNavigation("clan", "_subPanel/clan_search", "ClanListWindow");
        waitUntil([&] { return sent("clan_search") > searches; });
        backToTheMap();

        const std::int64_t points = standin().player("wealth.clan_points").get<std::int64_t>();
        openFromNavigation("clan", "_subPanel/clan_shop", "ShopWindow");
        press("0/buyButton_affordable");
        // The first item costs 120 clan points, so 500 points must become 380.
        waitUntil([&] { return standin().player("wealth.clan_points").get<std::int64_t>() == points - 120; });
        EXPECT_EQ(sent("clan_store_buy"), 1U);
        backToTheMap();
    }

    // Looked up on every call and not kept, because the controller belongs to a battle scene that
    // comes and goes.
    Ref<ShipsBattleController> sea() const { return SceneObject::findOfType<ShipsBattleController>(); }

    void fightAtSea() {
        // The encounter on the map has already sent one such request, so this battle must bring
        // the count from 1 to 2.
        const std::size_t battles = sent("battle_finish");
        waitUntil([&] { return canTap("_clanWarButton/Button"); });
        press("_clanWarButton/Button");
        waitUntil([&] { return screenName() == "ShipBattle" && !inputBlocked(); });
        waitForInterface();
        EXPECT_EQ(sea()->foesFleet().count(), 4);
        // The same button is pressed twice with different effects: the first press brings the
        // player to the state of waiting for the battle to start, and the second goes on from
        // there. Without the wait in between, the second press could arrive while the first is
        // still taking effect.
        press("stateButton");
        waitUntil([&] { return sea()->currentState() == ClanWarPlayerState::waiting_for_start_battle; }, 60);
        press("stateButton");
        pressWhenReady("_startAutoBattleButton_affordable");
        waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, kBattleSeconds);
        waitForInterface();
        EXPECT_EQ(sent("battle_finish"), battles + 1);
        press("BattleEndWindow/_closeButton");
        waitUntil([&] { return screenName() == "ShipBattle"; }, 60);
        backToTheMap();
    }

    void visitTheLeague() {
        // Opening the clan window sends the same command, so the step looks for a rise and not for
        // a total.
        const std::size_t asked = sent("get_clan_data");
        openFromNavigation("clan", "TransitionPanel/league", "LeagueWindow");
        waitUntil([&] { return !SceneObject::findAllOfType<DivisionElement>().empty(); });
        EXPECT_GT(sent("get_clan_data"), asked) << "the division's clans are asked for";
        backToTheMap();
    }

    void wakeTheBoss() {
        openFromNavigation("clan", "TransitionPanel/clan_boss", "BossListWindow");
        press("bell_warden/_activateButton");
        // The fight button shows that the game has taken in the woken boss, which the request
        // alone does not prove. The boss is not fought.
        waitUntil([&] { return sent("clan_event_activate") == 1 && canTap("bell_warden/_fightButton"); });
        EXPECT_EQ(standin().player("clan.events").size(), 1U);
        backToTheMap();
    }

    void claimTheClanQuest() {
        const std::int64_t points = standin().player("wealth.clan_points").get<std::int64_t>();
        openFromNavigation("clan", "TransitionPanel/clan_quests", "ClanQuestWindow");
        press("_claimButton");
        // The quest leaves the finished list on the server when it is claimed, and input comes
        // free again when the game is done showing it.
        waitUntil(
            [&] { return !standin().player("clan.events_finished").contains(kFinishedClanQuest) && !inputBlocked(); });
        EXPECT_EQ(sent("clan_event_claim_rewards"), 1U);
        EXPECT_EQ(standin().player("wealth.clan_points").get<std::int64_t>(), points + kClanQuestReward);
        backToTheMap();
    }

    // The quests and achievements.
    void claimAQuestAndAnAchievement() {
        // Enters two opened chests straight into the server's count of deeds, so that a quest has
        // something to claim without two more chests being played. The second after it gives the
        // game time to learn of it.
        standin().act("quest_check_goals", [](standin::Call& call) { standin::countDeed(call, "chest", 2); });
        runSeconds(1);
        // The daily reward was claimed with the same command. From a count of 1, the quest must
        // bring it to 2 and the achievement to 3.
        const std::size_t claims = sent("quest_claim_rewards");
        openFromNavigation("quest", "TransitionPanel/daily_quests", "QuestsWindow");
        press("QuestItem/_claimButton");
        waitUntil([&] { return sent("quest_claim_rewards") == claims + 1; });
        openWindowWith("QuestsWindow/_achievementsButton", "AchievementsWindow");
        press("AchievementItem/claimBtn");
        waitUntil([&] { return sent("quest_claim_rewards") == claims + 2; });
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void writeInTheChat() {
        const std::string text = "Fair winds from the veteran";
        press("_chatButton/_chatBtn");
        waitUntil([&] {
            // The chat opens with its loading sign up; the history has to be in before a message
            // is written.
            return topWindowName() == "ChatWindow" && !objectAt("ChatWindow")->findDescendant("_loading")->activeSelf();
        });
        waitForInterface();
        EXPECT_GE(sent("get_history"), 1U);
        tap("ChatWindow/_writeMessageBtn");
        type("ChatWindow/_customKeyb/testNativeEdit", text);
        pressEnter();
        // The proof is the message on the screen, not merely a request sent.
        waitUntil([&] { return showsText(text); });
        backToTheMap();
    }

    // A tournament, and the defence team.
    void enterATournament() {
        const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
        press("TransitionPanel/pvp");
        press("_subPanel/tournaments");
        waitUntil([&] { return topWindowName() == "TournamentPreviewWindow"; });
        waitForInterface();
        press("TournamentPreviewWindow/_enterButton_affordable");
        waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
        // The entry fee is exactly 1000 gold, taken by the time the tournament's own window is on
        // top.
        EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold - 1000);
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void lookUpThePlayersLadder() {
        const std::size_t asked = sent("user_ladder");
        openFromNavigation("pvp", "_subPanel/players_ladder", "LadderWindow");
        waitUntil([&] { return sent("user_ladder") > asked; });
        backToTheMap();
    }

    void setTheDefenceTeamsTaunt() {
        openFromNavigation("pvp", "_subPanel/defenders", "DefendersWindow");
        press("DefendersWindow/messageSubWindowButton");
        // Takes the first button of the sub-window, whichever taunt that is, so the check below
        // asks only that the server's message is not empty.
        tap(objectAt("DefendersWindow")
                ->findDescendant("TauntMessageSubWindow")
                ->getComponentInChildren<Button>()
                ->object());
        waitUntil([&] { return sent("defenders_set_message") == 1; });
        EXPECT_FALSE(standin().player("defenders.message").get<std::string>().empty());
        backToTheMap();
    }

    // The timed events.
    void pickATreasureHunt() {
        openWindowWith("_treasureHuntButton", "TreasureHuntWindow");
        EXPECT_GE(sent("treasure_hunt_get_log"), 1U);
        press("TreasureHuntEventItem_hunt_1/_btnSelect");
        // Choosing a hunt first asks for confirmation; only after that does the battle's preparing
        // window open.
        waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
        press("SimpleWarningWindow/okButton");
        waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; }, 60);
        waitForInterface();
        press("_startBattleButton_affordable");
        fightShownBattle();
        EXPECT_GT(standin().player("missions.active.treasure_hunt_1.stash.turn_count").get<int>(), 0);
        press("BattleEndWindow/_claimButton");
        press("BattleEndWindow/_closeButton");
        // The event's window opens again by itself after the battle. Without waiting for it,
        // backToTheMap() could find the bare map just before the window appears and return too
        // early.
        waitUntil([&] { return screenName() == kRegion && topWindowName() == "TreasureHuntWindow"; }, 60);
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void claimTheFactionEventsFreeReward() {
        openWindowWith("_factionEventButton", "FactionEventWindow");
        press("FactionEventWindow/Free/_claimBtn");
        continuePastTheChest(); // the free reward holds one
        // Looks at both sides: here the mark that the player sees, and below the reward gone from
        // the server.
        waitUntil([&] { return objectAt("FactionEventWindow/Free/_claimed")->activeInHierarchy(); });
        EXPECT_TRUE(standin().player("scheduler_events.faction.free_reward").is_null());
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void sendAPairOnThePairEvent() {
        openWindowWith("_heroTaskEventButton", "EventHeroTaskWindow");
        // Locked until two heroes are chosen, which marks the window's name.
        openWindowWith("EventHeroTaskWindow/_prepareButton", "EventHeroTaskPrepareWindow_locked");
        // The first two heroes that are ready.
        const auto cards = objectAt("_scrollRect")->getComponentsInChildren<HeroPortrait>();
        for (int taken = 0; taken < 2; ++taken) {
            tap(cards[taken]->object());
            runSeconds(0.5f);
        }
        waitUntil([&] { return topWindow<EventHeroTaskPrepareWindow>()->canSend(); });
        waitForInterface();
        // The last preparing request is the one that counts, since only after the second tap can
        // it name both heroes.
        EXPECT_EQ(standin().requests("coupling_prepare").back().body.at("args").at("pair").size(), 2U);
        press("_send");
        waitUntil([&] { return sent("coupling_send") == 1 && topWindowName() == "EventHeroTaskWindow"; });
        backToTheMap();
    }

    void lookAtTheWeeklyConfrontation() {
        // This step leaves the region for the map of the whole world and has to come back by
        // itself, because backToTheMap() accepts only the region's screen as its goal.
        press("StatsPanel/backButton");
        waitUntil([&] { return screenName() == "GlobalMapScreen" && !inputBlocked(); });
        waitForInterface();
        const std::size_t previews = sent("battle_preview");
        press("SceneObjectLabels/weekly/_iconBackground");
        waitUntil([&] { return topWindowName() == "WeeklyWindow"; });
        waitForInterface();
        EXPECT_EQ(sent("battle_preview"), previews + 1);
        EXPECT_TRUE(showsText("Today's spoils"));
        // A single Back closes the window and stays on the world map. backToTheMap() would go on
        // pressing here, since this screen is never the one it looks for.
        pressBack();
        waitUntil([&] { return topWindowName().empty() && !inputBlocked(); });
        press("SceneObjectLabels/region_1/_iconBackground");
        press("RegionInfoWindow/_enterRegionButton");
        backToTheMap();
    }

    // The ship, the news, a profile, the bot and the settings.
    void visitTheShip() {
        // The ship is a screen with a window on top, so both are waited for, where
        // openFromNavigation() would wait for the window alone.
        press("TransitionPanel/quest");
        press("TransitionPanel/ship");
        waitUntil([&] { return screenName() == "TechTreeScreen" && topWindowName() == "ShipInfoWindow"; });
        waitForInterface();
        Ref<CabinInfo> cabin;
        waitUntil([&] {
            for (const Ref<SceneObject>& place : SceneObject::findWithTag("ShipCabin")) {
                // Keeps the cabin already found when later places in the list have other names. If
                // no cabin of that name is there yet, the next round of the wait searches again.
                cabin = place->name() == "ship_gold_buff" ? place->getComponentInChildren<CabinInfo>() : cabin;
            }
            return bool(cabin);
        });
        tap(cabin->object());
        waitUntil([&] { return topWindowName() == "ShipUpgradeWindow"; });
        waitForInterface();
        press("ShipUpgradeWindow/upgrade_affordable");
        waitUntil([&] { return sent("tech_tree_unlock_buff") == 1; });
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void readTheNews() {
        openWindowWith("_newsFeedButton", "NewsFeedWindow");
        Ref<NewsFeedViewItem> welcome;
        waitUntil([&] {
            for (const Ref<NewsFeedViewItem>& item : SceneObject::findAllOfType<NewsFeedViewItem>()) {
                // An item can be in the list before its data is, so the data is checked before its
                // name is read. An item found earlier in the round is kept.
                welcome = item->Data() && item->Data()->ident == "welcome" ? item : welcome;
            }
            return bool(welcome);
        });
        tap(welcome->object()->findDescendant("moreInfoButton"));
        waitUntil([&] { return topWindowName() == "NewsArticleWindow"; });
        waitForInterface();
        backToTheMap();
    }

    void lookAtTheOwnProfile() {
        const std::size_t profiles = sent("get_game_profile");
        press("StatsPanel/_avatarViewContainer");
        waitUntil([&] {
            const Ref<ProfileWindow> window = SceneObject::findOfType<ProfileWindow>();
            // The window being there is not enough: it counts as open once it has a tab to show.
            return window && window->shownTab().has_value();
        });
        EXPECT_GT(sent("get_game_profile"), profiles);
        backToTheMap();
    }

    void claimTheFirstMatesSpoils() {
        openFromNavigation("autobot", "TransitionPanel/bot_settings", "AutoBotSettingsWindow");
        backToTheMap();
        // Read after the visit to the settings and right before the log, so that the claim is the
        // only thing between the two readings.
        const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
        openFromNavigation("autobot", "TransitionPanel/bot_log", "AutoBotLogWindow");
        EXPECT_TRUE(showsText("315"));
        press("AutoBotLogWindow/_claimBtn");
        waitUntil([&] { return standin().player("autobot.log.1.is_claimed") == true; });
        EXPECT_EQ(sent("autobot_claim_reward"), 1U);
        EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold + kFirstMatesSpoilsWithTheVeteransBonus);
        backToTheMap();
        expectWealthAsTheServerHoldsIt();
    }

    void lowerTheGraphicsQuality() {
        openFromNavigation("extras", "TransitionPanel/settings", "SettingsWindow");
        press("graphics_quality/low");
        // Applied settings restart the game, which the player asked for: it is no error.
        tap("_applyButton");
        // The rest of the step runs in the restarted game, so the quality read below shows that
        // the choice outlived the restart.
        waitForGame();
        EXPECT_EQ(service<IGameSettings>()->settings()->graphics_quality, Quality::Low);
        backToTheMap();
    }
};

// The order is arrange, start, then the map: the steps rely on what arrange() put on the server
// and on beginning from an idle map.
TEST_F(VeteranJourney, PlaysEveryFeatureInOneRunByTouch) {
    arrange();
    start();
    backToTheMap();
    // The order matters where steps share a command: the encounter comes before the sea battle,
    // and the daily reward before the other quests. Names stand beside the calls so that a failure
    // can say where it happened.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"fightAnEncounter", [this] { fightAnEncounter(); }},
        {"levelAHeroAndCraftItsGear", [this] { levelAHeroAndCraftItsGear(); }},
        {"openAWonChest", [this] { openAWonChest(); }},
        {"visitTheMarket", [this] { visitTheMarket(); }},
        {"sendAHeroOnATask", [this] { sendAHeroOnATask(); }},
        {"disassembleAHero", [this] { disassembleAHero(); }},
        {"buyGoldInTheShop", [this] { buyGoldInTheShop(); }},
        {"lookAtTheVipLevels", [this] { lookAtTheVipLevels(); }},
        {"claimAGoalOfTheBattlePass", [this] { claimAGoalOfTheBattlePass(); }},
        {"claimTheDailyReward", [this] { claimTheDailyReward(); }},
        {"fightAtSea", [this] { fightAtSea(); }},
        {"visitTheClan", [this] { visitTheClan(); }},
        {"visitTheLeague", [this] { visitTheLeague(); }},
        {"wakeTheBoss", [this] { wakeTheBoss(); }},
        {"claimTheClanQuest", [this] { claimTheClanQuest(); }},
        {"claimAQuestAndAnAchievement", [this] { claimAQuestAndAnAchievement(); }},
        {"writeInTheChat", [this] { writeInTheChat(); }},
        {"enterATournament", [this] { enterATournament(); }},
        {"lookUpThePlayersLadder", [this] { lookUpThePlayersLadder(); }},
        {"setTheDefenceTeamsTaunt", [this] { setTheDefenceTeamsTaunt(); }},
        {"pickATreasureHunt", [this] { pickATreasureHunt(); }},
        {"claimTheFactionEventsFreeReward", [this] { claimTheFactionEventsFreeReward(); }},
        {"lookAtTheWeeklyConfrontation", [this] { lookAtTheWeeklyConfrontation(); }},
        {"sendAPairOnThePairEvent", [this] { sendAPairOnThePairEvent(); }},
        {"visitTheShip", [this] { visitTheShip(); }},
        {"readTheNews", [this] { readTheNews(); }},
        {"lookAtTheOwnProfile", [this] { lookAtTheOwnProfile(); }},
        {"claimTheFirstMatesSpoils", [this] { claimTheFirstMatesSpoils(); }},
        {"lowerTheGraphicsQuality", [this] { lowerTheGraphicsQuality(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // A step that throws ends the run, because the next one could not count on starting from
        // the map. Checks that merely fail are recorded and the run goes on. The window's texts
        // are gathered only on failure, while the stuck window is still open.
        ASSERT_NO_THROW(step()) << "in the step " << name << ", the top window saying: " << topWindowsTexts();
    }

    // Refused requests are collected over the whole run and each is reported as its own failure,
    // even if the step that sent it met all its checks.
    for (const standin::Request& refused : standin().refusals()) {
        ADD_FAILURE() << refused.name << " was refused: " << refused.error;
    }
}

} // namespace
} // namespace tw
