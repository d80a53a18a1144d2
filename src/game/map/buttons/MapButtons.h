#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class Button;
class ChatButton;
class ClanWarButton;
class GlobalEventButton;
class IDisposable;
class IEventDispatcher;
class IEventHeroTaskModel;
class IFactionEventModel;
class IMercenaryModel;
class INewsFeedModel;
class ITreasureHuntModel;
class Payload;

/// The column of buttons beside a map: when each shows, whether it is locked, and what it opens. It is drawn on a
/// canvas of its own, over the markers and the rivals' taunts, and takes the taps where they lie under it.
class MapButtons : public Component {
    TW_CLASS(MapButtons, Component);

    /// Once, as the map starts.
    void connect();

    /// What each button opens, by the button's name: an entry of `IFeatureEntries`.
    static StringMap<std::string> entryLinks();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void connectChat();
    void chatButtonEnabled();
    void updateChatButtonState(bool roomsVisible);
    void connectClanWar();
    void updateClanWar(const Payload& state);
    void connectEvents();
    void updateTreasureHunt();
    void updateNewsFeed();
    void updateMercenary();
    void updateHeroTaskEvent();
    void endEventHeroTaskButtonState();
    void updateFactionEvent();
    void onSkipTutorial();

    Ref<ChatButton> _chatButton;
    Ref<ClanWarButton> _clanWarButton;
    Ref<GlobalEventButton> _treasureHuntButton;
    Ref<GlobalEventButton> _newsFeedButton;
    Ref<GlobalEventButton> _mercenaryButton;
    Ref<GlobalEventButton> _heroTaskEventButton;
    Ref<GlobalEventButton> _factionEventButton;
    /// Its parent is what is shown and hidden.
    Ref<Button> _skipTutorialButton;

    LazyInjection<IEventDispatcher> _bus;
    LazyInjection<ITreasureHuntModel> _treasureHunt;
    LazyInjection<INewsFeedModel> _newsFeed;
    LazyInjection<IMercenaryModel> _mercenary;
    LazyInjection<IEventHeroTaskModel> _heroTaskEvent;
    LazyInjection<IFactionEventModel> _factionEvent;
    List<Ptr<IDisposable>> _subscriptions;
    bool _isChatActive = false;
};

} // namespace tw
