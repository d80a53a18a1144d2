/*
 * Wires the buttons over the map to the models behind them. connect() attaches the click handlers,
 * listens for changes, and brings the buttons to their present state through the same update
 * methods that later changes call. A click on a feature button goes through entryLinks() to
 * IFeatureEntries, so no window is named here. Handlers on buttons and models are replaced by
 * owner through listenOnce, while listeners on the event bus are kept in _subscriptions until the
 * component is destroyed.
 */
#include "game/map/buttons/MapButtons.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/IChatModel.h"
#include "game/chat/windows/ChatButton.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/war/ClanWarButton.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GlobalFlags.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/windows/GlobalEventButton.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/notifications/news/INewsFeedModel.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

using Entity = Requirement::Entity;

/// A running event shows its time, or its lock to a player who may not take part.
template <class Model>
void showRunning(GlobalEventButton& button, const Model& event, bool available) {
    // The time is set only on the unlocked path. A caller that wants a locked button to carry its
    // time as well must call setData itself, as the treasure hunt and the faction event do.
    if (available) {
        button.unlockMe();
        button.setData(event.getTimeLeft(), event.duration());
    } else {
        button.lockMe();
    }
}

// Falls back to the id when the library holds no record of the clan, so the caller still has
// something to show.
std::string clanName(const std::string& clanId) {
    const Ptr<GOClanInfo> clan = service<IClansLibrary>()->clans->clan_users_info.get(clanId);
    return clan ? clan->name : clanId;
}

/// What the button of that name opens.
Action<> opens(const std::string& button) {
    // The name is looked up when the handler is made, not at the click, and is captured by value
    // because the table is a temporary. For example, opens("_clanWarButton") gives a handler that
    // opens "sea_battle".
    return [name = MapButtons::entryLinks().at(button)] { service<IFeatureEntries>()->open(name); };
}

/// Subscribes `owner` once: whatever it listened to on `event` before is removed first.
template <class Event, class Handler>
void listenOnce(Event& event, const Object* owner, Handler handler) {
    // The removal takes every handler of this owner, so an owner can have one handler per event by
    // this route: a second call for the same event replaces the first.
    event.removeAll(owner);
    event += std::move(handler);
}

} // namespace

TW_FIELDS(MapButtons, _chatButton, _clanWarButton, _treasureHuntButton, _newsFeedButton, _mercenaryButton,
          _heroTaskEventButton, _factionEventButton, _skipTutorialButton);

// The keys repeat the field names as plain strings, which the compiler does not check: whoever
// renames a field must change its key here and in the call to opens(). The skip button has no
// entry because it sends a request and opens nothing.
StringMap<std::string> MapButtons::entryLinks() {
    return {
        {"_chatButton", "chat"},
        {"_clanWarButton", "sea_battle"},
        {"_treasureHuntButton", "treasure_hunt"},
        {"_newsFeedButton", "news"},
        {"_mercenaryButton", "mercenary"},
        {"_heroTaskEventButton", "pair_event"},
        {"_factionEventButton", "faction_event"},
    };
}

// A taunt is drawn on a canvas of its own, one above the map's, so that it stands over the other markers; the buttons
// must sort above it to cover it as they cover its captain.
void MapButtons::whenCreated() {
    Component::whenCreated();
    GUIUtils::sort(getComponent<Canvas>(), GUIConstant::Sorting::RegionControls);
}

// Each button is wired whole, one after another: no button's wiring reads or raises anything another one's waits for.
void MapButtons::connect() {
    connectChat();
    connectClanWar();
    connectEvents();
    // The flag is read once, during connect(). The parent object is switched rather than the
    // button, so whatever else hangs under that parent appears and vanishes with it.
    const bool canSkip = service<IGameModel>()->getGlobalFlag(GlobalFlags::show_skip_tutorial_button);
    _skipTutorialButton->object()->parent()->setActive(canSkip);
    // Unlike listenOnce, this drops the handlers of all owners.
    _skipTutorialButton->onClick.clear();
    _skipTutorialButton->onClick += bind(this, &MapButtons::onSkipTutorial);
}

// The models' events drop the handlers of a destroyed component by themselves.
void MapButtons::whenDestroyed() {
    // These are the bus listeners added by connectChat and connectClanWar.
    for (const Ptr<IDisposable>& subscription : _subscriptions) {
        subscription->Dispose();
    }
}

