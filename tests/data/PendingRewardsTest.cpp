/*
 * Checks how rewards are held back: the model takes a server's diff at once, but a deferred reward
 * is announced, and its gold can be spent, when its handle is disposed. The fixture starts a game
 * with 80 gold and 10 experience, then collects announcements and errors in `heard`, in order.
 * Tests send a request, let the scripted server answer or refuse it, and compare `heard` with the
 * lists of waiting level-ups, regions and boosters. Boosters inside a reward lead to further
 * requests, which the fake model sends through the same accruer.
 */
#include "data/PlayerDataTest.h"

#include "game/data/missions/RegionTemplate.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/rewards/BoosterOpener.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/store/Booster.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/BoosterScreenWaiter.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Boosters = BoosterOpener::Boosters;

List<std::string> idsOf(const Boosters& boosters) {
    return boosters.map([](const Ptr<BoosterWrapper>& booster) { return booster->boosterId; });
}

/// Opens boosters through the pending-reward service, as the real model does.
struct FakeBoosterModel final : IBoosterScreenModel {
    void Dispose() override {}
    Ptr<PlayerHero> heroFromInventory(const std::string&) const override { return nullptr; }
    // Calls neither callback, so nothing may wait for a result from this overload.
    void openBooster(const Ptr<BoosterWrapper>&, OnOpened, OnError) override {}

    // Accepts any id and makes a new wrapper on each call, so two boosters with one id stay
    // separate objects.
    Ptr<BoosterWrapper> getBoosterWrapper(const std::string& id) override {
        const auto booster = make<BoosterWrapper>();
        booster->boosterId = id;
        return booster;
    }

    void showArrived(List<Ptr<BoosterWrapper>> boosters) override {
        IoCHelper::instantiate<BoosterScreenWaiter>()->init(std::move(boosters));
    }

    void openBooster(const std::string& id, Action<const Ptr<BoosterWrapper>&> onDone,
                     Action<const std::string&> onError) override {
        // The wrapper is made when the request is sent and filled when the answer comes. It has
        // its handle before `onDone` runs, so the receiver can dispose the booster's reward
        // straight away.
        const auto onOpened = [booster = getBoosterWrapper(id), onDone](const Ptr<RecompenseHandle>& handle) {
            booster->isOpened = true;
            booster->handle = handle;
            onDone(booster);
        };
        service<IRecompenseAccruer>()->sendWithDeferredAccrue(SMBase("booster_open"), onOpened, onError, true);
    }
};

class PendingRewardsTest : public PlayerDataTest {
protected:
    PendingRewardsTest() {
        // The fakes must be in place before `startGame`, which fetches the model and pushes the
        // first document, so that whatever is looked up during the start finds them.
        const auto boosters = fakeLibrary<Booster>();
        boosters->add("coins")->type = BoosterTypes::currency;
        boosters->add("crew")->type = BoosterTypes::hero;
        const auto regions = fakeLibrary<RegionTemplate>();
        regions->add("reef")->complete_quest = "reef_done";
        regions->add("lagoon")->complete_quest = "lagoon_done";
        ioc().replace<IBoosterScreenModel>(make<FakeBoosterModel>());
        ioc().replace<IQuestLibrary>(ioc().instantiate<AnyQuestLibrary>());
        startGame("{'exp': 10, 'wealth': {'gold': 80, 'battle_pass_points': 4}}");
        // Subscribed after the start, so loading the first 80 gold and 10 experience leaves no
        // entry in `heard`.
        accruer()->onRecompenseChanged += [this](const Ptr<PlayerWealth>& before, const Ptr<PlayerWealth>& after) {
            heard.push_back(format("gold {0}>{1}", before->gold, after->gold));
        };
        accruer()->onExperienceChanged +=
            [this](std::int64_t before, std::int64_t after) { heard.push_back(format("exp {0}>{1}", before, after)); };
    }

    Ptr<IRecompenseAccruer> accruer() const { return service<IRecompenseAccruer>(); }

    void askForReward() {
        // Cleared first, so that a handle seen later belongs to this request and not to an earlier
        // one.
        handle = nullptr;
        accruer()->sendWithDeferredAccrue(
            SMBase("claim"), [this](const Ptr<RecompenseHandle>& given) { handle = given; },
            [this](const std::string& error) { heard.push_back(error); });
    }

