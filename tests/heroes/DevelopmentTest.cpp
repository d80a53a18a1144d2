/*
 * Checks the models behind hero development: opening boosters, hero tasks, the mercenary market
 * and the automatic bot. Each test starts with the hero bram in the player's document, then feeds
 * the models with pushed changes or with answers to their requests, and reads back what they make
 * of them. Listeners that fill lists or counters show how often, and in which order, a model
 * reports.
 */
#include "base/Format.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/AvatarTemplate.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

class DevelopmentTest : public ModelTest {
protected:
    DevelopmentTest() {
        startGame(
            "{'level': 1, 'wealth.gold': 0, 'heroes.by_id.bram': {'id': 'bram', 'l': 15, 'status': 'available'}}");
    }
};

TEST_F(DevelopmentTest, ABoosterThatTheCatalogueLacksIsStillPresented) {
    const auto model = service<IBoosterScreenModel>();
    const Ptr<BoosterWrapper> booster = model->getBoosterWrapper("unlisted");
    model->openBooster(booster, {}, {});
    // Marlow arrives under "+by_id" as a whole new hero, while bram only gains 5 through "+exp".
    server().answer("booster_open", R"({'avatar': {'+available': {'ava_parrot': 1}}, 'heroes': {
        '+by_id': {'marlow': {'id': 'marlow', 'exp': 2}}, 'by_id': {'bram': {'+exp': 5, 'bonus_exp': 1}}}})");
    settle();

    // The missing look costs an error message only; the booster opens all the same.
    expectError("no look for the booster unlisted");
    ASSERT_TRUE(booster->isOpened);
    const auto describe = [](const BoosterHero& hero) {
        return format("{0} {1} {2} {3}", hero.id, hero.added, hero.bonusCount, hero.isNew);
    };
    // Each text holds the id, the amount added, the bonus and whether the hero is new. Bram comes
    // first although the answer names marlow before him.
    EXPECT_THAT(booster->heroes.map(describe), ElementsAre("bram 5 1 False", "marlow 2 0 True"));
    EXPECT_TRUE(booster->avatar_template);
}

TEST_F(DevelopmentTest, AnUnreadableBoosterReleasesItsReward) {
    std::string error;
    service<IBoosterScreenModel>()->openBooster("chest", {}, [&](const std::string& text) { error = text; });
    // The gold in this answer can be read but the hero part cannot. The 50 must not stay pending
    // for a presentation that will never come.
    server().answer("booster_open", "{'wealth': {'+gold': 50}, 'heroes.by_id.bram.stamina': 1}");
    settle();

    expectError("Can't parse heroes from the booster chest");
    EXPECT_EQ(error, "parse_error");
    EXPECT_EQ(service<IRecompenseAccruer>()->totalPending()->gold, 0);
}

TEST_F(DevelopmentTest, TasksListTheHeroesStillOwnedAndAClaimAlwaysCallsBack) {
    const auto model = service<IHeroTasksModel>();
    EXPECT_TRUE(model->tasks().empty());
    // The player does not own "gone", so the team of two shrinks to bram and the loss is logged.
    push("x", "{'=hero_tasks': {'active': {'t': {'status': 'run', 'run_team': ['gone', 'bram']}}}}");
    ASSERT_EQ(model->tasks().count(), 1);
    expectError("couldn't get hero by id'gone'");
    EXPECT_EQ(model->tasks()[0]->runTeam.count(), 1);

    List<int> gold;
    // A missing reward is noted as -1, which tells a refused claim from one that never called
    // back.
    const auto note = [&](const Ptr<RecompenseHelper>& reward) { gold.push_back(reward ? reward->gold : -1); };
    model->claim("t", note);
    server().refuse("hero_task_claim_rewards", "too_early");
    // After the refusal the same task can be claimed again, and this time the reward of 7 arrives.
    model->claim("t", note);
    server().answer("hero_task_claim_rewards", "{'wealth': {'+gold': 7}}");
    EXPECT_THAT(gold, ElementsAre(-1, 7));
}

TEST_F(DevelopmentTest, ATaskIsOfferedOwnHeroesThatFitASlotOnTheTabOfTheirState) {
    using enum BattlePrepareWindow::Tabs;
    const Ptr<PlayerHero> bram = player()->heroes->by_id.at("bram");
    const auto task = make<HeroTaskData>();
    const auto offeredOn = [&](auto tab) { return HeroTasksPresenter::meetsTabAndRequirement(tab, bram, *task); };
    // One slot asks for an epic hero and the other asks for nothing. Bram fits only the second,
    // and a single fitting slot is enough.
    task->team = {make<HeroRequirement>(), make<HeroRequirement>()};
    task->team[0]->hero_rarity = GOHeroRarity::epic;
    EXPECT_TRUE(offeredOn(Effective));
    EXPECT_FALSE(offeredOn(Recovering));

    // The pushes change the hero object that bram already points to, so the same lambda sees each
    // new status.
    push("x", "{'heroes.by_id.bram.status': 'recovery'}");
    EXPECT_FALSE(offeredOn(Effective));
    EXPECT_TRUE(offeredOn(Recovering));
    push("x", "{'heroes.by_id.bram.status': 'serve'}");
    EXPECT_FALSE(offeredOn(Recovering));

    push("x", "{'heroes.by_id.bram.status': 'available'}");
    // With the open slot gone only the epic one is left, and bram is no longer offered although he
    // is available again.
    task->team.removeAt(1);
    EXPECT_FALSE(offeredOn(Effective));
}

