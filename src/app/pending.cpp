// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/chat/ChatMessage.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/clan/RequestHeroCompleteWaiter.h"
#include "game/clan/windows/ClanInvitesPresenter.h"
#include "game/clan/windows/ClanListPresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/ClanStashPresenter.h"
#include "game/clan/windows/CreateClanPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/events/RatingChangedWaiter.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/ladder/LadderPresenter.h"
#include "game/events/tournaments/TournamentPresenter.h"
#include "game/events/weekly/WeeklyPresenter.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"
#include "game/heroes/development/boosters/BoosterScreenWaiter.h"
#include "game/heroes/development/boosters/BoosterWrapper.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/notifications/processors/ProcessorTypes.h"
#include "game/notifications/toasts/AutobotNotifiactionQueueWaiter.h"
#include "game/notifications/toasts/NotificationQueueWaiter.h"
#include "game/profile/IProfileModel.h"
#include "game/profile/ProfilePresenter.h"
#include "game/quest/kinds/TalkAction.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/server/IServer.h"
#include "game/ships/TechTreeScreen.h"
#include "game/startup/IGameController.h"
#include "game/store/AutobattleBuyHelper.h"
#include "game/store/StoreHelper.h"
#include "game/store/battlepass/BattlePassPresenter.h"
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

void ChatPresenter::showChat() {}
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

// Hero development

TW_PENDING_WAITER(BoosterScreenWaiter);

void BoosterScreenWaiter::init(List<Ptr<BoosterWrapper>>) {}

void BoosterScreenPresenterHelper::showBoosterItems(List<Ptr<BoosterWrapper>> boosters, Action<> onDone) {
    for (const Ptr<BoosterWrapper>& booster : boosters) {
        if (booster->handle) {
            booster->handle->Dispose();
        }
    }
    onDone.callIfSet();
}

// Quests

void TalkAction::staticReset() {}

void TutorialTip::removeAll() {}

// The weekly confrontation

void WeeklyPresenter::init(const Ptr<MapObjectWeekly>&, const List<Ptr<GOHero>>&) {}

// The windows and screens that the navigation panel, the top bar and the warnings lead to

static void notBuiltYet() {
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
}

void DisassembleScreen::open() {
    notBuiltYet();
}

void LadderPresenter::openLadder(LadderType) {
    notBuiltYet();
}

TournamentPresenter::TournamentPresenter() {
    notBuiltYet();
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

HeroTasksPresenter::HeroTasksPresenter() {
    notBuiltYet();
}

void ClanPresenter::showClan() {
    notBuiltYet();
}

ClanListPresenter::ClanListPresenter() {
    notBuiltYet();
}

ClanShopPresenter::ClanShopPresenter() {
    notBuiltYet();
}

ClanInvitesPresenter::ClanInvitesPresenter() {
    notBuiltYet();
}

CreateClanPresenter::CreateClanPresenter() {
    notBuiltYet();
}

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

void DefendersScreen::open() {
    notBuiltYet();
}

void TechTreeScreen::openPlayerShip() {
    notBuiltYet();
}

void StoreHelper::showStore(ProductCategory) {
    notBuiltYet();
}

void StoreHelper::showAnyCategoryStore() {
    notBuiltYet();
}

void AutobattleBuyHelper::showDialog() {
    notBuiltYet();
}

// Clans

TW_PENDING_WAITER(RequestHeroCompleteWaiter);

// Chat

TW_TABLE(ChatMessage) {}
void ChatMessage::Init(const Ptr<Message>&) {}
void ChatMessage::updateReport(bool) {}
void ChatMessage::updateSeenStatus() {}
void ChatMessage::closeSubMenu() {}

// Events

TW_PENDING_WAITER(RatingChangedWaiter);

// Notifications

List<ProcessorFactory> notificationProcessorTypes() {
    return {};
}

#define TW_PENDING_TOAST_WAITER(Waiter)                                                                                \
    Waiter::Waiter(const Ptr<IGameModeWatcher>& watcher, Ptr<NotificationQueue> queue)                                 \
        : GameModeWatcherInstance(watcher), _queue(std::move(queue)) {}                                                \
    bool Waiter::needUpdates() {                                                                                       \
        return false;                                                                                                  \
    }                                                                                                                  \
    bool Waiter::momentCame() {                                                                                        \
        return false;                                                                                                  \
    }                                                                                                                  \
    void Waiter::onMomentCame() {}                                                                                     \
    static_assert(true)

TW_PENDING_TOAST_WAITER(NotificationQueueWaiter);
TW_PENDING_TOAST_WAITER(AutobotNotifiactionQueueWaiter);

void PendingServices::registerServices([[maybe_unused]] IIoC& ioc) {

    // Notifications
}

} // namespace tw
