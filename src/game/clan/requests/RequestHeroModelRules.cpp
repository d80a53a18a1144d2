/*
 * Decides which heroes the player may ask cards for and whether a card may be given to a request.
 * Both sides read a hero's `exp` as its card count and share the helpers below, while clan limits
 * come from the player's clan and its settings. checkDonateCardPossible runs its checks in a fixed
 * order, and the first that fails names the status.
 */
#include "base/Fields.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/requests/RequestHeroModel.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"

namespace tw {
namespace {

bool isOwned(const PlayerHero& hero) {
    return hero.status != GOHeroStatus::open && hero.goHero;
}

bool hasCardsForNextLevel(const PlayerHero& hero) {
    return hero.exp >= hero.goHero->ExpToLevelUp();
}

// Cards already enough for the next level are kept back, except at the top level, where no level
// is left to spend them on. With 10 needed, 7 cards can be given from, while 12 can only at
// maxLevel.
bool canGiveCard(const PlayerHero& hero) {
    if (!isOwned(hero) || hero.exp == 0) {
        return false;
    }
    return !hasCardsForNextLevel(hero) || hero.goHero->Level == hero.goHero->maxLevel;
}

} // namespace

bool RequestHeroModel::avalibleRequest() const {
    return !getHeroToRequests().empty();
}

List<Ptr<PlayerHero>> RequestHeroModel::getHeroToRequests() const {
    List<Ptr<PlayerHero>> requestable;
    if (const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes) {
        for (const auto& [id, hero] : heroes->by_id) {
            // isOwned must come first, since hasCardsForNextLevel dereferences goHero. The list
            // holds copies, so changing an entry does not touch the player's state.
            if (isOwned(*hero) && hero->exp >= 0 && !hasCardsForNextLevel(*hero)) {
                requestable.push_back(PlayerHeroExtension::copy(hero));
            }
        }
    }
    return requestable;
}

Ptr<RequestLimit> RequestHeroModel::donationLimits() {
    // A clan without stored limits yields an empty RequestLimit, so callers can read its members
    // without a null check.
    const Ptr<RequestStorage> storage = ClanGOHelper::playerClan()->requests_hero_storage;
    return storage && storage->limit ? storage->limit : make<RequestLimit>();
}

Ptr<PlayerHero> RequestHeroModel::ownHero(const std::string& heroId) const {
    const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes;
    return heroes ? heroes->by_id.get(heroId) : nullptr;
}

bool RequestHeroModel::hasOwnRequestFor(const std::string& heroId) const {
    return heroRequests().any([&](const Request& request) {
        // heroRequests returns requests of any status, so an empty completed_at is what keeps
        // finished ones from blocking the hero.
        return request->userId() == _playerState->id() && request->completed_at.empty() &&
               request->data->hero == heroId;
    });
}

RequestHeroModel::Donation RequestHeroModel::checkDonateCardPossible(const std::string& requestId,
                                                                     const std::string& heroId) const {
    const Ptr<PlayerHero> hero = ownHero(heroId);
    if (!hero) {
        return {DonateStatus::haventCard};
    }
    // Tested before canGiveCard, so a hero the player is asking for reports cardOnRequest even
    // with no cards to give.
    if (hasOwnRequestFor(heroId)) {
        return {DonateStatus::cardOnRequest, hero->exp};
    }
    if (!canGiveCard(*hero)) {
        return {DonateStatus::haventCard};
    }

    // The two limits, the period's first; a player at both is told of the period's. They need the hero's cards for
    // the answer, so they stay a step of this check rather than a call of their own.
    const Ptr<RequestLimit> limits = donationLimits();
    if (limits->all && checkAllLimit(limits->all->value)) {
        return {DonateStatus::alldonateLimit, hero->exp, ClanGOHelper::playerClanData()->hero_request->limit};
    }
    // A request without an entry skips the rarity check altogether. With a league limit of 3, a
    // count of 2 passes, while 3 gives raritydonateLimit and is itself reported as the limit.
    if (const int* given = limits->requests.find(requestId); given && checkRarityLimit(*given, heroId)) {
        return {DonateStatus::raritydonateLimit, hero->exp, *given};
    }
    return {DonateStatus::possible, hero->exp};
}

bool RequestHeroModel::checkAllLimit(int givenInPeriod) {
    return givenInPeriod >= ClanGOHelper::playerClanData()->hero_request->limit;
}

bool RequestHeroModel::checkRarityLimit(int givenToRequest, const std::string& heroId) const {
    const Ptr<PlayerHero> hero = ownHero(heroId);
    const Ptr<GOInnerClanInfo> clan = ClanGOHelper::playerClan()->info;
    // Without the hero, its data or the clan's info no limit can be looked up, so it counts as
    // reached and the donation is refused; an unknown rarity below ends the same way.
    if (!hero || !hero->goHero || !clan) {
        return true;
    }
    const Ptr<CardRarity> rarities = ClanGOHelper::playerClanData()->hero_request->rarity;
    const Ptr<CardDonateInfo> rarity = CardRarityExtentions::getCardRarity(*rarities, enumName(hero->goHero->Rarity));
    return !rarity || rarity->limits.get(clan->league) <= givenToRequest;
}

} // namespace tw
