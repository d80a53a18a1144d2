/*
 * Lists the value names of the hero enums without their numbers, which stand in the enum
 * declarations: `debug`, for one, is 101 in GOHeroRarity and not 5.
 */
#include "game/data/heroes/HeroEnums.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(GOHeroRarity, common, uncommon, rare, legendary, epic, debug);
TW_ENUM_VALUES(GOHeroFaction, tidewell, native, eng, spanish, skeleton, neutral, debug, undefined);
TW_ENUM_VALUES(GOHeroFactionWithRandom, tidewell, native, eng, spanish, skeleton, neutral, random);
TW_ENUM_VALUES(GOHeroStatus, none, open, available, recovery, on_duty, serve, in_love, bot_team);
TW_ENUM_VALUES(HeroSide, Player, Enemy);
TW_ENUM_VALUES(AbilityType, Active, Passive, Faction, Attack, FreeAttack);
TW_ENUM_VALUES(BuffType, Positive, Negative, Passive, Tactic, Modifier, Buff);
TW_ENUM_VALUES(BuffSubtype, Attack, Defend, Passive);
// `Universal` is 131071, the sum of all bits below `DoubleHandAxe`, and so includes the bit 65536,
// which has no name.
TW_ENUM_VALUES(HeroType, Unarmed, Ambidexter, Bowman, Pistolero, Rifleman, Spearman, Dartman, Swordsman, TwoHanded, Axe,
               Staff, TwoPistolMan, Shieldman, OneHandAxe, Hammer, Knife, Universal, DoubleHandAxe);

} // namespace tw
