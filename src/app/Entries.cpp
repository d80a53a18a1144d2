#include "app/Entries.h"

#include "base/OrderedMap.h"
#include "base/Text.h"
#include "game/battle/entry/bot/AutoBotLogPresenter.h"
#include "game/battle/entry/bot/AutoBotSettingsPresenter.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/LeaguePresenter.h"
#include "game/clan/windows/ClanInvitesPresenter.h"
#include "game/clan/windows/ClanListPresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/ClanStashPresenter.h"
#include "game/clan/windows/CreateClanPresenter.h"
#include "game/clan/windows/requests/RequestHeroPresenter.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/store/ClientOnly.h"
#include "game/data/store/PlayerOffers.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/ladder/LadderPresenter.h"
#include "game/events/tournaments/TournamentPresenter.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
#include "game/events/treasurehunt/TreasureHuntWinPresenter.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/heroes/development/tasks/HeroTasksPresenter.h"
#include "game/heroes/roster/collection/HeroCollectionPresenter.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/MapObject.h"
#include "game/map/sites/SitesPresenter.h"
#include "game/notifications/messages/DirectMessagePresenter.h"
#include "game/notifications/news/NewsFeedPresenter.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/profile/ProfilePresenter.h"
#include "game/profile/SettingsWindowPresenter.h"
#include "game/quest/WeeklyQuestHelper.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/quest/windows/QuestsPresenter.h"
#include "game/ships/TechTreeScreen.h"
#include "game/store/AutobattleBuyHelper.h"
#include "game/store/StoreHelper.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/offers/OfferPresenter.h"
#include "game/store/rewards/DailyRewardPresenter.h"
#include "game/store/vip/VIPStatusInfoPresenter.h"

