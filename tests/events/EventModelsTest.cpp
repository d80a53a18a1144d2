/*
 * Pushes changes and answers through a scripted server and checks what the event models make of
 * them. A change lands in the player's state, the models read it from there, and a test looks at
 * the model, at what its callbacks kept or at the requests it sent. Times in the changes are
 * measured against a server clock that the fixture sets to 1000 and that a test moves on by hand.
 */
#include "base/Format.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/events/defenders/IDefendersScreenModel.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/server/IServerTime.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using testing::ElementsAre;

class Events : public GameTest {
protected:
    Events() {
        installSampleData();
        service<IServerTime>()->updateKnownServerTime(1000);
        service<IPlayerState>();
    }

    // The diff is merged into the state: a dotted key reaches into nested objects and leaves their
    // other fields alone, '=' before a key replaces the old value whole, and '+' adds to a number.
    void change(std::string_view diff) { server().push("sync", diff); }
};

TEST_F(Events, AHuntRunsThroughItsLastSecondAndFinishesOnce) {
    const auto hunt = service<ITreasureHuntModel>();
    int finishes = 0;
    hunt->onEventFinished += [&] { ++finishes; };
    change("{'thunt': {'available': {'hunt_1': 1, 'hunt_2': 1}, 'active': {'ident': 'hunt_1', 'status': 'Sleep'}, "
           "'event_active.expired_at': 1000}}");
    EXPECT_TRUE(hunt->isEventAvalible("hunt_1"));
    EXPECT_FALSE(hunt->isEventAvalible("hunt_2"));
    EXPECT_EQ(make<TreasureHuntEventWrapper>("unknown")->getStatus(), THStatus::sleep);
    EXPECT_TRUE(make<TreasureHuntEventWrapper>("hunt_2")->missionWrapper());

    // The clock stood at 1000, the same as expired_at, so this step takes the hunt past its end.
    // Expiry stops it being active but raises no finish; that comes once, with the changes below.
    advance(1000);
    EXPECT_FALSE(hunt->isEventsActive());
    EXPECT_EQ(finishes, 0);
    change("{'thunt.rewards.rewards': [['gold', 5]]}");
    change("{'thunt.active.status': 'complete'}");
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(hunt->hasCurrentReward());
}

// A hunt the server has scheduled but offered nothing in is no hunt, and a log it never sent draws nothing; an empty
// offer list is a hunt that runs out of events, and an empty log is one to redraw empty.
TEST_F(Events, AnAbsentOfferListOrLogIsNotAnEmptyOne) {
    const auto hunt = service<ITreasureHuntModel>();
    int loads = 0;
    // The '=' leaves neither 'available' nor 'log' behind. The time, 1000, lies between 500 and
    // 2000, so it is the lack of offers that keeps the hunt inactive, not the clock.
    change("{'=thunt': {'event_active': {'started_at': 500, 'expired_at': 2000}}}");
    hunt->loadLogUsersInfo([&] { ++loads; });
    EXPECT_FALSE(hunt->isEventsActive());
    EXPECT_EQ(loads, 0);

    change("{'thunt.available': {}, 'thunt.log': []}");
    hunt->loadLogUsersInfo([&] { ++loads; });
    EXPECT_TRUE(hunt->isEventsActive());
    EXPECT_FALSE(hunt->isEventsAvalible());
    EXPECT_EQ(loads, 1);
}

TEST_F(Events, AClaimPassesOnOnlyItsOwnEventsReward) {
    List<int> claimed;
    const auto keep = [&](const Ptr<RecompenseHelper>& reward) { claimed.push_back(reward->gold); };
    service<ITreasureHuntModel>()->claim(keep);
    service<ITournamentModel>()->claim("regatta", keep);
    // The first claim is still unanswered, so this one sends nothing. The refusal below ends that
    // claim without a reward, which lets the third call send a request again.
    service<ITournamentModel>()->claim("regatta", keep);
    EXPECT_EQ(server().requests("tournament_claim_rewards").count(), 1) << "one claim at a time";
    server().refuse("tournament_claim_rewards", "not_finished");
    service<ITournamentModel>()->claim("regatta", keep);
    for (const char* command : {"treasure_hunt_claim_rewards", "tournament_claim_rewards"}) {
        // Each answer holds an ordinary sync worth 1 gold and the command's own event worth 5. The
        // callback must get 5, neither 1 nor the sum 6, and the refused claim must add no entry.
        server().answerWithEvents(
            command, {server().event("sync", "{'+wealth.gold': 1}"), server().event(command, "{'+wealth.gold': 5}")});
    }
    EXPECT_THAT(claimed, ElementsAre(5, 5));
}

