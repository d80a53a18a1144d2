/*
 * Checks how the hero list, hero actions, restore prices, disassembly and the team follow changes
 * to player data. The fixture starts a game with two owned heroes and records each hero update as
 * a short text. Tests then push diffs in the server's form, or set rule values directly, and
 * compare the recorded texts, the model's answers or the commands sent. Pushes build on one
 * another within a test, so their order is part of what is expected.
 */
#include "base/Format.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/heroes/development/disassembly/IDisassembleModel.h"
#include "game/server/IServerTime.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

// Holds the starting roster: bram, level 5 and available, and pip, level 2 and recovering with no
// stamina. Other heroes such as nalu start out locked, which several tests rely on.
class HeroCollectionTest : public ModelTest {
protected:
    HeroCollectionTest() {
        startGame(R"({'flags.stamina_recharge': 1, 'wealth.gold': 100, 'heroes.by_id': {
            'bram': {'id': 'bram', 'l': 5, 'exp': 99, 'status': 'available', 'stamina': 100},
            'pip': {'id': 'pip', 'l': 2, 'status': 'recovery', 'stamina': 0}}})");
        // The list is asked for once before the handler is attached, so nothing that this first
        // call sets off can land in updates.
        model->allHeroes();
        model->onHeroUpdated += [this](const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
            // Writes id, old level and new level, with -1 when the hero is gone altogether: a hire
            // of level 3 that leaves reads "1:7:odo 3>-1".
            updates.push_back(format("{0} {1}>{2}", before->id, before->l, after ? after->l : -1));
        };
    }

    Ptr<PlayerHero> hero(const std::string& id) const {
        return model->allHeroes().find([&](const Ptr<PlayerHero>& entry) { return entry->id == id; });
    }

    // This initialiser runs before the constructor body, so the service is fetched ahead of
    // startGame and has to remain the one in use afterwards.
    const Ptr<IHeroCollectionModel> model = service<IHeroCollectionModel>();
    List<std::string> updates;
};

TEST_F(HeroCollectionTest, FollowsHeroesAndHiresWithoutMovingThem) {
    const int listed = service<IHeroesLibrary>()->heroesCount();
    EXPECT_TRUE(PlayerHeroExtension::isLocked(hero("nalu")));

    // Two keys touch bram in one push, yet one update is expected for him. Removing pip gives "pip
    // 2>0": he falls back to a locked hero of level 0 and is not reported as gone.
    push("x", "{'heroes.by_id': {'bram': {'l': 6}, '+bram': {'exp': 1}, '-pip': 1}}");
    push("x", "{'mercs': {'1:7:odo': {'id': 'odo', 'l': 3, 'expired_at': 99}}}");
    push("x", "{'mercs': {'-1:7:odo': 1}}");

    // A newly arrived hire is reported with the same level on both sides, 3>3, since it has no
    // earlier state.
    EXPECT_THAT(updates, ElementsAre("bram 5>6", "pip 2>0", "1:7:odo 3>3", "1:7:odo 3>-1"));
    // The count is back to the library's number, and pip, though lost, still stands second. Code
    // that remembers a place in the list depends on this.
    EXPECT_EQ(model->heroes().count(), listed);
    EXPECT_EQ(model->heroes()[0], model->allHeroes()[0]);
    EXPECT_TRUE(PlayerHeroExtension::isLocked(model->heroes()[1]));
    EXPECT_EQ(model->allHeroes().back()->status, GOHeroStatus::none);
}

TEST_F(HeroCollectionTest, AFactionEventRedrawsTheCardsOfItsFactionOnce) {
    push("x", "{'scheduler_events.faction.faction': 'neutral'}");
    // The same event pushed again must cause no further updates. Levels read 0>0 because the cards
    // are redrawn though the heroes themselves did not change.
    push("x", "{'scheduler_events.faction.faction': 'neutral'}");
    EXPECT_THAT(updates, ElementsAre("odo 0>0", "sable 0>0", "yrsa 0>0"));
}