namespace tw {
namespace {

using Opener = void (*)(const EntryArguments&);

constexpr char kLogTag[] = "FeatureEntries";
constexpr char kSeaBattleScreen[] = "ShipBattle";
constexpr char kOfferSource[] = "widget";

/// For the presenters that open their window in their constructor.
template <class Presenter>
void made(const EntryArguments&) {
    IoCHelper::instantiate<Presenter>();
}

/// For the presenters that open it in a method of their own.
template <class Presenter, void (Presenter::*kOpen)()>
void madeThen(const EntryArguments&) {
    const Ptr<Presenter> presenter = IoCHelper::instantiate<Presenter>();
    ((*presenter).*kOpen)();
}

template <void (*kOpen)()>
void call(const EntryArguments&) {
    kOpen();
}

void openLadder(const EntryArguments& arguments) {
    IoCHelper::instantiate<LadderPresenter>()->openLadder(arguments.tab == "clan" ? LadderType::Clan
                                                                                  : LadderType::Player);
}

void openVipPayments(const EntryArguments&) {
    IoCHelper::instantiate<VIPStatusInfoPresenter>(GOVIPStatusType::Payment, std::string("vip_payments"));
}

/// A player's profile; without an id, the player's own.
void openProfile(const EntryArguments& arguments) {
    IoCHelper::instantiate<ProfilePresenter>(arguments.id.empty() ? service<IPlayerState>()->id() : arguments.id);
}

/// The own clan's window, or with an id the lobby of that clan.
void openClan(const EntryArguments& arguments) {
    const Ptr<ClanPresenter> clan = IoCHelper::instantiate<ClanPresenter>();
    if (arguments.id.empty()) {
        clan->showClan();
    } else {
        clan->showClanLobby(arguments.id);
    }
}

/// The window that asks the clan for a hero's cards, or with a request's id those who gave to it.
void openHeroRequest(const EntryArguments& arguments) {
    const Ptr<RequestHeroPresenter> requests = IoCHelper::instantiate<RequestHeroPresenter>();
    if (arguments.id.empty()) {
        requests->showRequestWindow();
    } else {
        requests->showDonatorWindow(arguments.id, false);
    }
}

/// The shop on the category that the tab names, or on any category.
void openShop(const EntryArguments& arguments) {
    if (const std::optional<ProductCategory> category = enumFromName<ProductCategory>(arguments.tab, true)) {
        StoreHelper::showStore(*category);
    } else {
        StoreHelper::showAnyCategoryStore();
    }
}

/// The rooms, or with a player's id the private room with that player.
void openChat(const EntryArguments& arguments) {
    const Ptr<ChatPresenter> chat = IoCHelper::instantiate<ChatPresenter>();
    if (const std::optional<std::int64_t> user = text::tryParseLong(arguments.id)) {
        chat->showPrivateRoom(*user);
    } else {
        chat->showChat();
    }
}

void openSupport(const EntryArguments& arguments) {
    HelpshiftHelper::showFAQ(arguments.id);
}

/// A reward that waits is shown first; the hunt opens after it while it can still be played.
void openTreasureHunt(const EntryArguments&) {
    const Ptr<ITreasureHuntModel> model = service<ITreasureHuntModel>();
    const auto openHunt = [model] {
        if (!model->hasCurrentReward() && model->isEventsAvalible()) {
            IoCHelper::instantiate<TreasureHuntPresenter>();
        }
    };
    if (model->hasCurrentReward()) {
        IoCHelper::instantiate<TreasureHuntWinPresenter>()->onClose += openHunt;
    } else {
        openHunt();
    }
}

/// The market on "market", the reward on "reward"; otherwise the reward while one waits, else the running market.
void openMercenary(const EntryArguments& arguments) {
    const Ptr<IMercenaryModel> model = service<IMercenaryModel>();
    const bool reward = arguments.tab == "reward" || (arguments.tab.empty() && model->isClaimAvalible());
    const bool market = arguments.tab == "market" || (arguments.tab.empty() && model->isEventActive());
    if (reward) {
        IoCHelper::instantiate<MercenaryPresenter>()->openRewardWindow();
    } else if (market) {
        IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
    }
}

/// A hero's card, swiping through every hero of the catalogue (those that the player lacks are locked).
void openHero(const EntryArguments& arguments) {
    const List<Ptr<PlayerHero>> heroes = service<IHeroCollectionModel>()->heroes();
    const int index = heroes.findIndex([&](const Ptr<PlayerHero>& hero) { return hero->id == arguments.id; });
    HeroInfoScreen::onHeroInfo(heroes, index >= 0 ? Ptr<Object>(heroes[index]) : nullptr);
}

/// The booster that the id names, opened item by item; the screen takes no other input meanwhile.
void openBooster(const EntryArguments& arguments) {
    service<IGameEffects>()->blockInput(false, {}, BlockSender::BoosterScreen);
    BoosterScreenPresenterHelper::showBoosterItems(
        {service<IBoosterScreenModel>()->getBoosterWrapper(arguments.id)},
        [] { service<IGameEffects>()->unblockInput(BlockSender::BoosterScreen); });
}

/// The weekly point as the map sees it, with its day and whether the day's battle is still to come.
void openWeekly(const EntryArguments&) {
    const Ptr<MapObject> weekly = service<IMapObjectAggregator>()->getObject(WeeklyQuestHelper::WeeklyId, {});
    WeeklyQuestHelper::showWeekly(weekly ? weekly.as<MapObjectWeekly>() : make<MapObjectWeekly>());
}

/// The current offer; it closes when the offers change under it.
void openOffer(const EntryArguments&) {
    const Ptr<IOfferModel> model = service<IOfferModel>();
    const Ptr<OfferData> offer = model->getOfferData();
    if (!offer || offer->product_id.empty()) {
        return;
    }
    const Ptr<OfferPresenter> presenter = IoCHelper::instantiate<OfferPresenter>(offer);
    // The window holds the presenter while it is there; the model's handler only watches it.
    model->onOffersChanged += bindWeak(presenter, [presenter = presenter.get()] {
        if (presenter->isOpen()) {
            presenter->close();
        }
    });
    presenter->onShutdown += [model](const Ptr<OfferPresenter>& shut) { model->onOffersChanged.removeAll(shut.get()); };
    presenter->showView(OfferPresenter::Types::Auto, false, kOfferSource);
}

/// A message that the server left for the player, by its id; one that is gone by now shows nothing.
void openDirectMessage(const EntryArguments& arguments) {
    if (const Ptr<DirectMessage> message = service<IPlayerState>()->state()->direct_messages.get(arguments.id)) {
        IoCHelper::instantiate<DirectMessagePresenter>()->show(arguments.id, message);
    }
}

/// The war at sea, while the clan is at war.
void openSeaBattle(const EntryArguments&) {
    const Ptr<IClanWarModel> war = service<IClanWarModel>();
    if (war->isClanInWar()) {
        war->getClanData();
        service<IUsersLibrary>()->getUsers(false, true, war->getPlayersData().keys());
        service<IGUIManager>()->openScreen(kSeaBattleScreen);
    }
}

/// Every entry, by name. A new feature adds a row here for each way into it.
OrderedMap<std::string, Opener> table() {
    // clang-format off
    return {
        {"heroes",          made<HeroCollectionPresenter>},
        {"hero",            openHero},
        {"booster",         openBooster},
        {"hero_tasks",      madeThen<HeroTasksPresenter, &HeroTasksPresenter::open>},
        {"mercenary",       openMercenary},
        {"ladder",          openLadder},
        {"sites",           made<SitesPresenter>},
        {"tournament",      madeThen<TournamentPresenter, &TournamentPresenter::start>},
        {"defenders",       call<DefendersScreen::open>},
        {"treasure_hunt",   openTreasureHunt},
        {"faction_event",   made<FactionEventPresenter>},
        {"pair_event",      madeThen<EventHeroTaskPresenter, &EventHeroTaskPresenter::openEventHeroTask>},
        {"vip_payments",    openVipPayments},
        {"daily_rewards",   made<DailyRewardPresenter>},
        {"battle_pass",     madeThen<BattlePassPresenter, &BattlePassPresenter::show>},
        {"quests",          made<QuestsPresenter>},
        {"weekly",          openWeekly},
        {"achievements",    made<AchievementsPresenter>},
        {"ship",            call<TechTreeScreen::openPlayerShip>},
        {"clan",            openClan},
        {"league",          made<LeaguePresenter>},
        {"clan_search",     made<ClanListPresenter>},
        {"clan_shop",       made<ClanShopPresenter>},
        {"clan_quests",     madeThen<ClanQuestPresenter, &ClanQuestPresenter::init>},
        {"clan_boss",       made<BossListPresenter>},
        {"clan_invites",    made<ClanInvitesPresenter>},
        {"clan_create",     made<CreateClanPresenter>},
        {"clan_stash",      made<ClanStashPresenter>},
        {"hero_request",    openHeroRequest},
        {"sea_battle",      openSeaBattle},
        {"bot_settings",    madeThen<AutoBotSettingsPresenter, &AutoBotSettingsPresenter::showSettings>},
        {"bot_log",         made<AutoBotLogPresenter>},
        {"chat",            openChat},
        {"news",            made<NewsFeedPresenter>},
        {"direct_message",  openDirectMessage},
        {"profile",         openProfile},
        {"settings",        made<SettingsWindowPresenter>},
        {"support",         openSupport},
        {"shop",            openShop},
        {"offer",           openOffer},
        {"autobattle_offer", call<AutobattleBuyHelper::showDialog>},
    };
    // clang-format on
}

class FeatureEntries final : public IFeatureEntries {
public:
    explicit FeatureEntries(Ptr<ILog> log) : _log(log), _entries(table()) {}

    List<std::string> names() const override { return _entries.keys(); }

    bool has(const std::string& name) const override { return _entries.contains(name); }

    void open(const std::string& name, const EntryArguments& arguments) override {
        if (const Opener* opener = _entries.find(name)) {
            (*opener)(arguments);
        } else {
            _log->LogErrorFormat(kLogTag, "no entry is named \"{0}\"", name);
        }
    }

private:
    Ptr<ILog> _log;
    OrderedMap<std::string, Opener> _entries;
};

} // namespace

void EntryServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IFeatureEntries, FeatureEntries>();
}

} // namespace tw
