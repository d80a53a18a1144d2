#pragma once

#include "game/sequences/SequenceManager.h"

namespace tw {

class RandomWithChance;
struct GOHero;

/// Picks the cutscene for a step from one set: of those that fit and were not just seen, one of the highest priority.
class SequenceChooser final : public virtual Object {
public:
    using Sequences = List<Ptr<CutsceneSequence>>;

    /// A sequence sits out so many of the choices in which it is a candidate.
    static constexpr int OldSequenceQueueDepth = 2;

    SequenceChooser(const Sequences& set, Ptr<RandomWithChance> rnd);

    /// Nothing when none fits.
    Ptr<CutsceneSequence> choose(const SequenceQuery& query);
    static Sequences getMostPrioritiesSequences(const Sequences& candidates);

    // Worth loading before these heroes fight: all that they may need, or only their ordinary attacks.
    Sequences allSequences(const List<Ptr<GOHero>>& heroes) const;
    Sequences mainSequences(const List<Ptr<GOHero>>& heroes) const;

private:
    Sequences select(HeroQuery hero, List<SequenceType> actions, List<CutsceneSequenceCategory> categories) const;

    Ptr<SequenceManager> _sequenceManager;
    Ptr<RandomWithChance> _rnd;
    Sequences _oldSequences;
};

} // namespace tw