TEST_F(HeroCollectionTest, TellsWhatAHeroCanDo) {
    const auto describe = [&](const std::string& id) {
        // Asks the model afresh on each call, so the same helper shows the state before and after
        // the server's answer.
        const HeroChanges can = model->heroChangeable(hero(id));
        return std::tuple(can.isUpgradable, can.isEnhanceable, can.enhanceNeedLevel, can.isSkippable);
    };
    // A need level of -1 means that no level is missing. Pip, at level 2, is told 5 instead, and
    // he alone can be skipped because he is recovering.
    EXPECT_EQ(describe("bram"), std::tuple(true, true, -1, false));
    EXPECT_EQ(describe("pip"), std::tuple(false, false, 5, true));
    EXPECT_EQ(model->minimumParams()->hp, hero("pip")->goHero->BaseMaxHealth);

    // Nalu is locked, so the upgrade must stop before any request is sent.
    model->upgrade("nalu");
    model->enhance("bram", Recompense::battle_points);
    server().answer("hero_enhance", "{'heroes.by_id.bram.enhancement': 3}");
    EXPECT_TRUE(server().requests("hero_upgrade").empty());
    // At enhancement 3 bram can go no further, while the need level stays -1: the refusal does not
    // come from his level.
    EXPECT_EQ(describe("bram"), std::tuple(true, false, -1, false));
}

TEST_F(HeroCollectionTest, PricesARestoreByTheWaitAndTheWeight) {
    IHeroesLibrary& rules = *service<IHeroesLibrary>();
    // The rules are fixed here so that the expected prices do not move with the game's content.
    rules.maxRestorePrice = 100;
    rules.hero_w_shrink_coef = 97;
    rules.hero_min_weight = 145;
    rules.staminaPartRestoreTime = 3600;
    const Ptr<PlayerHero> pip = player()->heroes->by_id.at("pip");
    // Writes the three inputs straight into pip's live record and returns the premium price, or -1
    // when the model gives no price object. Each call overwrites what the previous one set.
    const auto priceAt = [&](float weight, int stamina, int secondsToNextPart) {
        pip->goHero->BaseWeight = weight;
        pip->stamina = stamina;
        pip->stamina_timestamp = service<IServerTime>()->nowTimestamp() + secondsToNextPart;
        const Ptr<RecompenseHelper> price = model->skipRecoverPrice(pip);
        return price ? price->premium : -1;
    };
    // Without the flag pushed next, even a long wait has no price. The same inputs cost 52 once it
    // is set.
    EXPECT_EQ(priceAt(245, 50, 3600), -1);

    push("x", "{'flags.not_free_skip_stamina': 1}");
    // The next part is due in exactly staminaFreeRestoreTime, so the limit itself still counts as
    // free.
    EXPECT_EQ(priceAt(245, 75, rules.staminaFreeRestoreTime), -1);
    EXPECT_EQ(priceAt(245, 50, 3600), 52);
    EXPECT_EQ(priceAt(245, 0, 3600), 100);
    // A weight of 10 lies below hero_min_weight of 145, and the price must still be positive.
    EXPECT_EQ(priceAt(10, 0, 3600), 3);

    // Drops earlier requests so that the final list holds just the two skips. Pip still has the
    // inputs of the last priceAt call; what changes between the skips is the free-skip item, which
    // switches the command.
    server().clearRequests();
    model->skipRecover("pip");
    push("x", "{'inventory.by_type.consumable.stamina_free_skip': 1}");
    model->skipRecover("pip");
    EXPECT_THAT(server().commands(), ElementsAre("hero_skip_time", "hero_skip_time_free"));
}

TEST_F(HeroCollectionTest, APatronsStaminaBonusShortensEachPartsWait) {
    IHeroesLibrary& rules = *service<IHeroesLibrary>();
    rules.staminaPartRestoreTime = 3600;
    const Ptr<PlayerHero> pip = player()->heroes->by_id.at("pip");
    // Two parts short, the first due now: the wait is one part's recovery.
    pip->stamina = pip->goHero->MaxStamina - 2 * rules.battleStaminaCost;
    pip->stamina_timestamp = service<IServerTime>()->nowTimestamp();
    EXPECT_EQ(model->timeUntilFullStamina(pip), 3600);
    // The wait is divided by one plus the bonus: 3600 / 1.5 = 2400, and 3600 / 1.3 = 2769.2, which
    // comes out as 2770. The second push replaces the first bonus; added together they would give
    // 3600 / 1.8 = 2000.
    for (const auto& [bonus, wait] : {std::pair{"0.5", 2400}, {"0.3", 2770}}) {
        push("x", std::string("{'vip_status.stamina_regen_bonus': ") + bonus + "}");
        EXPECT_EQ(model->timeUntilFullStamina(pip), wait) << "bonus " << bonus;
    }
}