// The treasure shows only with the claim's answer: one that the server loses is given up at the bound of a request, so
// that the window gives the claim back and the way back brings the hunt as the server has it.
TEST_F(Events, ATreasureWhoseClaimIsNeverAnsweredIsGivenUp) {
    tolerateErrors("given up");
    List<std::string> errors;
    service<ITreasureHuntModel>()->claim({}, [&](const std::string& error) { errors.push_back(error); });
    advance(31'000);
    EXPECT_THAT(errors, ElementsAre("disconnected"));
}

TEST_F(Events, OnlyThePlaceAboveCanBeAttackedAndOnlyActivePlacesAreSaved) {
    // Only b, one place above me, can be attacked: a is two above and c is below. The prize table
    // names place 2 alone, so b's row carries the 9 gold.
    change("{'tournaments.active.regatta': {'rewards': [[2, [['gold', 9]]]], "
           "'users': {'a': {'place': 1}, 'b': {'place': 2}, 'me': {'place': 3}, 'c': {'place': 4}}}}");
    const auto data = service<IPlayerState>()->state()->tournaments->getAllData("regatta");
    const auto rows = TournamentPlacesExtension::usersWrapped(data, "me", -1);
    EXPECT_THAT(rows.map([](const auto& row) { return int(row->isAttackable); }), ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(rows[1]->reward->gold, 9);
    EXPECT_FALSE(rows[1]->placeChanged);
    EXPECT_EQ(rows[2]->placeChanged, -1);
    EXPECT_TRUE(TournamentPlacesExtension::usersWrapped(data, "stranger", 0).empty());

    service<ITournamentModel>()->place("regatta", 3);
    service<ITournamentModel>()->place("ended", 1);
    service<ITournamentModel>()->save({"regatta"});
    // With the model out of the container, the next request builds a new one that knows only what
    // was saved. 'ended' was not in the list given to save, so its place is gone.
    ioc().remove<ITournamentModel>();
    EXPECT_EQ(service<ITournamentModel>()->place("regatta"), 3);
    EXPECT_FALSE(service<ITournamentModel>()->place("ended"));
}

TEST_F(Events, FactionMilestonesCountAsFarAsTheCountersReach) {
    const auto event = service<IFactionEventModel>();
    int updates = 0;
    event->onDataUpdate += [&] { ++updates; };
    EXPECT_EQ(event->getRequirements().front()->value, 10);
    // Each step merges into the state left by the one before. With a at 4 of 5 the first milestone
    // is not reached. At 5 it is, and the second counts through its 'done' although 5 is short of
    // 9, which gives 2; b at 1 then meets the third, which gives 3.
    const std::pair<const char*, int> steps[] = {
        {"{'faction': 'native', 'status': 'run'}", -1},
        {"{'tier': {'tier': 1, 'milestones': [{'a': {'goal': 5}}, {'a': {'goal': 9, 'done': true}}, "
         "{'b': {'goal': 1}}]}}",
         0},
        {"{'counters.a': 4}", 0},
        {"{'counters.a': 5}", 2},
        {"{'counters.b': 1}", 3}};
    for (const auto& [diff, milestone] : steps) {
        change(format("{{'scheduler_events.faction': {0}}}", diff));
        EXPECT_EQ(event->getMilestoneAfterCheck(), milestone) << diff;
    }
    change("{'scheduler_events.coupling.id': 'c'}");
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(event->getCurrentSettings()->milestones[0].at("hero_dodge")->hero_id, "teko");
}

// The rewards on offer are those of the last stage done: every stage keeps its entry in the tier's list.
TEST_F(Events, TheFactionRewardsOnOfferFollowTheStagesDone) {
    change("{'scheduler_events.faction': {'faction': 'native', 'status': 'run', 'free_reward': [['gold', 5]], 'tier': "
           "{'tier': 1, 'rewards': [{'offer_for_prem': {'is_buyed': true}}, {'offer_for_prem': {'is_buyed': false}}, "
           "{}]}}}");
    // A current milestone above 0 counts as one more stage, so {2, 0} and {1, 1} both point at
    // entry 1, whose premium offer is not bought yet. Entry 0 is bought and entry 2 has no offer,
    // so the other cases give false.
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, false}, {1, 0, false}, {2, 0, true}, {1, 1, true}, {3, 0, false}};
    for (const auto& [completed, current, premium] : cases) {
        change(format("{{'scheduler_events.faction': {{'completed_milestone': {0}, 'cur_milestone': {1}}}}}", completed,
                      current));
        const Ptr<GOFactionEvent> event = service<IFactionEventModel>()->faction_event();
        const int stage = std::max(completed + (current > 0) - 1, 0);
        EXPECT_EQ(event->getCurrentReward(), event->tier->rewards[stage]) << completed << current;
        EXPECT_EQ(event->premRewardAvalible(), premium) << completed << current;
        EXPECT_TRUE(event->freeRewardAvalible());
    }
}