    void claim(std::string_view diff) {
        askForReward();
        server().answer("claim", diff);
    }

    // Tells whether the player can spend this much now, which may be less than `wealth->gold`:
    // with 180 in the model and 100 of it pending, 81 is too much.
    bool canPayGold(int gold) const {
        const auto price = make<RecompenseHelper>();
        price->gold = gold;
        return GOPlayerExtension::canPay(player(), price);
    }

    // Null until a reward is handed over. The reward stays pending while a test keeps this
    // undisposed.
    Ptr<RecompenseHandle> handle;
};

TEST_F(PendingRewardsTest, ARewardIsNeitherShownNorSpentUntilItsHandleIsDisposed) {
    claim("{'wealth': {'+gold': 100}}");
    EXPECT_EQ(player()->wealth->gold, 180);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(canPayGold(81));

    // A purchase made meanwhile is announced without the held 100: the model has 180 - 30 = 150,
    // so 80 drops to 50. The first dispose then adds 100, and the second must add nothing.
    push("buy", "{'wealth': {'+gold': -30}}");
    handle->Dispose();
    handle->Dispose();
    EXPECT_THAT(heard, ElementsAre("gold 80>50", "gold 50>150"));
    EXPECT_TRUE(canPayGold(150));
}

// Here the handle is disposed before the send's callback has even returned. The change must be
// neither lost nor announced again afterwards.
TEST_F(PendingRewardsTest, AHandleDisposedInsideItsOwnCallbackIsShownOnce) {
    accruer()->sendWithDeferredSilenced(SMBase("claim"), [](const Ptr<RecompenseHandle>& given) { given->Dispose(); },
                                        {});
    server().answer("claim", "{'+exp': 5, 'wealth': {'+gold': 1}}");
    EXPECT_THAT(heard, ElementsAre("gold 80>81", "exp 10>15"));
}

TEST_F(PendingRewardsTest, ExperienceAloneMovesTheBar) {
    push("gift", "{'+exp': 7}");
    EXPECT_THAT(heard, ElementsAre("exp 10>17"));
}

TEST_F(PendingRewardsTest, ARefusalOrAnUnreadableRewardHoldsNothingBack) {
    askForReward();
    server().refuse("claim", "too_late");
    // 5.0 is not accepted as a whole amount, so an error naming the field is logged and nothing is
    // held: the gold goes from 80 to 85 with no dispose. The handle still comes, so the caller is
    // not left waiting.
    claim("{'wealth': {'+gold': 5.0}}");
    expectError("wealth.gold");
    EXPECT_TRUE(handle);
    EXPECT_THAT(heard, ElementsAre("too_late", "gold 80>85"));
}

TEST_F(PendingRewardsTest, LevelUpsWaitInOrderUnlessTheTutorialHidesThem) {
    // Sent as 12 then 11, to show that the waiting list is sorted by level and not by arrival.
    push("level_up", "{'level': 12, 'wealth': {'+gold': 2}}");
    push("level_up", "{'level': 11, 'wealth': {'+gold': 1}}");
    const List<Ptr<LevelUpHandle>> waiting = accruer()->levelUpHandlers();
    ASSERT_EQ(waiting.count(), 2);
    EXPECT_EQ(waiting[0]->playerLevelReceived, 11);
    waiting[0]->Dispose();

    listen(service<IEventDispatcher>(), {"level_up"});
    // With this flag the level-up is announced at once and does not join the list. The 2 gold of
    // level 12 is still held: the model has 80 + 2 + 1 + 10 = 93, and 91 is shown.
    push("level_up", "{'level': 13, 'flags.skip_tutorial_hide_staff': 1, 'wealth': {'+gold': 10}}");
    EXPECT_THAT(heard, ElementsAre("gold 80>81", "gold 81>91", "level_up:13"));
    EXPECT_EQ(accruer()->levelUpHandlers().count(), 1);
}