TEST_F(HeroCollectionTest, DisassemblySparesDefendersAndShowsOnlyTheLastPair) {
    const auto disassembly = service<IDisassembleModel>();
    const auto idOf = [](const Ptr<PlayerHero>& entry) { return entry->id; };
    // Being on the defending team bars bram from being sacrificed, but he may still receive.
    push("x", "{'defenders.team': [{'id': 'bram', 'l': 5}]}");
    EXPECT_THAT(disassembly->taketoDisassebleCard().map(idOf), ElementsAre("bram", "pip"));
    EXPECT_THAT(disassembly->takefromDisassebleCard().map(idOf), ElementsAre("pip"));
    EXPECT_FALSE(disassembly->canDisassemble());

    List<int> counts;
    disassembly->OnDevourcePrepare += [&](const Ptr<GODevouredPrepareInfo>& terms) { counts.push_back(terms->count); };
    // Two pairs are asked for before either answer arrives. The answer for pip:bram then comes too
    // late and must raise no event, so the one count seen is 2, from bram:pip.
    disassembly->getPrepareCard("pip", "bram");
    disassembly->getPrepareCard("bram", "pip");
    push("x", "{'heroes.devoured': {'pip:bram': {'count': 1}}}");
    push("x", "{'heroes.devoured': {'bram:pip': {'count': 2}}}");
    EXPECT_THAT(counts, ElementsAre(2));
}

// A hero that is away (on duty, rented out, in love) or that a clan request asks cards for is never offered as the
// one to sacrifice, though each may still receive.
TEST_F(HeroCollectionTest, DisassemblyOffersNoHeroThatIsAwayOrAskedForByTheClan) {
    // Nalu is available, so the clan request is the one thing that can keep her off the list of
    // heroes to sacrifice.
    push("x",
         "{'heroes.by_id': {"
         "'odo': {'id': 'odo', 'l': 2, 'status': 'on_duty'}, 'sable': {'id': 'sable', 'l': 2, 'status': 'serve'},"
         "'yrsa': {'id': 'yrsa', 'l': 2, 'status': 'in_love'}, 'nalu': {'id': 'nalu', 'l': 2, 'status': 'available'}},"
         "'clan.requests.11': {'user_id': 1, 'data': {'hero': 'nalu', 'goal': 10}}}");
    const auto disassembly = service<IDisassembleModel>();
    // Sorts the ids, so these checks say nothing about the order in which the model lists heroes.
    const auto ids = [](const List<Ptr<PlayerHero>>& heroes) {
        auto names = heroes.map([](const Ptr<PlayerHero>& entry) { return entry->id; });
        names.sort();
        return names;
    };
    EXPECT_THAT(ids(disassembly->takefromDisassebleCard()), ElementsAre("bram", "pip"));
    EXPECT_THAT(ids(disassembly->taketoDisassebleCard()), ElementsAre("bram", "nalu", "odo", "pip", "sable", "yrsa"));
}

