#pragma once

#include "base/List.h"
#include "base/Routine.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/BoosterWrapper.h"

namespace tw {

class IBoosterScreenModel;
class ICoroutineState;
class IGameEffects;
class IGUIManager;
class IHeroCollectionModel;
class IHomeThreadHelper;
class ILog;
class ILocalization;
class IPlayerState;
class IBoosterScreenView;
class OfferPresenter;
struct BoosterParams;
struct OfferData;
struct PlayerHero;

/// Shows a queue of boosters on the booster screen, one after another: the chest drops and opens, its currency flies
/// out, each hero steps onto a stand with its cards, and an avatar shows in its frame. A step routine waits for the
/// player's taps and the chest's animations between the steps. Its rewards are released to the shown wealth as they
/// are shown, and the rest at the end.
class BoosterScreenPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "BoosterScreenPresenter";
    static constexpr char BattleScreen[] = "BattleScreen";

    /// The screen holds the presenter through its close action, and outlives it.
    BoosterScreenPresenter(Ptr<ILog> log, Ptr<ILocalization> localization, Ptr<IGUIManager> guiManager,
                           Ptr<IPlayerState> playerState, Ptr<IGameEffects> gameEffects, Ptr<IHomeThreadHelper> home,
                           Ptr<IHeroCollectionModel> collectionModel, Ptr<IBoosterScreenModel> boosterModel,
                           IBoosterScreenView& view);

    void showBoosterItems(List<Ptr<BoosterWrapper>> boosters);
    /// Readies the screen for the hero card event, which it then shows.
    void showCardItems();

    /// The hero's experience before the booster on show, which the player's document already holds.
    int currentHeroCount(const List<Ptr<BoosterWrapper>>& boosters, const BoosterHero& hero, bool alreadyGiven) const;
    /// What the boosters still queued add to that hero.
    static int boostersAddCount(const List<Ptr<BoosterWrapper>>& boosters, const std::string& heroId);
    /// The power-up offer that follows a booster of these heroes: the first that raises the first of them (the lowest
    /// rarity). None without heroes or offers.
    Ptr<OfferData> getOfferData(const List<BoosterHero>& heroes) const;

private:
    Routine openingRoutine(List<Ptr<BoosterWrapper>> queue);
    /// Step 0 to 4: an exception is reported and the routine goes on.
    void protectedStep(int step, const std::function<void()>& body);
    Delegate<bool()> boosterPresenter(BoosterParams params);
    std::string boosterName(const std::string& id) const;
    void presentAvatar(const Ptr<BoosterWrapper>& booster);
    void showCurrency(const Ptr<BoosterWrapper>& booster);
    void presentHero(const List<Ptr<BoosterWrapper>>& queue, const Ptr<BoosterWrapper>& booster, BoosterHero hero);
    /// Opens the offer on the hero as it stands before the boosters still queued.
    void createOffer(const List<Ptr<BoosterWrapper>>& queue, const Ptr<OfferData>& offer);
    /// The offer is shown once: the server's copy goes with the next document, this one at once.
    void forgetOffer(const std::string& offerId);
    void refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void stopFollowingHeroes();
    /// Runs once, whether the routine ends or the player closes the screen.
    void finish();
    /// The screen went away by other means: nothing of the routine may touch it again.
    void viewGone();
    void stop();

    Ptr<ILog> _log;
    Ptr<ILocalization> _localization;
    Ptr<IGUIManager> _guiManager;
    Ptr<IPlayerState> _playerState;
    Ptr<IGameEffects> _gameEffects;
    Ptr<IHomeThreadHelper> _home;
    Ptr<IHeroCollectionModel> _collectionModel;
    Ptr<IBoosterScreenModel> _boosterModel;
    IBoosterScreenView* _view;

    List<Ptr<BoosterWrapper>> _boosters;
    Ptr<BoosterWrapper> _showingBooster;
    Ptr<ICoroutineState> _routine;
    Ptr<OfferPresenter> _offer;
    /// The power-up hero's experience still to come from the queued boosters, when the offer was made.
    int _nextBoostersExp = 0;
    bool _chestOpened = false;
    bool _openError = false;
    bool _finished = false;
    bool _viewGone = false;
};

} // namespace tw
