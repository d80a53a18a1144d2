/*
 * Runs the news window from opening to closing. Opening clears the feed's notification, records
 * the time in the device save, loads the window, hands it requirements and offers, and then
 * subscribes to the news, quest and offer models. From then on a news or quest event, or the
 * clean-up timer, leads to updateView, which pulls the list anew and re-arms the timer. Clicks
 * come back through the window's events and go to the claiming models, the feature entries or a
 * separate window. An empty _view means closed, and callbacks that arrive late check for it.
 */
#include "game/notifications/news/NewsFeedPresenter.h"

#include "game/clan/IClansLibrary.h"
#include "game/clan/stash/IClanStashModel.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/PlayerOffers.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/notifications/messages/DirectMessagePresenter.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/notifications/news/NewsArticleWindow.h"
#include "game/notifications/news/NewsFeedWindow.h"
#include "game/server/IServerTime.h"
#include "game/store/offers/IOfferModel.h"

namespace tw {
namespace {

using Subtype = GONewsSubtype;

constexpr std::int64_t kMillisecondsInSecond = 1000;
constexpr char kLeaderClanSubtype[] = "clan_change_leader";

// Falls back to a fresh record, so callers can set fields without a null check. The record holds
// both lastSeen and filter: whoever changes one loads, edits and saves the whole, or the other
// would be lost.
Ptr<NewsFeedStoreInfo> loadStore() {
    const Ptr<NewsFeedStoreInfo> stored =
        service<IGameModel>()->localLoad<NewsFeedStoreInfo>(NewsFeedStoreInfo::SavePath);
    return stored ? stored : make<NewsFeedStoreInfo>();
}

void saveStore(const Ptr<NewsFeedStoreInfo>& store) {
    service<IGameModel>()->localSave(store, NewsFeedStoreInfo::SavePath);
}

} // namespace

NewsFeedPresenter::NewsFeedPresenter(Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                                     Ptr<INewsFeedModel> newsFeedModel, Ptr<IPlayerState> playerState,
                                     Ptr<IOfferModel> offerModel, Ptr<IQuestsModel> questsModel)
    : _gameModel(std::move(gameModel)),
      _guiManager(std::move(guiManager)),
      _newsFeedModel(std::move(newsFeedModel)),
      _playerState(std::move(playerState)),
      _offerModel(std::move(offerModel)),
      _questsModel(std::move(questsModel)) {
    // The state is read without a null check, so the player must be loaded by now. With news
    // already listed, the window opens before the constructor returns; otherwise it opens once the
    // server call reports back.
    const Ptr<GOPlayer> player = _playerState->state();
    // The document reads an empty list as none; asking the server again then costs only the wait for its answer.
    if (player->news_feed && !player->news_feed->list.empty()) {
        showView();
    } else {
        _newsFeedModel->callServerForNews(bind(this, &NewsFeedPresenter::showView));
    }
}

void NewsFeedPresenter::showView() {
    _notifications->removeNotifications(NotificationType::NewsFeed);
    markSeen();
    // Read after markSeen(), whose save leaves the stored filter as it was, so the player's last
    // choice is what gets applied at the end.
    const Ptr<NewsFeedStoreInfo> stored = loadStore();
    _view = _guiManager->loadWindow<NewsFeedWindow>();
    // Connected before show(), so that nothing the window raises while it appears is missed.
    _view->onClosing += bind(this, &NewsFeedPresenter::shutDown);
    _view->onFilterChanged += bind(this, &NewsFeedPresenter::storeFilter);
    _view->onClaimClick += bind(this, &NewsFeedPresenter::onClaim);
    _view->onOpenClick += bind(this, &NewsFeedPresenter::onOpen);
    // Requirements and offers go in ahead of the first updateView(), so the window has them by the
    // time it receives its list.
    _view->setRequirements({{Subtype::event_treasure_hunt, service<ITreasureHuntModel>()->getRequirements()},
                            {Subtype::event_faction_event, service<IFactionEventModel>()->getRequirements()},
                            {Subtype::event_mercenary, service<IMercenaryModel>()->getRequirements()}});
    _view->setOfferData(_offerModel->getOfferData());
    _view->show();
    // shutDown() undoes these three with removeAll(this); a subscription added here needs its
    // counterpart there.
    _newsFeedModel->onDataUpdate += bind(this, &NewsFeedPresenter::updateView);
    _questsModel->onQuestsChanged += bind(this, &NewsFeedPresenter::updateView);
    _offerModel->onOffersChanged += bind(this, &NewsFeedPresenter::showOffer);
    updateView();
    _view->setFilterValue(stored->filter);
}

void NewsFeedPresenter::markSeen() {
    const Ptr<NewsFeedStoreInfo> stored = loadStore();
    // Server time, the same clock that updateCleanUp() holds against the expiry times, so a
    // wrongly set device clock does not shift it.
    stored->lastSeen = _serverTime->nowTimestamp();
    saveStore(stored);
}

void NewsFeedPresenter::updateView() {
    if (!_view) {
        return;
    }
    const List<Ptr<NewsFeedInfoWrapper>> news = _newsFeedModel->getNews();
    updateClanInfo(news);
    // Re-armed on each refresh, since the new list may have another earliest expiry. The timer
    // itself calls updateView, so the chain goes on for as long as a listed news has an expiry.
    updateCleanUp();
    _view->setData(news);
}

/// A clan-leader news shows the clan's card, which waits for the clans' cache.
void NewsFeedPresenter::updateClanInfo(const List<Ptr<NewsFeedInfoWrapper>>& news) {
    // The first match is used. Its short_message is not prose here but the key by which getClans
    // is asked for the clan.
    const Ptr<NewsFeedInfoWrapper> leader =
        news.find([](const Ptr<NewsFeedInfoWrapper>& item) { return item->info->subtype == kLeaderClanSubtype; });
    if (!leader || leader->info->short_message.empty()) {
        return;
    }
    _clans->getClans(bind(this,
                          [this](const Ptr<GOClanInfo>& clan) {
                              // The answer may come after the window has closed.
                              if (_view) {
                                  _view->setClanData(clan);
                              }
                          }),
                     {leader->info->short_message});
}

// An offer window that a news opened closes itself when the offers change: its entry sees to that.
void NewsFeedPresenter::showOffer() {
    if (_view) {
        _view->setOfferData(_offerModel->getOfferData());
    }
}

/// The list refreshes itself when the next news expires, and so drops it.
void NewsFeedPresenter::updateCleanUp() {
    // The old task goes first, so that no more than one refresh is pending at a time.
    _scheduler->remove(_cleanUp);
    _cleanUp = nullptr;
    std::optional<std::int64_t> earliest;
    for (const Ptr<NewsFeedInfoWrapper>& item : _newsFeedModel->getNews()) {
        // An expiry of zero or less counts as none and never sets the timer. With the times 0, 500
        // and 300, earliest ends as 300.
        if (item->info->expiration_time > 0 && (!earliest || item->info->expiration_time < *earliest)) {
            earliest = item->info->expiration_time;
        }
    }
    if (!earliest) {
        return;
    }
    // The extra second puts the refresh past the expiry instead of right on it. An expiry of 1000
    // gives 61 seconds at time 940, and at time 1010 it gives 1 rather than a negative delay.
    const std::int64_t seconds = std::max<std::int64_t>(*earliest - _serverTime->nowTimestamp(), 0) + 1;
    // The scheduler's delay is a 32-bit count of milliseconds: an expiry further off than that is looked at again at
    // the longest delay, which reschedules from there and never lands in the past.
    const std::int64_t longest = std::numeric_limits<std::int32_t>::max() / kMillisecondsInSecond;
    // The longest wait is 2147483 seconds, nearly 25 days. As 2147483000 milliseconds it still
    // fits below the 32-bit maximum of 2147483647.
    _cleanUp = _scheduler->schedule(std::min(seconds, longest) * kMillisecondsInSecond,
                                    bind(this, &NewsFeedPresenter::updateView));
}

void NewsFeedPresenter::storeFilter(NewsFeedFilter filter) {
    const Ptr<NewsFeedStoreInfo> stored = loadStore();
    stored->filter = filter;
    saveStore(stored);
}

std::optional<EntryLink> NewsFeedPresenter::entryLink(const GONewsFeedEvent& news) {
    switch (news.getSubtype()) {
    case Subtype::shop_update:
        // A category that this client does not know gives no link, so the shop is not sent to an
        // unknown tab. NewsFeedViewItem::showButtonState makes the same test for the button, and
        // the two should change together.
        if (news.data && enumFromName<ProductCategory>(news.data->shop_category, true)) {
            return EntryLink{"shop", {.tab = news.data->shop_category}};
        }
        return std::nullopt;
    case Subtype::new_ship:
        return EntryLink{"shop", {.tab = "ship"}};
    case Subtype::new_hero:
        // For this kind the message field is passed on as the hero's id, not as text to show.
        return EntryLink{"hero", {.id = news.message}};
    case Subtype::weekly_start:
    case Subtype::weekly_end:
        return EntryLink{"weekly"};
    case Subtype::booster_unopen:
        if (news.data) {
            return EntryLink{"booster", {.id = news.data->booster_id}};
        }
        return std::nullopt;
    case Subtype::holyday_offer:
        return EntryLink{"offer"};
    case Subtype::faction:
        return EntryLink{"faction_event"};
    default:
        return std::nullopt;
    }
}

void NewsFeedPresenter::onOpen(const Ptr<NewsFeedInfoWrapper>& item) {
    const GONewsFeedEvent& news = *item->info;
    switch (news.getSubtype()) {
    case Subtype::patchnote:
    case Subtype::game_news: {
        const Ref<NewsArticleWindow> article = _guiManager->loadWindow<NewsArticleWindow>();
        article->init(item);
        article->show();
        return;
    }
    case Subtype::direct_message: {
        // The message window gets a record built on the spot from the news' two texts, with the
        // short one as its title.
        const auto message = make<DirectMessage>();
        message->title = news.short_message;
        message->message = news.message;
        IoCHelper::instantiate<DirectMessagePresenter>()->show(std::nullopt, message);
        return;
    }
    case Subtype::faction:
        // The faction's news stays in the feed after its event has closed to this player.
        if (!service<IFactionEventModel>()->isEventAvalible()) {
            return;
        }
        break;
    default:
        break;
    }
    // Reached by the kinds that break out of the switch. One without a link does nothing when
    // clicked.
    if (const std::optional<EntryLink> link = entryLink(news)) {
        _entries->open(*link);
    }
}

void NewsFeedPresenter::onClaim(const Ptr<NewsFeedInfoWrapper>& item) {
    // Copied by value, because the list may be refreshed before the claim is answered. The window
    // is told by this ident which news the reward belongs to.
    const std::string ident = item->ident;
    const Action<const Ptr<RecompenseHelper>&> flyOut = bind(this, [this, ident](const Ptr<RecompenseHelper>& reward) {
        if (_view && reward) {
            _view->showClaim(ident, reward);
        }
    });
    switch (item->info->getSubtype()) {
    case Subtype::treasure_hunt:
        return service<ITreasureHuntModel>()->claim(flyOut);
    case Subtype::mercenary:
        // This claim is given no callback, so showClaim is not called from here for it.
        return service<IMercenaryModel>()->claimReward();
    case Subtype::tournaments:
        // One click claims one tournament, the first key among the rewards. The rewards are read
        // from the player's state at the click, not from the news, so with none left nothing is
        // sent.
        if (const Ptr<GOPlayer> player = _playerState->state();
            player->tournaments && !player->tournaments->rewards.empty()) {
            service<ITournamentModel>()->claim(player->tournaments->rewards.keys().front(), flyOut);
        }
        return;
    case Subtype::clan_salary: {
        _notifications->removeNotifications(NotificationType::ClanStash);
        // The callback of claimStash brings no reward with it, so the one the news announced is
        // kept for the display. If the news has none, flyOut does nothing.
        const Ptr<RecompenseHelper> reward = item->info->data ? item->info->data->reward_info : nullptr;
        service<IClanStashModel>()->claimStash(bind(this, [flyOut, reward] { flyOut(reward); }));
        return;
    }
    default:
        return;
    }
}

void NewsFeedPresenter::shutDown() {
    _newsFeedModel->onDataUpdate.removeAll(this);
    _questsModel->onQuestsChanged.removeAll(this);
    _offerModel->onOffersChanged.removeAll(this);
    // The result is tested because the scheduler may not be there any more when the window closes.
    if (const Ptr<IScheduler>& scheduler = _scheduler.safeInstance()) {
        scheduler->remove(_cleanUp);
    }
    // From here on updateView, showOffer and the pending clan and claim callbacks find no view and
    // do nothing.
    _view = nullptr;
}

} // namespace tw