TEST_F(HeroCollectionTest, TheTeamListsCopiesOfOwnAndHiredHeroesAndSkipsAnUnknownId) {
    // The unknown "ghost" is dropped without leaving a gap, so the hire is team[1] and bram
    // team[2]. The hire is named by its key in the team but appears under the plain hero id "odo".
    push("x", "{'heroes.team': ['pip', 'ghost', '1:7:odo', 'bram'],"
              "'heroes.by_id.bram': {'gear_level': 2, 'paint': [{'item_id': 'tar'}], 'merc_id': 'm', 'expired_at': 5},"
              "'mercs': {'1:7:odo': {'id': 'odo', 'l': 3, 'stamina': 40, 'expired_at': 99,"
              "                      'paint': [{'item_id': 'tar'}]}}}");
    const Ptr<PlayerHeroes> heroes = player()->heroes;
    const List<Ptr<PlayerHero>> team = heroes->teamHeroes();
    ASSERT_THAT(team.map([](const Ptr<PlayerHero>& entry) { return entry->id; }), ElementsAre("pip", "odo", "bram"));

    const Ptr<PlayerHero> bram = heroes->by_id.get("bram");
    // An own hero is a new record that shares the original's goHero, so a change to goHero through
    // the copy would reach the player's hero too. Paint and merc_id are left behind.
    EXPECT_NE(team[2], bram);
    EXPECT_EQ(team[2]->goHero, bram->goHero);
    EXPECT_EQ(team[2]->gear_level, 2);
    EXPECT_EQ(team[2]->expired_at, 5);
    EXPECT_TRUE(team[2]->paint.empty());
    EXPECT_TRUE(team[2]->merc_id.empty());

    const Ptr<PlayerHero> hire = player()->mercs.get("1:7:odo");
    // A hire, unlike an own hero, gets a goHero of its own, built at the hire's level 3, and keeps
    // its paint.
    EXPECT_NE(team[1]->goHero, hire->goHero);
    EXPECT_EQ(team[1]->goHero->ExpToNextLvl, 100);
    EXPECT_EQ(team[1]->goHero->ExpToCurrentLvl, 0);
    EXPECT_EQ(team[1]->goHero->Level, 3);
    EXPECT_EQ(team[1]->stamina, 40);
    EXPECT_EQ(team[1]->expired_at, 99);
    EXPECT_EQ(team[1]->paint.count(), 1);
    // With a fourth argument of 2, stamina becomes two battles' worth in place of the hire's own
    // 40.
    EXPECT_EQ(PlayerHeroExtension::copyMerc(hire, "m2", "odo", 2)->stamina,
              2 * service<IHeroesLibrary>()->battleStaminaCost);
}

TEST_F(HeroCollectionTest, ATaskSlotTakesAHeroOfItsRarityAndOfItsFactionUnlessAnyWill) {
    // This local variable hides the fixture's hero() method for the rest of the test.
    const auto hero = make<PlayerHero>();
    hero->goHero = make<GOHero>();
    hero->goHero->Faction = GOHeroFaction::eng;
    hero->goHero->Rarity = GOHeroRarity::rare;
    // Both ":any" and an empty faction accept whatever faction the hero has. Rarity must match
    // exactly: a rare hero fails a slot for epic and a slot for common alike.
    const struct {
        const char* faction;
        GOHeroRarity rarity;
        bool meets;
    } cases[] = {
        {":any", GOHeroRarity::rare, true},    {"", GOHeroRarity::rare, true},
        {"eng", GOHeroRarity::rare, true},     {"eng", GOHeroRarity::epic, false},
        {"native", GOHeroRarity::rare, false}, {":any", GOHeroRarity::common, false},
    };
    for (const auto& [faction, rarity, meets] : cases) {
        HeroRequirement slot;
        slot.hero_faction = faction;
        slot.hero_rarity = rarity;
        EXPECT_EQ(HeroRequirementExtension::meets(*hero, slot), meets) << faction << " " << enumName(rarity);
    }
    EXPECT_EQ(PlayerHero::getEnhanceLevelString(3), "III");
    EXPECT_EQ(PlayerHero::getEnhanceLevelString(-1), "");
}

} // namespace
} // namespace tw
namespace tw {
namespace {

/// A hire key that names no hire of a known hero is passed over, and the rest of the diff still counts.
TEST_F(HeroCollectionTest, AMercenaryDiffThatNamesNoHeroIsPassedOver) {
    // Just the third key counts: "odo" lacks the form of a hire key, and "1:7:nobody" names a hero
    // that does not exist.
    push("x", "{'mercs': {'odo': {'id': 'odo', 'l': 3}, '1:7:nobody': {'id': 'nobody', 'l': 3}, "
              "'1:7:odo': {'id': 'odo', 'l': 3}}}");
    push("x", "{'mercs.1:7:odo.l': 4}");
    // Removing the two passed-over keys must be as quiet as adding them, with no update and no
    // error in the log.
    push("x", "{'mercs': {'-odo': 1, '-1:7:nobody': 1}}");

    EXPECT_THAT(updates, ElementsAre("1:7:odo 3>3", "1:7:odo 3>4"));
    EXPECT_EQ(model->allHeroes().back()->id, "1:7:odo");
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("[Error]")));
}

} // namespace
} // namespace tw