void MapButtons::connectChat() {
    listenOnce(_chatButton->onChatClick, this, bind(this, opens("_chatButton")));
    NotificationUtils::notifyMeAbout(_chatButton, {NotificationType::Chat});
    // The event reports the closing of any server; only the loss of the chat server matters to
    // this button.
    listenOnce(service<IServer>()->onConnectionClose, this, bind(this, [this](ServerType server) {
                   if (server == ServerType::Chat) {
                       updateChatButtonState(false);
                   }
               }));
    const auto roomsChanged = bind(this, [this](const Payload& visible) { updateChatButtonState(visible.as<bool>()); });
    _subscriptions.push_back(_bus->addEventListener(GlobalEventsName::ChangeChatRooms, roomsChanged));
    _subscriptions.push_back(
        _bus->addEventListener(GlobalEventsName::ChatEnabled, bind(this, &MapButtons::chatButtonEnabled)));
    // A player below the required level gets no chat button from this call; the ChatEnabled
    // listener above can still switch it on later. The bound is inclusive: with req_level 5, a
    // player of level 5 passes.
    if (service<IGameModel>()->player()->level >= ChatHelper::chatData()->req_level) {
        chatButtonEnabled();
    }
}

void MapButtons::chatButtonEnabled() {
    // Must be set before the update below, which does nothing while chat is inactive.
    _isChatActive = true;
    _chatButton->object()->setActive(true);
    updateChatButtonState(service<IChatModel>()->isAnyRooms());
}

void MapButtons::updateChatButtonState(bool roomsVisible) {
    // The rest of the interface is told only when tryChangeChatState returns true. While chat is
    // inactive, the test stops at the flag and the button is not touched.
    if (_isChatActive &&
        _chatButton->tryChangeChatState(roomsVisible, service<IServer>()->isServerActive(ServerType::Chat))) {
        _bus->executeEventImmediately(GlobalEventsName::InterfaceUIChange, true);
    }
}

void MapButtons::connectClanWar() {
    listenOnce(_clanWarButton->onAttack, this, bind(this, opens("_clanWarButton")));
    NotificationUtils::notifyMeAbout(_clanWarButton, {NotificationType::ClanWar});
    // Listening before asking, so that an answer given within the call is not missed.
    _subscriptions.push_back(
        _bus->addEventListener(GlobalEventsName::ClanWarStateChange, bind(this, &MapButtons::updateClanWar)));
    _bus->executeEventImmediately(GlobalEventsName::ClanWarGetCurrentState);
}

// The payload must hold a ClanWarSummary. Its battle, times and foe are read only while a war is
// active; otherwise the button is just hidden.
void MapButtons::updateClanWar(const Payload& state) {
    const auto& war = state.as<ClanWarSummary>();
    _clanWarButton->object()->setActive(war.active);
    if (war.active) {
        // The foe's id is copied into the callback, which may then outlive the payload. The name
        // is looked up when the callback is called, not now.
        _clanWarButton->updateState(war.battle, war.timeLeft, war.duration, war.isOurAttack,
                                    [foe = war.foeClanId] { return clanName(foe); });
    }
    _bus->executeEventImmediately(GlobalEventsName::InterfaceUIChange, true);
}

// Each event button follows one order: the click, the tooltip where the feature has requirements,
// the model's change event, then one direct update, because the model may have changed before
// anyone listened.
void MapButtons::connectEvents() {
    listenOnce(_treasureHuntButton->onSuccessClick, this, bind(this, opens("_treasureHuntButton")));
    _treasureHuntButton->initTooltip({Entity::level, Entity::total_hero_weight}, _treasureHunt.instance());
    listenOnce(_treasureHunt->onDataUpdate, this, bind(this, &MapButtons::updateTreasureHunt));
    updateTreasureHunt();
    NotificationUtils::notifyMeAbout(_treasureHuntButton, {NotificationType::TreasureHuntReward});

    listenOnce(_newsFeedButton->onSuccessClick, this, bind(this, opens("_newsFeedButton")));
    listenOnce(_newsFeed->onDataUpdate, this, bind(this, &MapButtons::updateNewsFeed));
    updateNewsFeed();
    NotificationUtils::notifyMeAboutNoCount(_newsFeedButton, {NotificationType::NewsFeed});

    listenOnce(_mercenaryButton->onSuccessClick, this, bind(this, opens("_mercenaryButton")));
    _mercenaryButton->initTooltip({Entity::level}, _mercenary.instance());
    listenOnce(_mercenary->onEventUpdate, this, bind(this, &MapButtons::updateMercenary));
    updateMercenary();

    // The button is unlocked before the event opens.
    listenOnce(_heroTaskEventButton->onSuccessClick, this, bind(this, [this, open = opens("_heroTaskEventButton")] {
                   _heroTaskEventButton->unlockMe();
                   open();
               }));
    _heroTaskEventButton->initTooltip({Entity::level}, _heroTaskEvent.instance());
    listenOnce(_heroTaskEvent->onEventUpdate, this, bind(this, &MapButtons::updateHeroTaskEvent));
    listenOnce(_heroTaskEvent->onEventEnd, this, bind(this, &MapButtons::endEventHeroTaskButtonState));
    updateHeroTaskEvent();
    NotificationUtils::notifyMeAboutNoCount(_heroTaskEventButton, {NotificationType::EventHeroTask});

    listenOnce(_factionEventButton->onSuccessClick, this, bind(this, opens("_factionEventButton")));
    _factionEventButton->initTooltip({Entity::level}, _factionEvent.instance());
    listenOnce(_factionEvent->onDataUpdate, this, bind(this, &MapButtons::updateFactionEvent));
    updateFactionEvent();
    NotificationUtils::notifyMeAboutNoCount(_factionEventButton, {NotificationType::FactionEventReward});
}