TEST_F(DevelopmentTest, UnusableMarketEntriesMoveBehindTheConfiguredOnes) {
    const auto model = service<IMercenaryModel>();
    const auto types = [&] {
        return model->getAvailableMarkets().map([](const Ptr<MarketItemGO>& entry) { return entry->type; });
    };
    using enum MarketType;
    EXPECT_TRUE(types().empty());
    push("x", "{'merc_event': {'rent_limit': 1}}");
    // The limit is 1 and nothing is on the rent list yet, so there is room to sell and "heroes"
    // goes to the end.
    EXPECT_THAT(types(), ElementsAre(sell, market, market, market, clan, heroes));
    push("x", "{'merc_event.rent_list.pip': {}}");
    // Pip now fills the single place, so "sell" and "heroes" change ends while the market and clan
    // entries keep their places between them.
    EXPECT_THAT(types(), ElementsAre(heroes, market, market, market, clan, sell));
}

TEST_F(DevelopmentTest, TheMarketIsFilteredAndAHireDropsThePricesFraction) {
    const auto model = service<IMercenaryModel>();
    const auto filter = make<MarketFilter>();
    filter->marketId = "m";
    filter->maxPrice = 100;
    filter->factions = {"tidewell"};
    // getMercListOnMarket() takes no filter, so the list read below depends on the one handed over
    // here.
    model->getMarketShortKeys(filter);
    push("x", R"({'mercenary.markets.m.list_to_rent': {'7:pip:90:100:3': 1, '8:pip:90:101:3': 1, '9:odo:90:5:3': 1,
                                                       '1001:pip:90:5:3': 1, 'broken:key': 1},
        'mercenary.merc_info': {'7.a': {'hero': {'id': 'pip', 'l': 3}}, '8.a': {'hero': {'id': 'pip', 'l': 3}},
                                '9.a': {'hero': {'id': 'odo', 'l': 3}}, '1001.a': {'hero': {'id': 'pip', 'l': 3}}}})");
    // Offer 7 costs exactly the limit of 100 and stays, while 8 at 101 goes. Odo costs only 5, so
    // it is not the price that keeps him out, and the key with too few parts is skipped.
    EXPECT_THAT(model->getMercListOnMarket().map([](const Ptr<MarketHeroGO>& offer) { return offer->name; }),
                ElementsAre("7"));

    List<MercError> errors;
    model->onHireError += [&](MercError error) { errors.push_back(error); };
    model->hireHero(3, "pip", 12.9f, "7", "m");
    // The fraction is dropped before multiplying: 12.9 becomes 12, and 3 times 12 is 36.
    // Multiplying first would give 38.
    EXPECT_THAT(server().lastRequest().dump(), testing::HasSubstr("\"price\":36"));
    push("merc_hire", "{'service_mercenary.result': {'status': 'error', 'message': 'wrong_price'}}");
    // The error text in the pushed result reaches listeners as an enum value.
    EXPECT_THAT(errors, ElementsAre(MercError::wrongPrice));
}

TEST_F(DevelopmentTest, APriceRangeIsAskedForOnceAndEarningsRoundUpForEachHirer) {
    const auto model = service<IMercenaryModel>();
    List<int> highest;
    model->onMercPrepareRangeLoad +=
        [&](const std::string&, const RentPrice& range) { highest.push_back(range.rentMax); };
    model->requestPriceRange("bram");
    server().answerWithEvents(
        "mercenary_prepare",
        {server().event("merc_prepare", "{'service_mercenary.result.res': {'price': 50, 'price_range': [25, 75]}}")});
    // The range is known by now, so the listener is called a second time without a second request.
    model->requestPriceRange("bram");
    EXPECT_THAT(highest, ElementsAre(75, 75));
    EXPECT_EQ(server().requests("mercenary_prepare").count(), 1);

    push("x", R"({'merc_reward.reward_detail': [{'bram': {'7': {'count': 1, 'hire_reward': 10.2},
                                                          '8': {'count': 2, 'hire_reward': 3.0}}}]})");
    const Ptr<MercEndHeroGO> earned = model->getMercEndHeroes().front();
    // Bram has two hirers: 10.2 rounds up to 11 and with 3 makes 14 gold, while the counts 1 and 2
    // make 3 fights.
    EXPECT_EQ(std::pair(earned->gold, earned->leftFights), std::pair(14, 3));
}