TEST_F(PendingRewardsTest, ARegionsFinishedQuestIsQueuedOnce) {
    // Neither entry counts: `other` is finished but completes no region, and `reef_done` completes
    // one but is only active.
    push("quest", "{'quests.current': {'other': {'status': 'finished'}, 'reef_done': {'status': 'active'}}}");
    EXPECT_THAT(accruer()->regionCompletionHandlers(), IsEmpty());
    push("quest", "{'quests.current.reef_done.status': 'finished'}");
    // The same status sent again is no new completion, so the count stays at one.
    push("quest", "{'quests.current.reef_done.status': 'finished'}");
    EXPECT_EQ(accruer()->regionCompletionHandlers().count(), 1);
}

TEST_F(PendingRewardsTest, RegionsFinishedByOneUpdateAreAllQueued) {
    push("quest", "{'quests.current': {'reef_done': {'status': 'finished'}, 'lagoon_done': {'status': 'finished'}}}");
    const auto quests =
        accruer()->regionCompletionHandlers().map([](const Ptr<QuestWrapper>& quest) { return quest->template_->id; });
    EXPECT_THAT(quests, ElementsAre("reef_done", "lagoon_done"));
}

TEST_F(PendingRewardsTest, ARewardsBoostersAreOpenedOnceBeforeItIsHandedOver) {
    push("flag", "{'flags.boosters_open_after_tutorial': 1}");
    accruer()->addNotAutoOpenBosster("coins");
    // Four boosters arrive, yet two requests go out and two boosters end up in the list.
    claim("{'inventory.by_type': {'booster': {'+coins': 3, '+crew': 1}, 'gear': {'+sword:1': 1}}}");
    EXPECT_EQ(server().requests("booster_open").count(), 2);

    server().answer("booster_open", "{'wealth': {'+gold': 9}}");
    // One opening is still unanswered, so the reward is not handed over yet. A refusal also ends
    // an opening; otherwise one failure would keep the handle, and the blocked input, forever.
    EXPECT_FALSE(handle);
    server().refuse("booster_open", "jammed");
    expectError("jammed");
    EXPECT_TRUE(handle);
    EXPECT_THAT(idsOf(accruer()->boosterHandlers()), ElementsAre("crew", "coins"));
    // The claim itself brought no gold, so the 9 comes from the opened booster and waits like any
    // other reward.
    EXPECT_EQ(accruer()->totalPending()->gold, 9);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

// Each unit is a request: a count of thousands from a hostile or broken server would flood it and hold the game.
TEST_F(PendingRewardsTest, AHugeCountOfBoostersOpensABatchAndLeavesTheRestInTheInventory) {
    tolerateErrors("boosters came at once");
    // A standing reply, since the number of requests is not known beforehand.
    server().reply("booster_open", "{'wealth': {'+gold': 1}}");
    claim("{'inventory.by_type.booster': {'+coins': 5000, '+crew': 20}}");
    settle();
    const std::size_t opened = server().requests("booster_open").count();
    // The size of a batch is left open: any number from 1 to 100 passes, far below the 5020
    // boosters received.
    EXPECT_GT(opened, 0U);
    EXPECT_LE(opened, 100U);
    ASSERT_TRUE(handle);
    EXPECT_EQ(accruer()->boosterHandlers().count(), static_cast<int>(opened));
    EXPECT_EQ(player()->inventory->by_type.get("booster").get("coins"), 5000) << "what the server holds is kept";
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

TEST_F(PendingRewardsTest, BoostersHandedOutSurviveTheNextBatch) {
    server().reply("booster_open", "{'wealth': {'+gold': 9}}");
    claim("{'inventory.by_type.booster': {'+coins': 1}}");
    settle();
    // Taken before the second batch arrives and used after it, as a screen would do that still
    // shows the first boosters.
    const Boosters first = accruer()->boosterHandlers();

    push("gift", "{'flags.skip_tutorial_hide_staff': 1, 'inventory.by_type.booster': {'+crew': 1}}");
    ASSERT_THAT(idsOf(first), ElementsAre("coins"));
    // Both boosters bring 9 gold, announced in separate steps: 80 + 9 = 89, then 89 + 9 = 98. The
    // older handle must still release its own share after the newer batch.
    first[0]->handle->Dispose();
    EXPECT_THAT(heard, ElementsAre("gold 80>89", "gold 89>98"));
}

} // namespace
} // namespace tw
