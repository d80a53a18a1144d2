/*
 * Chooses one cutscene for a query and lists the cutscenes worth loading for a group of heroes.
 * All lookups go through one SequenceManager built from the set given at construction. Choosing
 * also depends on a memory of recent picks, which choose updates, so its answers depend on the
 * calls before; the two listing methods leave that memory alone.
 */
#include "game/battle/engine/controller/SequenceChooser.h"

#include "game/battle/engine/RandomWithChance.h"
#include "game/data/heroes/GOHero.h"

namespace tw {
namespace {

using enum SequenceType;
using Category = CutsceneSequenceCategory;

HeroQuery inRole(HeroRole role, const GOHero& hero) {
    return {role, hero.heroType, hero.HeroName};
}

} // namespace

SequenceChooser::SequenceChooser(const Sequences& set, Ptr<RandomWithChance> rnd)
    : _sequenceManager(make<SequenceManager>(set)), _rnd(std::move(rnd)) {}

Ptr<CutsceneSequence> SequenceChooser::choose(const SequenceQuery& query) {
    const Sequences candidates = _sequenceManager->selectSequences(query);
    if (candidates.empty()) {
        return nullptr;
    }
    Sequences fresh;
    for (const Ptr<CutsceneSequence>& candidate : candidates) {
        // Each removal uses up one remembered entry, and the candidate sits out this choice.
        // Suppose A and B both fit and A was just picked: the memory is A, A, so this choice drops
        // one A and takes B.
        if (!_oldSequences.remove(candidate)) {
            fresh.push_back(candidate);
        }
    }
    // Freshness comes before priority: a fresh sequence of low priority beats a recent one of high
    // priority. When every candidate is recent, all of them compete again, so a query with
    // candidates does not end empty-handed.
    const Sequences best = getMostPrioritiesSequences(fresh.empty() ? candidates : fresh);
    const Ptr<CutsceneSequence> chosen = best[_rnd->next(best.count())];
    // A sole candidate is not remembered, since there was nothing to vary. Otherwise the pick is
    // stored OldSequenceQueueDepth times, one entry for each choice it is to miss.
    if (candidates.count() > 1) {
        _oldSequences.insert(_oldSequences.end(), OldSequenceQueueDepth, chosen);
    }
    return chosen;
}

// Keeps every sequence that no other outranks, ties included: priorities 1, 3, 3 leave both with
// 3. A non-empty list gives a non-empty result, which choose relies on when it draws an index.
SequenceChooser::Sequences SequenceChooser::getMostPrioritiesSequences(const Sequences& candidates) {
    return candidates.filter([&](const Ptr<CutsceneSequence>& sequence) {
        return candidates.all(
            [&](const Ptr<CutsceneSequence>& other) { return other->priority <= sequence->priority; });
    });
}

// An empty list of actions or categories leaves that part of the query at its default and is not
// passed on as an empty list.
SequenceChooser::Sequences SequenceChooser::select(HeroQuery hero, List<SequenceType> actions,
                                                   List<Category> categories) const {
    SequenceQuery query;
    query.heroes = List<HeroQuery>{std::move(hero)};
    if (!actions.empty()) {
        query.actions = std::move(actions);
    }
    if (!categories.empty()) {
        query.categories = std::move(categories);
    }
    return _sequenceManager->selectSequences(query);
}

SequenceChooser::Sequences SequenceChooser::allSequences(const List<Ptr<GOHero>>& heroes) const {
    const List<SequenceType> playerActions{Hit, FreeAttack, Fatality, Dodge, Poison, PoisonDeath};
    const List<SequenceType> enemyActions{Defend,          DefendDeath,       FreeDefend,        StunDefend,
                                          DodgeDefend,     PoisonDefend,      SpecialDefend,     FatalityDefend,
                                          FreeDefendDeath, PoisonDefendDeath, SpecialDefendDeath};
    Sequences found;
    // Heroes of both sides are queried as attackers, and the side decides which action list
    // applies. Results are appended as found, so a sequence that suits two heroes can appear
    // twice.
    for (const Ptr<GOHero>& hero : heroes) {
        const HeroQuery attacker = inRole(HeroRole::Attacker, *hero);
        found.append(select(attacker, hero->Side == HeroSide::Player ? playerActions : enemyActions,
                            {Category::Action, Category::Consequence}));
        found.append(select(attacker, {Special, None},
                            {Category::EndWin, Category::EndLoss, Category::Start, Category::Selector}));
        found.append(select(inRole(HeroRole::Dead, *hero), {Special}, {Category::EndWinLoop, Category::EndLossLoop}));
    }
    return found;
}

SequenceChooser::Sequences SequenceChooser::mainSequences(const List<Ptr<GOHero>>& heroes) const {
    Sequences found;
    for (const Ptr<GOHero>& hero : heroes) {
        found.append(select(inRole(HeroRole::Attacker, *hero), {hero->Side == HeroSide::Player ? Hit : Defend}, {}));
    }
    // The selection scene is added once, for a Swordsman attacker, whoever is in the list; even an
    // empty list of heroes asks for it.
    found.append(select({HeroRole::Attacker, HeroType::Swordsman, {}}, {}, {Category::Selector}));
    return found;
}

} // namespace tw
