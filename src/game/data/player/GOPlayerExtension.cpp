/*
 * Answers whether the player can pay a price, has fighting heroes, or has a given flag, storage
 * key or region. Price checks meet in `shortages`, which subtracts pending rewards from the wealth
 * and compares what is left, currency by currency. One caller only needs that list to be empty,
 * the other picks a warning from it. The remaining queries read the document directly and change
 * nothing in it.
 */
#include "game/data/player/GOPlayerExtension.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/gui/core/SimpleWarningWindow.h"

namespace tw {

namespace GOPlayerExtension {
namespace {

using Warning = SimpleWarningWindow::ResourceType;

// Ties one currency's field in the wealth to its field in a reward or price, so that one loop can
// serve them all.
struct Currency {
    int PlayerWealth::*owned;
    int RecompenseHelper::*amount;
    // Empty when a shortage of this currency has no warning window.
    std::optional<Warning> warning;
};

// The order decides which warning is shown: if gold and premium both fall short, the gold one
// wins. A currency left out of this table is neither subtracted nor checked.
constexpr Currency kCurrencies[] = {
    {&PlayerWealth::gold, &RecompenseHelper::gold, Warning::NoGold},
    {&PlayerWealth::premium, &RecompenseHelper::premium, Warning::NoPremium},
    {&PlayerWealth::vip_points, &RecompenseHelper::vip_points, Warning::NoVIP},
    {&PlayerWealth::clan_points, &RecompenseHelper::clan_points, std::nullopt},
    {&PlayerWealth::tech_points, &RecompenseHelper::tech_points, Warning::NoTechPoints},
    {&PlayerWealth::battle_points, &RecompenseHelper::battle_points, std::nullopt},
    {&PlayerWealth::autobattle_points, &RecompenseHelper::autobattle_points, std::nullopt},
};

// Returns the currencies that fall short, in table order. With 100 gold owned, 30 of it pending
// and a price of 80, the shown 70 is too little and gold is listed.
List<Currency> shortages(const Ptr<GOPlayer>& player, const Ptr<RecompenseHelper>& price) {
    List<Currency> result;
    if (RecompenseHelperInfo::getInfo(price).isEmpty) {
        return result;
    }
    const Ptr<PlayerWealth> shown = minus(player->wealth, service<IRecompenseAccruer>()->totalPending());
    for (const Currency& currency : kCurrencies) {
        if (!canPay((*shown).*currency.owned, (*price).*currency.amount)) {
            result.push_back(currency);
        }
    }
    return result;
}

} // namespace

// A null wealth gives all zeros, whatever the reward holds; a null reward subtracts nothing. The
// input wealth is left unchanged.
Ptr<PlayerWealth> minus(const Ptr<PlayerWealth>& wealth, const Ptr<RecompenseHelper>& recompense) {
    const auto result = make<PlayerWealth>();
    if (wealth) {
        for (const Currency& currency : kCurrencies) {
            (*result).*currency.owned = (*wealth).*currency.owned - (recompense ? (*recompense).*currency.amount : 0);
        }
    }
    return result;
}

bool canPay(const Ptr<GOPlayer>& player, const Ptr<RecompenseHelper>& recompense) {
    return shortages(player, recompense).empty();
}

// A need of zero passes even when the amount is negative, as it can be after pending rewards are
// subtracted: -5 pays 0 but not 1.
bool canPay(int enableCount, int needCount) {
    return needCount == 0 || enableCount >= needCount;
}

// Without a clan or its stash, only a price of zero can be paid.
bool clanCanPay(const Ptr<GOPlayer>& player, int clanStashValue) {
    const bool hasStash = player->clan && player->clan->stash;
    return hasStash ? canPay(player->clan->stash->value, clanStashValue) : clanStashValue == 0;
}

// A shortage without a warning is passed over, so this can return true where canPay returns false,
// for example when only clan points are lacking.
bool canPayWithNotify(const Ptr<GOPlayer>& player, const Ptr<RecompenseHelper>& recompense) {
    for (const Currency& currency : shortages(player, recompense)) {
        if (currency.warning) {
            SimpleWarningWindow::show(*currency.warning);
            return false;
        }
    }
    return true;
}

bool hasEffectiveHeroes(const Ptr<GOPlayer>& player, bool notifyPlayer) {
    const PlayerHeroes& heroes = *player->heroes;
    const bool found =
        heroes.team.any([&](const std::string& id) { return PlayerHeroExtension::isEffective(heroes.by_id.get(id)); });
    if (!found && notifyPlayer) {
        SimpleWarningWindow::show(Warning::NoHeroes);
    }
    return found;
}

bool getGlobalFlag(const Ptr<GOPlayer>& player, GlobalFlags flag) {
    return getGlobalFlag(player, enumName(flag));
}

// A missing key, a value of another type and an integer such as 2 all read as off.
bool getGlobalFlag(const Ptr<GOPlayer>& player, std::string_view key) {
    const Json* value = player->flags.find(key);
    return value && value->isInteger() && value->asLong() == 1;
}

bool storageKeyExists(const Ptr<GOPlayer>& player, const Delegate<bool(const std::string&)>& keyPredicate) {
    return player && player->storage.keys().any(keyPredicate);
}

bool storageKeyExists(const Ptr<GOPlayer>& player, std::string_view key) {
    return player && player->storage.contains(key);
}

// The key is checked first, so a stored empty text comes back as an empty string and only a
// missing key or player gives nullopt.
std::optional<std::string> storageValue(const Ptr<GOPlayer>& player, std::string_view key) {
    return storageKeyExists(player, key) ? std::optional(player->storage.at(key)) : std::nullopt;
}

bool regionOpened(const Ptr<RegionStates>& regions, std::string_view regionId) {
    return regions && !regionId.empty() && regions->opened.contains(regionId);
}

} // namespace GOPlayerExtension

} // namespace tw
