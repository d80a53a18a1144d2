/*
 * Declares the model that sends booster openings to the server and reads heroes and an avatar out
 * of the answers. Both openings report through callbacks, as the answer comes later.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IHeroesLibrary;
class IPlayerState;
struct Booster;

/// Turns the answer of an opening into what the booster screen presents. The reward stays pending meanwhile.
class BoosterScreenModel final : public ServerModel, public IBoosterScreenModel {
public:
    static constexpr char LogTag[] = "BoosterScreenModel";

    BoosterScreenModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                       Ptr<IHeroesLibrary> heroesLibrary, Ptr<ISimpleLibrary<Booster>> boosterLibrary);

    Ptr<PlayerHero> heroFromInventory(const std::string& heroId) const override;
    void openBooster(const std::string& boosterId, OnOpened onDone, OnError onError) override;
    // Fills the wrapper it is given and passes the same one to onDone, where the overload by id
    // makes a new one.
    void openBooster(const Ptr<BoosterWrapper>& booster, OnOpened onDone, OnError onError) override;
    Ptr<BoosterWrapper> getBoosterWrapper(const std::string& boosterId) override;
    void showArrived(List<Ptr<BoosterWrapper>> boosters) override;

private:
    /// Nothing when the heroes of the answer cannot be read.
    Ptr<BoosterWrapper> readAnswer(const std::string& boosterId, const Json& userMessage);
    int heldCount(const std::string& boosterId) const;
    // The count must date from before the request, or the comparison with the present one says
    // nothing.
    void checkTaken(const std::string& boosterId, int heldBefore, const Json& userMessage);
    // An answer without heroes gives an empty list, which is a valid result and differs from
    // nothing.
    std::optional<List<BoosterHero>> parseHeroes(const Json& userMessage) const;
    Ptr<AvatarTemplate> parseAvatar(const Json& userMessage) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<ISimpleLibrary<Booster>> _boosterLibrary;
    LazyInjection<ISimpleLibrary<AvatarTemplate>> _avatarLibrary;
};

} // namespace tw
