/*
 * Declares the model behind the hero lists, the extreme values used for comparison and the
 * requests for upgrades, enhancements and stamina skips. The list getters and the two params
 * methods are not const, because a first read builds the lists. Prices, times and heroChangeable
 * are const and work from the hero passed in, the state and the library. The private handlers
 * receive state changes and write into the same lists that the getters hand out.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClientWithUI;
class IGOHeroFactory;
class IHeroesLibrary;
class IMercenaryModel;
class IPlayerState;
class IServerTime;
class IStat;
struct EventField;

/// Builds the hero lists on first use and then patches them entry by entry, so a hero never changes its position.
class HeroCollectionModel final : public ServerModel, public IHeroCollectionModel {
public:
    static constexpr char LogTag[] = "HeroCollectionModel";

    HeroCollectionModel(Ptr<IPlayerState> playerState, Ptr<ILog> log, Ptr<IServer> server, Ptr<IStat> stat,
                        Ptr<IServerTime> serverTime, Ptr<IClientWithUI> clientWithUI, Ptr<IHeroesLibrary> heroesLibrary,
                        Ptr<IGOHeroFactory> goHeroesFactory);

    // The reference is to the model's own list, so later updates and a clear show through it. A
    // caller that needs a fixed set has to copy it.
    const List<Ptr<PlayerHero>>& heroes() override;
    const List<Ptr<PlayerHero>>& allHeroes() override;
    int collectionWeight() const override;
    Ptr<GOHeroTemplateParams> minimumParams() override;
    Ptr<GOHeroTemplateParams> maximumParams() override;
    HeroChanges heroChangeable(const Ptr<PlayerHero>& hero) const override;
    void clearHeroCollection() override;
    void upgrade(const std::string& heroId) override;
    void enhance(const std::string& heroId, Recompense currency) override;
    void skipRecover(const std::string& heroId, SkipFromWindow fromWindow) override;
    std::int64_t timeUntilFullStamina(const Ptr<PlayerHero>& hero) const override;
    // Null means that the skip is free. Otherwise the price holds either one skip item or an
    // amount of premium.
    Ptr<RecompenseHelper> skipRecoverPrice(const Ptr<PlayerHero>& hero) const override;

private:
    // Gives the state's own record, not the one in the lists, and null for a hero the player does
    // not own.
    Ptr<PlayerHero> ownedHero(const std::string& id) const;
    List<Ptr<PlayerHero>> collectAllHeroes() const;
    Ptr<GOHeroTemplateParams> extremeParams(double (*pick)(double, double));

    bool hasFreeSkip() const;
    std::int64_t GetRecoveryTime() const;
    int premiumRestorePrice(const PlayerHero& hero, std::int64_t secondsLeft) const;

    void onHeroesUpdated(const std::string& command, const Json& diff);
    void updateHero(const std::string& id, const std::string& command);
    void DowngradeHeroToZeroLvl(PlayerHero& entry) const;
    void onMercsUpdated(const std::string& command, const Json& diff);
    void updateMerc(const std::string& id, const std::string& command);
    void onFactionEventDataUpdate();
    void announce(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after, const std::string& command);

    void sendHeroUpgrade(const std::string& heroId, const char* reason, const List<EventField>& costs) const;
    void sendStatSkipStamina(SkipFromWindow fromWindow) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IStat> _stat;
    Ptr<IServerTime> _serverTime;
    Ptr<IClientWithUI> _clientWithUI;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<IGOHeroFactory> _goHeroesFactory;
    // Unlike the other services this one is not a constructor argument; it is used when the hires
    // are collected or patched.
    LazyInjection<IMercenaryModel> _mercModel;

    // The faction announced last, with undefined standing for no event.
    GOHeroFaction _currentFactionEventFaction = GOHeroFaction::undefined;
    List<Ptr<PlayerHero>> _heroes;
    List<Ptr<PlayerHero>> _allHeroes; // begins with the very records of _heroes
};

} // namespace tw
