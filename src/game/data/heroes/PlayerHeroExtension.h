#pragma once

// The questions that screens and models ask about a player's hero. Every predicate is false for a missing hero.

#include "game/data/heroes/PlayerHero.h"

namespace tw {

class IHeroesLibrary;
class IServerTime;

namespace PlayerHeroExtension {

using Hero = Ptr<PlayerHero>;

bool isHire(const Hero& hero);
bool isOnRentOrHire(const Hero& hero);
bool isOpen(const Hero& hero);

/// Known to the player but not yet recruited.
bool isLocked(const Hero& hero);

bool isRecovering(const Hero& hero);
bool isOnDuty(const Hero& hero);
bool isOnRent(const Hero& hero);
bool inLove(const Hero& hero);
bool IsBotParty(const Hero& hero);
bool isAutobotRecovering(const Hero& hero);
bool IsGone(const Hero& hero);
bool DonShowTimer(const Hero& hero);
bool HasNoStatus(const Hero& hero);

/// Free to fight right now.
bool isEffective(const Hero& hero);

/// Whether the hero may receive the cards of a disassembly, and give them.
bool isToDisassemble(const Hero& hero);
bool isFromDisassemble(const Hero& hero);

bool isMaximumLevel(const Hero& hero);
// The rule reads the hero's own battle record alone, so no heroes library is asked for.
bool isUpgradable(const Hero& hero);
bool HasStaminaForBattle(const Hero& hero, const Ptr<IHeroesLibrary>& heroesLibrary);
bool isDonateHeroPossible(const Hero& hero);

float levelProgressNormalized(const Hero& hero);

// In seconds; negative once the moment has passed.
std::int64_t timeUntilNextStamina(const Hero& hero, const Ptr<IServerTime>& serverTime);
std::int64_t timeUntilHire(const Hero& hero, const Ptr<IServerTime>& serverTime);
std::int64_t timeUntilHire(const Ptr<GOHero>& goHero, const Ptr<IServerTime>& serverTime);

/// Shares the battle hero with its source, and leaves out the paint and the mercenary id.
Hero copy(const Hero& hero);

/// A copy named `mercId` with a battle hero of its own. A negative `battlesLeft` keeps the stamina.
Hero copyMerc(const Hero& hero, const std::string& mercId, const std::string& heroId, int battlesLeft);

} // namespace PlayerHeroExtension

} // namespace tw
