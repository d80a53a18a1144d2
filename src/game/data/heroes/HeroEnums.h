#pragma once

// The hero vocabulary of the whole game. The value names are also the names in JSON and in text keys.

#include "base/Record.h"

namespace tw {

enum class GOHeroRarity { common, uncommon, rare, legendary, epic, debug = 101 };
TW_ENUM(GOHeroRarity);

enum class GOHeroFaction { tidewell, native, eng, spanish, skeleton, neutral, debug = 101, undefined = 102 };
TW_ENUM(GOHeroFaction);

/// The faction of an event, which may be left to chance.
enum class GOHeroFactionWithRandom { tidewell, native, eng, spanish, skeleton, neutral, random };
TW_ENUM(GOHeroFactionWithRandom);

enum class GOHeroStatus { none = -1, open, available, recovery, on_duty, serve, in_love, bot_team };
TW_ENUM(GOHeroStatus);

enum class HeroSide { Player, Enemy };
TW_ENUM(HeroSide);

enum class AbilityType { Active, Passive, Faction, Attack, FreeAttack };
TW_ENUM(AbilityType);

enum class BuffType { Positive, Negative, Passive, Tactic, Modifier, Buff };
TW_ENUM(BuffType);

enum class BuffSubtype { Attack, Defend, Passive };
TW_ENUM(BuffSubtype);

/// The weapon kind, as bits. `Universal` covers every kind but `DoubleHandAxe`.
enum class HeroType {
    Unarmed = 1,
    Ambidexter = 2,
    Bowman = 4,
    Pistolero = 8,
    Rifleman = 16,
    Spearman = 32,
    Dartman = 64,
    Swordsman = 128,
    TwoHanded = 256,
    Axe = 512,
    Staff = 1024,
    TwoPistolMan = 2048,
    Shieldman = 4096,
    OneHandAxe = 8192,
    Hammer = 16384,
    Knife = 32768,
    Universal = 131071,
    DoubleHandAxe = 131072
};
TW_ENUM(HeroType);

} // namespace tw
