#pragma once

#include "standin/rules/Call.h"

/// Prices and rewards, both written as lists such as [["gold", 50], ["inventory", "gem_ruby:1", 2]].
namespace tw::standin {

/// Refuses with "not_enough_<currency>" or "not_enough_items" when the player cannot afford it. A null price is free.
void pay(Call& call, const Json& price, std::int64_t times = 1);
void spend(Call& call, const std::string& currency, std::int64_t amount);

/// Gives currencies, "exp", "hero_exp", "inventory", "gems", "skillbook" and "avatar". Any other entry is raised as
/// the signal "reward/<its name>", for the feature that owns it. A level-up follows the answer as a push.
void grant(Call& call, const Json& rewards);

/// How a window rounds gold and diamonds raised by the VIP bonus: up to the next whole one, or up to tens.
enum class VipRounding { Up, ToTens };
/// The rewards as a window that shows the player's VIP bonus shows them: gold and diamonds raised by the currency
/// bonus of both tracks. What such a window shows is what the player gets.
Json withVipBonus(const Call& call, const Json& rewards, VipRounding rounding = VipRounding::Up);
/// Gives the rewards raised by the VIP bonus, for what the client shows with the bonus.
void grantWithVipBonus(Call& call, const Json& rewards, VipRounding rounding = VipRounding::Up);

/// The inventory id of a piece of gear, a gem, a skill book or a paint.
std::string gearId(const std::string& item, std::int64_t tier);
/// Where the document counts an item: gear has a tier ("eng_coat:2"), and what is not a consumable is a booster.
std::string inventoryPath(const std::string& itemId);
/// Refuses with "not_enough_items".
void takeItems(Call& call, const std::string& itemId, std::int64_t count);

} // namespace tw::standin
