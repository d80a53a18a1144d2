/*
 * Registers the enum values and record fields by name, and makes renamed copies of a sequence.
 */
#include "game/sequences/CutsceneSequence.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(CutsceneSequenceCategory, Action, Consequence, Selector, Neutral, Start, EndWin, EndWinLoop, EndLoss,
               EndLossLoop, PhaseEnd, PhaseEndBoss);
TW_STRUCT_FIELDS(CutsceneSequenceHero, heroRole, heroType);
TW_FIELDS(CutsceneSequence, name, heroes, heroFilters, sequenceType, category, arena, priority, isSkipable, isShooting,
          position, shots, specialName);

Ptr<CutsceneSequence> CutsceneSequence::copy(std::string copyName) const {
    const auto sequence = make<CutsceneSequence>(*this);
    sequence->name = std::move(copyName);
    // Copying the record copies only pointers, so without these replacements an edit to the copy's
    // filters or position would reach the original. Neither may be null.
    sequence->heroFilters =
        heroFilters.map([](const Ptr<SequenceFilterHero>& filter) { return make<SequenceFilterHero>(*filter); });
    sequence->position = make<Position3D>(position->toVector());
    return sequence;
}

} // namespace tw
