/*
 * Answers questions about a player's hero from its status, expiry, experience and stamina, and
 * makes detached copies for teams and hired heroes. Most predicates go through two status helpers,
 * which also absorb a null hero; the others test the pointer themselves before reading it. The
 * progress and time functions read their arguments directly, so they need a hero that is present.
 * Nothing here keeps state: the clock, the library and the hero factory come in as arguments or
 * services.
 */
#include "game/data/heroes/PlayerHeroExtension.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/server/IServerTime.h"

namespace tw {

namespace PlayerHeroExtension {
namespace {

using enum GOHeroStatus;

/// A hired hero gains no experience; this only keeps its progress bar empty.
constexpr int kHiredExpToNextLevel = 100;

// True when the status equals one of those listed. The null test comes first, so callers may read
// the hero after a true answer.
template <class... Statuses>
bool isIn(const Hero& hero, Statuses... statuses) {
    return hero && ((hero->status == statuses) || ...);
}

// Not the plain negation of `isIn`: a null hero gives false here too, where `!isIn` would give
// true.
template <class... Statuses>
bool isInNoneOf(const Hero& hero, Statuses... statuses) {
    return hero && !isIn(hero, statuses...);
}

bool hasExpForNextLevel(const Hero& hero) {
    return hero->exp >= hero->goHero->ExpToLevelUp();
}

} // namespace

// An expiry time on either the player's record or the battle hero marks a hire; 0 means no expiry.
// The battle hero may be absent.
bool isHire(const Hero& hero) {
    return hero && (hero->expired_at != 0 || (hero->goHero && hero->goHero->Expired_at != 0));
}

bool isOnRentOrHire(const Hero& hero) {
    return isOnRent(hero) || isHire(hero);
}

bool isOpen(const Hero& hero) {
    return isIn(hero, GOHeroStatus::open);
}

bool isLocked(const Hero& hero) {
    return isOpen(hero) && !isHire(hero);
}

bool isRecovering(const Hero& hero) {
    return isIn(hero, recovery);
}

bool isOnDuty(const Hero& hero) {
    return isIn(hero, on_duty);
}

bool isOnRent(const Hero& hero) {
    return isIn(hero, serve);
}

bool inLove(const Hero& hero) {
    return isIn(hero, in_love);
}

bool IsBotParty(const Hero& hero) {
    return isIn(hero, bot_team);
}

// Relies on the status test to rule out null before the stamina is read.
bool isAutobotRecovering(const Hero& hero) {
    return IsBotParty(hero) && hero->stamina == 0;
}

bool IsGone(const Hero& hero) {
    return isIn(hero, on_duty, serve);
}

bool DonShowTimer(const Hero& hero) {
    return isIn(hero, on_duty, serve, in_love, bot_team);
}

bool HasNoStatus(const Hero& hero) {
    return isIn(hero, none);
}

// An open hero passes if it is hired, because `isLocked` excludes hires and `open` is not among
// the listed statuses.
bool isEffective(const Hero& hero) {
    return !isLocked(hero) && isInNoneOf(hero, none, recovery, on_duty, serve, in_love, bot_team);
}

bool isToDisassemble(const Hero& hero) {
    return isInNoneOf(hero, none, GOHeroStatus::open);
}

// Unlike `isEffective`, this accepts heroes in recovery or in a bot team.
bool isFromDisassemble(const Hero& hero) {
    return !isLocked(hero) && isInNoneOf(hero, none, on_duty, serve, in_love);
}

bool isMaximumLevel(const Hero& hero) {
    return hero && hero->l >= hero->goHero->maxLevel;
}

bool isUpgradable(const Hero& hero) {
    return hero && !isMaximumLevel(hero) && hasExpForNextLevel(hero);
}

bool HasStaminaForBattle(const Hero& hero, const Ptr<IHeroesLibrary>& heroesLibrary) {
    return hero && hero->stamina >= heroesLibrary->battleStaminaCost;
}

// Three ways lead to true: the hero is still open, has no experience, or has enough for a level
// while its battle hero is below the maximum. The order matters, as the battle hero is read only
// when the first two fail.
bool isDonateHeroPossible(const Hero& hero) {
    if (!hero) {
        return false;
    }
    return isOpen(hero) || hero->exp == 0 ||
           (hasExpForNextLevel(hero) && hero->goHero->maxLevel != hero->goHero->Level);
}

// The result is not clamped: 150 experience against a cost of 100 gives 1.5. The casts keep the
// fraction in the division.
float levelProgressNormalized(const Hero& hero) {
    return static_cast<float>(hero->exp) / static_cast<float>(hero->goHero->ExpToLevelUp());
}

std::int64_t timeUntilNextStamina(const Hero& hero, const Ptr<IServerTime>& serverTime) {
    return hero->stamina_timestamp - serverTime->nowTimestamp();
}

std::int64_t timeUntilHire(const Hero& hero, const Ptr<IServerTime>& serverTime) {
    return hero->expired_at - serverTime->nowTimestamp();
}

std::int64_t timeUntilHire(const Ptr<GOHero>& goHero, const Ptr<IServerTime>& serverTime) {
    return goHero->Expired_at - serverTime->nowTimestamp();
}

// Lists are values here, so the copy holds lists of its own over the same shared items; a later merge into the
// source's lists does not reach the copy.
Hero copy(const Hero& hero) {
    const Hero result = make<PlayerHero>(*hero);
    result->paint.clear();
    result->merc_id.clear();
    result->GOMissionHero::expired_at = 0;
    return result;
}

Hero copyMerc(const Hero& hero, const std::string& mercId, const std::string& heroId, int battlesLeft) {
    const Hero merc = copy(hero);
    merc->id = mercId;
    // `copy` has just cleared the paint, so it is taken from the source again; the mercenary id
    // stays empty.
    merc->paint = hero->paint;
    // The battle hero is replaced before its experience fields are written, since `copy` still
    // shares the source's one.
    merc->goHero =
        service<IGOHeroFactory>()->getHero(heroId, hero->l, hero->enhancement, hero->gear_level, hero->gearInfo());
    merc->goHero->ExpToNextLvl = kHiredExpToNextLevel;
    merc->goHero->ExpToCurrentLvl = 0;
    // Zero battles left sets the stamina to 0. With a battle cost of 25, three battles left give
    // 75.
    if (battlesLeft >= 0) {
        merc->stamina = battlesLeft * service<IHeroesLibrary>()->battleStaminaCost;
    }
    return merc;
}

} // namespace PlayerHeroExtension

} // namespace tw