TEST_F(Events, APairIsFoundByItsHeroesNotByItsKey) {
    const auto event = service<IEventHeroTaskModel>();
    List<Ptr<EventCardProbabilityData>> cards;
    event->onPairPrepare += [&](const List<Ptr<EventCardProbabilityData>>& prepared, int, float) { cards = prepared; };
    // The heroes are named in the opposite order to the answer's pair, and the other pair's key
    // holds both names as text, since "hero_12" begins with "hero_1". Only comparing whole hero
    // names finds the right pair.
    event->preparePair("hero_2", "hero_1");
    server().answer("coupling_prepare", R"({'scheduler_events.coupling.pairs': {
        'hero_12|hero_2': {'pair': ['hero_12', 'hero_2']},
        'hero_1|hero_2': {'pair': ['hero_1', 'hero_2'], 'reward': [['marlow', '0.25', '2'], ['', 'x']]}}})");
    ASSERT_EQ(cards.count(), 2);
    EXPECT_EQ(cards[0]->rarity, GOHeroRarity::legendary);
    EXPECT_EQ(cards[0]->prob, 0.25f);
    EXPECT_EQ(cards[1]->num, 0);
    event->sendPair();
    EXPECT_EQ(server().lastRequest("coupling_send")["args"]["key"].text(), "hero_1|hero_2");

    bool ended = false;
    event->onEventEnd += [&] { ended = true; };
    change("{'=scheduler_events.coupling': null}");
    EXPECT_TRUE(ended);
}

TEST_F(Events, OnlyNewDefendersCostGoldAndAComposedTeamOutlivesUpdates) {
    for (const char* id : {"bram", "pip", "nalu"}) {
        change(format("{{'heroes.by_id.{0}': {{'id': '{0}', 'l': 2, 'status': 'available'}}}}", id));
    }
    const auto model = service<IDefendersScreenModel>();
    List<int> teamChanges;
    model->onDefendersChanged += [&](bool teamChanged) { teamChanges.push_back(teamChanged); };
    change("{'=defenders.team': [{'id': 'bram', 'l': 1}, {'id': 'pip', 'l': 1}]}");
    model->prepareChanges();
    model->removeHero("bram");
    model->swapHero("", "bram");
    // Starts as true so that the check sees the model write false: bram left and came back, so the
    // team is unchanged and costs nothing.
    bool isChanged = true;
    EXPECT_EQ(model->getChangePrice(isChanged)->gold, 0);
    EXPECT_FALSE(isChanged);

    model->swapHero("pip", "nalu");
    change("{'heroes.by_id.nalu.l': 5}");
    change("{'defenders.message': 'arr'}");
    const Ptr<PlayerHero> nalu = model->newTeamList()->current().front();
    // Only nalu is new, so bram adds nothing. The price goes up to a multiple of 10: an exact 63
    // allows 63 to 73, where 70 is the only one.
    const int exactPrice = nalu->goHero->Weight / 4 + 20;
    const int gold = model->getChangePrice(isChanged)->gold;
    EXPECT_EQ(nalu->l, 5);
    EXPECT_TRUE(isChanged);
    EXPECT_EQ(gold % 10, 0);
    EXPECT_NEAR(gold, exactPrice + 5, 5);
    EXPECT_THAT(teamChanges, ElementsAre(1, 0, 0));
}

} // namespace
} // namespace tw
