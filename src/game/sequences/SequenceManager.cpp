/*
 * Filters a fixed list of sequences by a query whose criteria must all hold. The plain comparisons
 * in matches run first, and the cast is tested last: the heroes must fit into the sequence's
 * slots, and no hero filter may turn any of them away.
 */
#include "game/sequences/SequenceManager.h"

#include "base/Fields.h"

namespace tw {
namespace {

using Filters = List<Ptr<SequenceFilterHero>>;
using FilterType = SequenceFilterHero::FilterType;

bool suits(const CutsceneSequenceHero& slot, const HeroQuery& hero) {
    return (!hero.heroRole || hero.heroRole == slot.heroRole) &&
           (!hero.heroType || (static_cast<int>(*hero.heroType) & static_cast<int>(slot.heroType)) != 0);
}

/// First fit: an early hero may take the slot that a later one needed.
bool hasRoomFor(List<CutsceneSequenceHero> slots, const List<HeroQuery>& heroes) {
    // The slots are a copy, since each hero uses one up. Slots left over do no harm, but one hero
    // too many fails.
    for (const HeroQuery& hero : heroes) {
        const int index = slots.findIndex([&](const CutsceneSequenceHero& slot) { return suits(slot, hero); });
        if (index < 0) {
            return false;
        }
        slots.removeAt(index);
    }
    return true;
}

bool isExcluded(const Filters& filters, const HeroQuery& hero) {
    return filters.any([&](const Ptr<SequenceFilterHero>& filter) {
        // A hero without a role is hit by filters of every role, and a filter without a name bars
        // its whole role.
        return filter->filterType == FilterType::Exclude && (!hero.heroRole || hero.heroRole == filter->heroRole) &&
               (filter->heroName.empty() || filter->heroName == hero.heroName);
    });
}

bool isUninvited(const Filters& filters, const HeroQuery& hero) {
    const Filters invited = filters.filter([&](const Ptr<SequenceFilterHero>& filter) {
        return filter->filterType == FilterType::OnlyFor && !filter->heroName.empty() &&
               hero.heroRole == filter->heroRole;
    });
    // Names invited for one role are alternatives: with A and B invited, A passes and C does not.
    // A hero without a name passes.
    return !invited.empty() && !hero.heroName.empty() &&
           !invited.any([&](const Ptr<SequenceFilterHero>& filter) { return filter->heroName == hero.heroName; });
}

bool takes(const CutsceneSequence& sequence, const List<HeroQuery>& heroes) {
    return hasRoomFor(sequence.heroes, heroes) && !heroes.any([&](const HeroQuery& hero) {
        return isExcluded(sequence.heroFilters, hero) || isUninvited(sequence.heroFilters, hero);
    });
}

bool matches(const CutsceneSequence& sequence, const SequenceQuery& query) {
    // An absent list lets everything through, but a list that is present and empty matches no
    // sequence.
    return (!query.categories || query.categories->contains(sequence.category)) &&
           (!query.specialName || query.specialName == sequence.specialName) &&
           (!query.actions || query.actions->contains(sequence.sequenceType)) &&
           (sequence.arena == BattleArena::All || query.arena.empty() || query.arena == enumName(sequence.arena)) &&
           (!query.heroes || takes(sequence, *query.heroes));
}

} // namespace

List<Ptr<CutsceneSequence>> SequenceManager::selectSequences(const SequenceQuery& query) const {
    return _sequences.filter([&](const Ptr<CutsceneSequence>& sequence) { return matches(*sequence, query); });
}

} // namespace tw