// Hides the button without asking about a claimable reward, which updateHeroTaskEvent does take
// into account.
void MapButtons::endEventHeroTaskButtonState() {
    if (_heroTaskEventButton) {
        _heroTaskEventButton->object()->setActive(false);
    }
}

// Three cases: a running hunt shows its time, an ended hunt with a reward still waiting stays
// visible with 0 time left, and with neither the button is hidden.
void MapButtons::updateTreasureHunt() {
    _treasureHuntButton->object()->setActive(_treasureHunt->isEventsActive() || _treasureHunt->hasCurrentReward());
    if (_treasureHunt->isEventsActive()) {
        // Set before showRunning so that a locked button has its time too.
        _treasureHuntButton->setData(_treasureHunt->getTimeLeft(), _treasureHunt->duration());
        showRunning(*_treasureHuntButton, *_treasureHunt.instance(), _treasureHunt->isEventsAvalible());
    } else if (_treasureHunt->hasCurrentReward()) {
        _treasureHuntButton->setData(0, _treasureHunt->duration());
    }
    _treasureHuntButton->setPremiumState(_treasureHunt->isPremium());
}

void MapButtons::updateNewsFeed() {
    _newsFeedButton->object()->setActive(_newsFeed->hasNews());
}

void MapButtons::updateMercenary() {
    _mercenaryButton->object()->setActive(_mercenary->isEventActive() || _mercenary->isClaimAvalible());
    // With a reward to claim but no running event, the button is visible and keeps the time and
    // lock it had before.
    if (_mercenary->isEventActive()) {
        showRunning(*_mercenaryButton, *_mercenary.instance(), _mercenary->isEventsAvailable());
    }
}

void MapButtons::updateHeroTaskEvent() {
    const bool active = _heroTaskEvent->isEventActive();
    const bool claimable = _heroTaskEvent->isClaimAvalible();
    _heroTaskEventButton->object()->setActive(active || claimable);
    // A running event always refreshes the button, locked or not. After it ends, a claimable
    // reward refreshes it only for a player who may take part; otherwise the button stays visible
    // with its last time and lock.
    if (active || (claimable && _heroTaskEvent->isEventAvailable())) {
        showRunning(*_heroTaskEventButton, *_heroTaskEvent.instance(), _heroTaskEvent->isEventAvailable());
    }
}

void MapButtons::updateFactionEvent() {
    _factionEventButton->object()->setActive(_factionEvent->isEventActive());
    // Leaves early so that the faction below is read only from a running event.
    if (!_factionEvent->isEventActive()) {
        return;
    }
    const auto faction = enumFromName<GOHeroFaction>(_factionEvent->faction_event()->faction);
    // A faction name that the enum does not know yields no value, and the button then gets no
    // image.
    _factionEventButton->setImage(faction ? GUIConstant::factionSprite(*faction) : nullptr);
    _factionEventButton->setData(_factionEvent->getTimeLeft(), _factionEvent->duration());
    showRunning(*_factionEventButton, *_factionEvent.instance(), _factionEvent->isEventAvalible());
}

void MapButtons::onSkipTutorial() {
    // Both values are logged before the test, so a tap that is turned away leaves a trace too.
    const bool blocked = service<IGameEffects>()->inputBlocked();
    const bool active = _skipTutorialButton->object()->activeInHierarchy();
    service<ILog>()->LogFormat("RegionPresenter", "On skip tutorial button (inputBlocked: '{0}', button active: {1})",
                               blocked, active);
    if (blocked || !active) {
        return;
    }
    // Hidden before the request goes out: a second tap would find the button inactive and return
    // above, so the flag is not sent twice.
    _skipTutorialButton->object()->parent()->setActive(false);
    // A refused skip leaves the tutorial running, so its button comes back to be tried again; staying hidden would
    // tell the player that the skip was done.
    const auto showAgain =
        bind(this, [this](const std::string&) { _skipTutorialButton->object()->parent()->setActive(true); });
    // Nothing is left to do on success, since the button is already hidden.
    service<IClientWithUI>()->sendWithUIBlock(
        SMFlagSet(enumName(GlobalFlags::tutorial_skipped), 1), [](const std::string&, const Json&) {}, showAgain);
}

} // namespace tw
