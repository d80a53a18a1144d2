#include "game/battle/entry/bot/IAutoBotModel.h"
#include "game/chat/IChatModel.h"
#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/clan/IClanModel.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/log/IClanLogModel.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/stash/IClanStashModel.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/ILadderModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/data/clan/ClanRows.h"
#include "game/data/clan/GOLadder.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/IProfileModel.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/schedule/ICooldownsUpdateModel.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/events/defenders/IDefendersScreenModel.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/heroes/development/disassembly/IDisassembleModel.h"
#include "game/heroes/development/gear/IGearModel.h"
#include "game/heroes/development/mercenary/IMercenaryModel.h"
#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/quest/IQuestController.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/store/battlepass/IBattlePassModel.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/purchases/IPurchaseProcessor.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/shop/StoreScreenModel.h"
#include "game/store/vip/IVIPStatusModel.h"
#include "support/game/SampleData.h"
#include "support/game/StandInTest.h"

namespace tw {
namespace {

// The fold over && resolves from left to right and stops at the first null, so the services listed
// after a missing one in the same call are not built.
template <class... Services>
void build() {
    EXPECT_TRUE((service<Services>() && ...));
}

/// The models of all features against the stand-in, with no screen. They are built before the session starts, as
/// start-up does, or once the player's document is in, as a window opened later finds them.
class IdleClient : public StandInTest, public testing::WithParamInterface<bool> {
protected:
    IdleClient() : StandInTest({.profile = "veteran"}) {}

    static bool buildsBeforeTheSession() { return GetParam(); }

    static void buildFeatureModels();
};

// A failed group does not end the test, because EXPECT_TRUE is not fatal: the calls after it still
// resolve their own groups.
void IdleClient::buildFeatureModels() {
    build<IHeroCollectionModel, IGearModel, IBoosterScreenModel, IHeroTasksModel, IDisassembleModel, IMercenaryModel>();
    build<IAutoBotModel, IMissionHelper, ITechTreeModel, IProfileModel, IGUINotificationAggregator, INewsFeedModel>();
    build<IStoreBinding, IPurchaseProcessor, IOfferModel, IVIPStatusModel, IBattlePassModel>();
    build<ITreasureHuntModel, ITournamentModel, IFactionEventModel, IEventHeroTaskModel, IDefendersScreenModel>();
    build<IClanModel, IRequestHeroModel, IClanStashModel, IClanLogModel, IClanEventsModel, IClanWarModel>();
    build<ILeagueModel, ILadderModel>();
    build<IChatModel, ITauntMessageModel>();
}

TEST_P(IdleClient, AVeteranIdlesForTenMinutesWithoutAnErrorOrARefusal) {
    installSampleData();
    service<IGameModel>()->loadGameData();
    // These three are resolved before the login in both runs, whatever the parameter says.
    build<ICooldownsUpdateModel, IRecompenseAccruer, IQuestsModel>();
    service<IQuestController>()->init(IoCHelper::instantiate<QuestActionsFactory>());
    if (buildsBeforeTheSession()) {
        buildFeatureModels();
    }
    logIn();
    // The state is ready only some time after logIn. Waiting here lets the late run build its
    // models on a filled document and holds back the requests below until the session's data is
    // in.
    runUntil([] { return service<IPlayerState>()->inited(); });
    if (!buildsBeforeTheSession()) {
        buildFeatureModels();
    }
    const auto store = IoCHelper::instantiate<StoreScreenModel>();

    // What the badges and the map ask for unprompted.
    int divisionSize = 0;
    // The handler is hooked on before the request goes out, so the answer cannot come unheard. It
    // writes to a local by reference, which therefore has to outlive the idle loop.
    service<ILeagueModel>()->onClanInfoLeagueReceived += [&](const auto& rows) { divisionSize = rows.count(); };
    service<ILeagueModel>()->getDivisionInfo();
    std::size_t clanChatLength = 0;
    service<IChatModel>()->onHistoryUpdate +=
        [&](const auto&, const auto& history) { clanChatLength = history.size(); };
    service<IChatModel>()->getHistory("clan_302", false);

    constexpr int kTenMinutes = 600;
    // 600 turns of 1000 ms make the ten minutes. Frames run after each second, so timers and
    // answers are handled as time passes and not in one jump at the end.
    for (int second = 0; second < kTenMinutes; ++second) {
        advance(1000);
        runFrames();
    }

    // Read after the loop, so a refusal during login or model building counts too. ADD_FAILURE
    // does not stop the test, and each refusal is listed with its own error.
    for (const standin::Request& refused : standin().refusals()) {
        ADD_FAILURE() << refused.name << " was refused: " << refused.error;
    }
    EXPECT_TRUE(service<IServer>()->isMainServerActive());
    EXPECT_EQ(service<IUsersLibrary>()->users->ladders->user_ladder.count(), 13);
    EXPECT_EQ(service<IClansLibrary>()->clans->clan_users_info.at("302")->size, 5);
    // The size starts at 0 and only the handler above changes it, so 4 also proves that the answer
    // came.
    EXPECT_EQ(divisionSize, 4);
    EXPECT_EQ(
        clanChatLength,
        23u); // the newest chunk of the clan room, whose 123 messages (one a hero-card request) fill more than one
    EXPECT_EQ(service<IChatModel>()->getClanRequests().count(), 1);
}

// Bool() gives false and then true, so the instances end in "Later" and "First", and a failure's
// name tells which building order broke.
INSTANTIATE_TEST_SUITE_P(Built, IdleClient, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "First" : "Later"; });

} // namespace
} // namespace tw
