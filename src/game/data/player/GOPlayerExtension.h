#pragma once

// The questions that every feature asks of the player document.

#include "base/Delegate.h"
#include "game/data/player/GlobalFlags.h"

namespace tw {

struct GOPlayer;
struct PlayerWealth;
struct RecompenseHelper;
struct RegionStates;

namespace GOPlayerExtension {

/// A new wealth less the reward's currencies. Battle pass points are not carried over.
Ptr<PlayerWealth> minus(const Ptr<PlayerWealth>& wealth, const Ptr<RecompenseHelper>& recompense);

/// Compares the price's currencies with the shown wealth, so a reward that is still pending cannot be spent.
bool canPay(const Ptr<GOPlayer>& player, const Ptr<RecompenseHelper>& recompense);
bool canPay(int enableCount, int needCount);
bool clanCanPay(const Ptr<GOPlayer>& player, int clanStashValue);

/// Looks only at gold, premium, VIP and tech points, and shows the standard warning for the first that falls short.
bool canPayWithNotify(const Ptr<GOPlayer>& player, const Ptr<RecompenseHelper>& recompense);

/// Whether one of the player's own heroes in the team can fight.
bool hasEffectiveHeroes(const Ptr<GOPlayer>& player, bool notifyPlayer);

bool getGlobalFlag(const Ptr<GOPlayer>& player, GlobalFlags flag);
bool getGlobalFlag(const Ptr<GOPlayer>& player, std::string_view key);

bool storageKeyExists(const Ptr<GOPlayer>& player, const Delegate<bool(const std::string&)>& keyPredicate);
bool storageKeyExists(const Ptr<GOPlayer>& player, std::string_view key);
std::optional<std::string> storageValue(const Ptr<GOPlayer>& player, std::string_view key);

bool regionOpened(const Ptr<RegionStates>& regions, std::string_view regionId);

} // namespace GOPlayerExtension

} // namespace tw
