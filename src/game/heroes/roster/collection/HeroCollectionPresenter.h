#pragma once

#include "base/Weak.h"

namespace tw {

class HeroCollectionWindow;
class IGUIManager;
class IGUINotificationAggregator;
class IGearModel;
class IHeroCollectionModel;
class IHeroesLibrary;
class IPlayerState;
struct GearWrapper;
struct PlayerHero;
template <class T>
class ItemsListViewEventModel;

/// Opens the hero collection, and keeps its three lists in step with the player's heroes until it closes.
class HeroCollectionPresenter : public virtual Object {
public:
    HeroCollectionPresenter(Ptr<IGearModel> gearModel, Ptr<IPlayerState> playerState, Ptr<IHeroesLibrary> heroesLibrary,
                            Ptr<IHeroCollectionModel> model, Ptr<IGUINotificationAggregator> notificationAggregator,
                            Ptr<IGUIManager> guiManager);

private:
    using HeroList = ItemsListViewEventModel<Ptr<PlayerHero>>;

    void initLists();
    void subscribe();
    void shutdown();
    void onHeroUpdated(Ptr<PlayerHero> before, Ptr<PlayerHero> after);
    static void moveHero(HeroList& from, HeroList& to, const Ptr<PlayerHero>& hero);
    void validateAvailableHeroStatus();
    void changeHeroByGearWrapper(const Ptr<GearWrapper>& gear);
    void resynchronize();
    void updateHeader();
    bool checkEnabledDisassemble() const;

    Ptr<IGearModel> _gearModel;
    Ptr<IPlayerState> _playerState;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<IHeroCollectionModel> _model;
    Ptr<IGUINotificationAggregator> _notificationAggregator;
    Ref<HeroCollectionWindow> _view;
    Ptr<HeroList> _availableHeroesModel;
    Ptr<HeroList> _unavailableHeroesModel;
    Ptr<HeroList> _mercsHeroesModel;
    /// While the window is hidden, changes of gear wait for its next showing.
    bool _silenceMode = false;
};

} // namespace tw
