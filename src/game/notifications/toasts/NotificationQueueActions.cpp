#include "game/notifications/toasts/NotificationQueueActions.h"

#include "base/Text.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/LeaguePresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/ClanStashPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/events/tournaments/TournamentPresenter.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/core/IGUIManager.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/map/sites/SitesPresenter.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "game/ships/TechTreeScreen.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/ClientOnly.h"
#include "game/store/rewards/DailyRewardPresenter.h"

namespace tw {
namespace {

constexpr char kSeaSceneScreen[] = "ShipBattle";

template <class Presenter>
void openPresenter() {
    IoCHelper::instantiate<Presenter>();
}

} // namespace

void NotificationQueueActions::open(NotificationQueueItemData::Type type, const std::string& id) {
    using enum NotificationQueueItemData::Type;
    switch (type) {
    case Quest:
        return openPresenter<QuestsPresenter>();
    case Achievement:
        return openPresenter<AchievementsPresenter>();
    case PvPBuildingReward:
    case PvPBuildingLost:
        return openPresenter<SitesPresenter>();
    case TournamentFinished:
    case TournamentPlaceDown:
        return openPresenter<TournamentPresenter>();
    case HeroTaskFinished:
        return openPresenter<HeroTasksPresenter>();
    case DailyRewardBuy:
        return openPresenter<DailyRewardPresenter>();
    case ClanEventFinished:
        return IoCHelper::instantiate<ClanQuestPresenter>()->init();
    case ClanStoreRefresh:
        return openPresenter<ClanShopPresenter>();
    case ClanBossStarted:
    case ClanBossFinished:
        return openPresenter<BossListPresenter>();
    case ClanStashAvailable:
        return openPresenter<ClanStashPresenter>();
    case ClanJoinRequest:
        // The requests wait in the clan window.
        return IoCHelper::instantiate<ClanPresenter>()->showClan();
    case ClanAttackAvailable:
    case ClanAttackFinished:
        return openPresenter<LeaguePresenter>();
    case ClanAttackStarted:
        return service<IGUIManager>()->openScreen(kSeaSceneScreen);
    case TechTreeBuffUpdated:
        return TechTreeScreen::openPlayerShip();
    case PrivateMessage:
        if (const std::optional<std::int64_t> user = text::tryParseLong(id)) {
            IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(*user);
        }
        return;
    case ShopSubscription:
        return StoreHelper::showStore(ProductCategory::prem_subscription);
    case TreashureHuntStart:
        if (service<ITreasureHuntModel>()->isEventsAvalible()) {
            openPresenter<TreasureHuntPresenter>();
        }
        return;
    case FactionEventStart:
    case FactionEventGoalDone:
    case FactionEventMilestoneDone:
        return openPresenter<FactionEventPresenter>();
    case CouplingStart:
    case CouplingTaskEnd:
        return IoCHelper::instantiate<EventHeroTaskPresenter>()->openEventHeroTask();
    case MercenaryStart:
        return IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
    case ClanInviteReceive:
    case ClanRequestAccepted:
    case ClanPrepareStarted:
    case ClanUnderAttack:
    case TreashureHuntFinish:
    case FactionEventFinish:
    case CouplingFinish:
    case MercenaryFinish:
        return;
    default:
        service<ILog>()->LogErrorFormat(NotificationQueueItem::LogTag, "unknown _type {0}", static_cast<int>(type));
    }
}

} // namespace tw
