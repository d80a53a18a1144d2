#pragma once

#include "standin/rules/Call.h"

/// The player's heroes. Experience comes as cards: a hero who has only cards is "open", at level 0, until unlocked.
/// The commands raise the signals "hero_upgraded", "hero_enhanced", "hero_fused" and "gear_equipped", with "id".
namespace tw::standin {

std::string heroPath(const std::string& id);

/// Refuses with "unknown_hero" when the catalogue lacks the id.
const Json& heroTemplate(const Call& call, const std::string& id);
/// From 0 for common to 4 for epic: the index into the catalogue's price lists.
std::size_t rarityIndex(const Call& call, const std::string& id);
/// A copy of an unlocked hero's record; refuses with "hero_not_owned".
Json ownedHero(const Call& call, const std::string& id);

/// A whole record, with full stamina and empty slots, from as little as {"l": 3}. Profiles list heroes in that way.
Json makeHero(const Call& call, const std::string& id, const Json& known);
/// The empty gear slots of a gear level.
Json gearSlots(const Call& call, const std::string& id, std::int64_t gearLevel);

/// The power of a hero record (the player's or a rival's), by the client's formula.
std::int64_t heroWeight(const Call& call, const Json& hero);
/// To be called after any change to a hero's strength.
void updateCollectionWeight(Call& call);

void giveHeroCards(Call& call, const std::string& id, std::int64_t count);

/// Whether the hero is in the crew: unlocked, and neither dismissed nor known by cards only.
bool ownsHero(const Call& call, const std::string& id);
/// The hero's portrait is a choosable avatar exactly while the hero is in the crew; to be called on every change of
/// that.
void updateHeroAvatar(Call& call, const std::string& id);

} // namespace tw::standin