TEST_F(DevelopmentTest, TheBotHasAVictimOnlyWhileItIsAtWork) {
    const auto bot = service<IAutoBotModel>();
    int updates = 0;
    bot->onBotActiveUpdated += [&] { ++updates; };
    EXPECT_FALSE(bot->isAutoBotActive());

    // Status 0 without an attack time means that the bot is searching. The victim's type 0 makes
    // it a mission, so the same id does not match as a ship.
    push("x",
         "{'=autobot': {'enabled': 1, 'is_on': 1, 'status': 0, 'next_victim': {'type': 0, 'mission_id': 'cove'}}}");
    EXPECT_TRUE(bot->isAutoBotActive());
    EXPECT_EQ(bot->botStatus(), AutoBotStatus::search);
    EXPECT_TRUE(bot->isCurrentPveVictim("cove"));
    EXPECT_FALSE(bot->isCurrebtPvpShipVictim("cove"));

    // Only the attack time is added; the status stays 0, and the bot counts as fighting.
    push("x", "{'autobot.next_victim.attack_time': 2000000000}");
    EXPECT_EQ(bot->botStatus(), AutoBotStatus::fight);
    // Status 1 suspends the bot. The document still names the cove, but it no longer counts as a
    // victim.
    push("x", "{'autobot.status': 1}");
    EXPECT_FALSE(bot->isCurrentPveVictim("cove"));
    // Each of the three pushes is reported once.
    EXPECT_EQ(updates, 3);
}

TEST_F(DevelopmentTest, WithoutItsSectionTheBotIsOffAndItsSettingsTravelWholeAsText) {
    const auto bot = service<IAutoBotModel>();
    EXPECT_FALSE(bot->isAutoBotEnabled());
    EXPECT_FALSE(bot->isAutoBotActiveAndEnabled());
    EXPECT_FALSE(bot->nextVictim());
    EXPECT_EQ(bot->partyLimit(), 0);
    EXPECT_FALSE(bot->isCurrentPveVictim(""));
    EXPECT_FALSE(bot->isCurrebtPvpShipVictim(""));
    const Ptr<GOAutoBotSettings> fresh = bot->botSettings();
    // Every call makes a new object, so a caller can edit its copy without touching the model
    // until the settings are sent.
    EXPECT_NE(fresh.get(), bot->botSettings().get());
    EXPECT_EQ(fresh->mode, BotAgression::easy);
    EXPECT_EQ(fresh->pve + fresh->pvp_ships, 0);

    fresh->mode = BotAgression::hard;
    fresh->pvp_ships = 1;
    bot->updSettingsAutoBot(fresh);
    // All the fields travel, including the unchanged heroes and pve, and the mode goes as its name
    // and not as a number.
    EXPECT_EQ(server().lastRequest("autobot_settings")["args"].dump(),
              R"({"heroes":[],"pve":0,"pvp_ships":1,"mode":"hard"})");

    // On but not granted is off; a suspended bot has no victim, whatever the document still names.
    push("x", "{'=autobot': {'enabled': 0, 'is_on': 1, 'status': 1, 'limit': 3,"
              " 'next_victim': {'type': 1, 'user_id': '42', 'attack_time': 5}}}");
    EXPECT_FALSE(bot->isAutoBotActive());
    EXPECT_EQ(bot->partyLimit(), 3);
    EXPECT_EQ(bot->botStatus(), AutoBotStatus::suspend);
    EXPECT_FALSE(bot->isCurrebtPvpShipVictim("42"));
    // The three listeners share one list, so the check also fixes their order: victim, settings,
    // then activity.
    List<std::string> heard;
    bot->onNextVictimUpdated += [&](const Ptr<GOAutoBotNextVictim>& victim) { heard.push_back(victim->user_id); };
    bot->onBotSettingsUpdated +=
        [&](const Ptr<GOAutoBotSettings>& settings) { heard.push_back(enumName(settings->mode)); };
    bot->onBotActiveUpdated += [&](bool active) { heard.push_back(active ? "on" : "off"); };
    // Without the leading "=" the push merges into the section, so the victim "42" named before is
    // still there to be reported.
    push("x", "{'autobot': {'enabled': 1, 'is_on': 0, 'status': 0}}");
    // The mode heard is "easy" although "hard" was sent: sending settings does not change what the
    // player's document says.
    EXPECT_THAT(heard, testing::ElementsAre("42", "easy", "off"));
    EXPECT_TRUE(bot->isAutoBotEnabled());
    EXPECT_FALSE(bot->isAutoBotActive());
    // With status 0 the victim counts again even though the bot is switched off; its type 1 makes
    // it a ship and not a mission.
    EXPECT_TRUE(bot->isCurrebtPvpShipVictim("42"));
    EXPECT_FALSE(bot->isCurrentPveVictim("42"));
}

} // namespace
} // namespace tw
