#pragma once

#include "game/data/Position.h"
#include "game/data/heroes/BattleEnums.h"

namespace tw {

/// A place for a hero in a shot.
struct SequenceShotHero : Record {
    SequenceShotHero() = default;
    /// With the role that the position's name suggests.
    explicit SequenceShotHero(std::string positionName);

    static HeroRole getUsualHeroRole(std::string_view positionName);
    /// Whether the position is named after a role and nothing else.
    bool isUsualRole() const;

    /// The position in the shot's cutscene.
    std::string internalHeroName;
    /// A particular hero, or empty.
    std::string heroName;
    HeroRole heroRole = HeroRole::Attacker;

    TW_RECORD(SequenceShotHero);
};

/// Keeps a sequence for some heroes, or from them.
struct SequenceFilterHero : SequenceShotHero {
    enum class FilterType { OnlyFor, Exclude };

    FilterType filterType = FilterType::OnlyFor;

    TW_RECORD(SequenceFilterHero, SequenceShotHero);
};
TW_ENUM(SequenceFilterHero::FilterType);

/// A node of a sequence's graph: one cutscene, its cast, and what may follow it.
struct SequenceShot : Record {
    /// A copy with its own cast, whose chance is rolled anew.
    Ptr<SequenceShot> copy() const;

    List<Ptr<SequenceShotHero>> heroes;
    /// The content editor's.
    List<Ptr<SequenceShotHero>> cutsceneHeroes;
    /// By output socket.
    StringMap<List<Ptr<SequenceShot>>> links;
    /// Below "BattleScenes/Shots".
    std::string shotPath;
    /// Preferred in debug play.
    bool playShot = false;
    /// Turned round by 180 degrees.
    bool reverse = false;
    Ptr<Position3D> position = make<Position3D>();
    /// The stand-alone player casts the slots' own `heroName`s.
    bool useCutsceneHeroes = false;
    /// The dead may fill slots too.
    bool setDeadHeroes = false;

    bool isQTEScene = false;
    /// A fraction; `isChanceSuccess` is how it came out for this copy.
    float chance = 1;
    bool isChanceSuccess = true;
    /// Plays only when the battle picks it.
    bool isWinShot = false;

    TW_RECORD(SequenceShot);
};

using SequenceShotBase = SequenceShot;

/// The shots and all that can follow them, depth first, and once for each path. A link back to a shot on the same
/// path is not followed.
List<Ptr<SequenceShot>> reachableShots(const List<Ptr<SequenceShot>>& entries);

} // namespace tw
