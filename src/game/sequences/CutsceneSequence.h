#pragma once

#include "game/data/BattleArena.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/sequences/SequenceShot.h"

namespace tw {

/// Where in a battle a sequence belongs.
enum class CutsceneSequenceCategory {
    Action,
    Consequence,
    Selector,
    Neutral,
    Start,
    EndWin,
    EndWinLoop,
    EndLoss,
    EndLossLoop,
    PhaseEnd,
    PhaseEndBoss,
};
TW_ENUM(CutsceneSequenceCategory);

/// A hero that a sequence has room for; `heroType` is a mask.
struct CutsceneSequenceHero {
    HeroRole heroRole = HeroRole::Attacker;
    HeroType heroType = HeroType::Universal;

    bool operator==(const CutsceneSequenceHero&) const = default;
};
TW_STRUCT(CutsceneSequenceHero);

/// The graph of shots that shows one step of a battle, and what it is chosen by.
struct CutsceneSequence : Record {
    /// It has its own slots, filters and position, and shares the shots.
    Ptr<CutsceneSequence> copy(std::string copyName) const;

    std::string name;
    List<CutsceneSequenceHero> heroes;
    List<Ptr<SequenceFilterHero>> heroFilters;
    SequenceType sequenceType = SequenceType::None;
    CutsceneSequenceCategory category = CutsceneSequenceCategory::Action;
    BattleArena arena = BattleArena::All;
    float priority = 0;
    /// Such a one ignores the battle's speed.
    bool isSkipable = false;
    bool isShooting = false;
    Ptr<Position3D> position = make<Position3D>();
    /// Those it may start with.
    List<Ptr<SequenceShot>> shots;
    /// Absent is not the empty name, which ordinary attacks ask for.
    std::optional<std::string> specialName;

    TW_RECORD(CutsceneSequence);
};

} // namespace tw
