// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/battle/entry/mediators/GUIBossMediator.h"
#include "game/chat/ChatMessage.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/requests/RequestHeroPresenter.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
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
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/profile/IProfileModel.h"
#include "game/server/IServer.h"
#include "game/startup/IGameController.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "game/store/daily/DailyRewardPresenter.h"
#include "game/store/offers/PromotionWaiters.h"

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

// What the map opens

namespace {

void endMapInteraction() {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::InteractWithZoomedTargetStop);
}

} // namespace

void GUIBossMediator::open(const std::string&, const Ptr<BattleFlowParameters>&) {
    endMapInteraction();
}

void ChatPresenter::showChat() {}
void ChatPresenter::showPrivateRoom(std::int64_t) {}
TreasureHuntPresenter::TreasureHuntPresenter() = default;
TreasureHuntWinPresenter::TreasureHuntWinPresenter() = default;
FactionEventPresenter::FactionEventPresenter() = default;
void EventHeroTaskPresenter::openEventHeroTask() {}
NewsFeedPresenter::NewsFeedPresenter() = default;
TW_PENDING_WAITER(SubscribtionPromoWaiter);

// The weekly confrontation

void WeeklyPresenter::init(const Ptr<MapObjectWeekly>&, const List<Ptr<GOHero>>&) {}

// The windows and screens that the navigation panel, the top bar and the warnings lead to

static void notBuiltYet() {
    MessageBoxWindow::showMessage("dialog/message/description/not_available");
}

void LadderPresenter::openLadder(LadderType) {
    notBuiltYet();
}

TournamentPresenter::TournamentPresenter() {
    notBuiltYet();
}

void BattlePassPresenter::show() {
    notBuiltYet();
}

DailyRewardPresenter::DailyRewardPresenter() {
    notBuiltYet();
}

ClanShopPresenter::ClanShopPresenter() {
    notBuiltYet();
}

BossListPresenter::BossListPresenter() {
    notBuiltYet();
}

void AutoBotSettingsPresenter::showSettings() {
    notBuiltYet();
}

AutoBotLogPresenter::AutoBotLogPresenter() {
    notBuiltYet();
}

void DefendersScreen::open() {
    notBuiltYet();
}

// Clans

// The donators' window belongs to the clan chat.
void RequestHeroPresenter::showDonatorWindow(const std::string&, bool) {
    notBuiltYet();
}

// Chat

TW_TABLE(ChatMessage) {}
void ChatMessage::Init(const Ptr<Message>&) {}
void ChatMessage::updateReport(bool) {}
void ChatMessage::updateSeenStatus() {}
void ChatMessage::closeSubMenu() {}

// Events

TW_PENDING_WAITER(RatingChangedWaiter);

void PendingServices::registerServices([[maybe_unused]] IIoC& ioc) {

    // Notifications
}

} // namespace tw
