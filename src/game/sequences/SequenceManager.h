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
    /// A `BattleArena` by name; empty for any, as absent is.
    std::string arena;
    /// A name that a query may carry; the selection does not look at it, and the battle leaves it unset.
    std::optional<std::string> sequenceSubName;
};

/// Holds one set of sequences and finds those that suit a moment of a battle. It holds the set's own list, which
/// nothing changes after the import, so the value is the same list; and it logs nothing, so it takes no log.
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
