#pragma once

#include "game/sequences/CutsceneSequence.h"

namespace tw {

/// In both queries, what is absent does not constrain.
struct HeroQuery {
    std::optional<HeroRole> heroRole;
    std::optional<HeroType> heroType;
    std::string heroName;
};

struct SequenceQuery {
    std::optional<List<HeroQuery>> heroes;
    std::optional<std::string> specialName;
    std::optional<List<SequenceType>> actions;
    std::optional<List<CutsceneSequenceCategory>> categories;
    /// A `BattleArena` by name; empty for any.
    std::string arena;
};

/// Holds one set of sequences and finds those that suit a moment of a battle.
class SequenceManager final : public virtual Object {
public:
    explicit SequenceManager(List<Ptr<CutsceneSequence>> sequences) : _sequences(std::move(sequences)) {}

    const List<Ptr<CutsceneSequence>>& getAllSequences() const { return _sequences; }
    /// In the set's order.
    List<Ptr<CutsceneSequence>> selectSequences(const SequenceQuery& query) const;

private:
    List<Ptr<CutsceneSequence>> _sequences;
};

} // namespace tw
