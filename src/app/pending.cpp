// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/battle/entry/mediators/GUIBossMediator.h"
#include "game/clan/RequestHeroCompleteWaiter.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/LeaguePresenter.h"
#include "game/clan/windows/ClanInvitesPresenter.h"
#include "game/clan/windows/ClanLogPresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/ClanStashPresenter.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/events/RatingChangedWaiter.h"
#include "game/events/weekly/WeeklyPresenter.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/profile/IProfileModel.h"
#include "game/profile/ProfilePresenter.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "game/server/IServer.h"
#include "game/ships/TechTreeScreen.h"
#include "game/startup/IGameController.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "game/store/daily/DailyRewardPresenter.h"
#include "game/store/offers/OffersWaiter.h"
#include "game/store/offers/PromotionWaiters.h"
#include "game/store/vip/VIPStatusInfoPresenter.h"

namespace tw {
namespace {

template <class I, class C>
void bindUnlessBuilt(IIoC& ioc) {
    if (!ioc.isBound<I>()) {
        ioc.registerClass<I, C>();
    }
}

#define TW_PENDING_WAITER(Waiter)                                                                                      \
    Waiter::Waiter(const Ptr<IGameModeWatcher>& watcher) : GameModeWatcherInstance(watcher) {}                         \
    bool Waiter::needUpdates() {                                                                                       \
        return false;                                                                                                  \
    }                                                                                                                  \
    bool Waiter::momentCame() {                                                                                        \
        return false;                                                                                                  \
    }                                                                                                                  \
    void Waiter::onMomentCame() {}                                                                                     \
    static_assert(true)

} // namespace

// The offer's icon and window.
void OffersWaiter::Dispose() {}

// What the map opens

namespace {

void endMapInteraction() {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::InteractWithZoomedTargetStop);
}

} // namespace

void GUIBossMediator::open(const std::string&, const Ptr<BattleFlowParameters>&) {
    endMapInteraction();
}

TreasureHuntPresenter::TreasureHuntPresenter() = default;
TreasureHuntWinPresenter::TreasureHuntWinPresenter() = default;
FactionEventPresenter::FactionEventPresenter() = default;
void EventHeroTaskPresenter::openEventHeroTask() {}
void MercenaryPresenter::openRewardWindow() {}
void MercenaryPresenter::openMarketList() {}
NewsFeedPresenter::NewsFeedPresenter() = default;
TW_PENDING_WAITER(VIPStatusLevelUpWindowWaiter);
TW_PENDING_WAITER(OfferChestWatcher);
TW_PENDING_WAITER(SubscribtionPromoWaiter);

// The weekly confrontation

void WeeklyPresenter::init(const Ptr<MapObjectWeekly>&, const List<Ptr<GOHero>>&) {}

// The windows and screens that the navigation panel, the top bar and the warnings lead to

static void notBuiltYet() {
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
}

VIPStatusInfoPresenter::VIPStatusInfoPresenter(GOVIPStatusType, const std::string&) {
    notBuiltYet();
}

void BattlePassPresenter::show() {
    notBuiltYet();
}

AchievementsPresenter::AchievementsPresenter() {
    notBuiltYet();
}

QuestsPresenter::QuestsPresenter() {
    notBuiltYet();
}

DailyRewardPresenter::DailyRewardPresenter() {
    notBuiltYet();
}

LeaguePresenter::LeaguePresenter() {
    notBuiltYet();
}

ClanShopPresenter::ClanShopPresenter() {
    notBuiltYet();
}

void ClanQuestPresenter::init() {
    notBuiltYet();
}

BossListPresenter::BossListPresenter() {
    notBuiltYet();
}

ClanInvitesPresenter::ClanInvitesPresenter() {
    notBuiltYet();
}

ClanLogPresenter::ClanLogPresenter() {
    notBuiltYet();
}

void ClanLogPresenter::setFilter(ClanLogFilter) {}

ClanStashPresenter::ClanStashPresenter() {
    notBuiltYet();
}

void AutoBotSettingsPresenter::showSettings() {
    notBuiltYet();
}

AutoBotLogPresenter::AutoBotLogPresenter() {
    notBuiltYet();
}

ProfilePresenter::ProfilePresenter(const std::string&) {
    notBuiltYet();
}

void TechTreeScreen::openPlayerShip() {
    notBuiltYet();
}

// Clans

TW_PENDING_WAITER(RequestHeroCompleteWaiter);

// Events

TW_PENDING_WAITER(RatingChangedWaiter);

void PendingServices::registerServices([[maybe_unused]] IIoC& ioc) {

    // Notifications
}

} // namespace tw
