#include "game/sequences/SequenceShot.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/core/ioc/TheGame.h"

namespace tw {
namespace {

using Shots = List<Ptr<SequenceShot>>;

void walk(const Shots& shots, Shots& path, Shots& found) {
    for (const Ptr<SequenceShot>& shot : shots) {
        if (!shot || path.contains(shot)) {
            continue;
        }
        found.push_back(shot);
        path.push_back(shot);
        for (const auto& [socket, next] : shot->links) {
            walk(next, path, found);
        }
        path.pop_back();
    }
}

} // namespace

TW_FIELDS(SequenceShotHero, internalHeroName, heroName, heroRole);
TW_ENUM_VALUES(SequenceFilterHero::FilterType, OnlyFor, Exclude);
TW_FIELDS(SequenceFilterHero, filterType);
TW_FIELDS(SequenceShot, heroes, cutsceneHeroes, shotPath, playShot, reverse, position, useCutsceneHeroes, setDeadHeroes,
          isQTEScene, chance, isWinShot, isChanceSuccess);

SequenceShotHero::SequenceShotHero(std::string positionName)
    : internalHeroName(std::move(positionName)), heroRole(getUsualHeroRole(internalHeroName)) {}

HeroRole SequenceShotHero::getUsualHeroRole(std::string_view positionName) {
    return enumValues<HeroRole>().find(
        [&](HeroRole role) { return text::contains(text::toLower(positionName), text::toLower(enumName(role))); });
}

bool SequenceShotHero::isUsualRole() const {
    return enumValues<HeroRole>().any([&](HeroRole role) { return internalHeroName == text::toLower(enumName(role)); });
}

Ptr<SequenceShot> SequenceShot::copy() const {
    // The copy holds its own socket lists, of the same shot records: the importer links its copies only after making
    // them, so a list shared with the source would never be seen to grow.
    const auto shot = make<SequenceShot>(*this);
    shot->heroes = heroes.map([](const Ptr<SequenceShotHero>& hero) { return make<SequenceShotHero>(*hero); });
    shot->cutsceneHeroes.clear();
    // Seeded from the injected seeds rather than the clock's milliseconds, as every random source here is, so that a
    // test or a replay rolls alike.
    shot->isChanceSuccess =
        chance >= 1 || make<RandomWithChance>(service<IRandomSeeds>()->nextSeed())->isChanceSuccess(chance);
    return shot;
}

Shots reachableShots(const Shots& entries) {
    Shots path;
    Shots found;
    walk(entries, path, found);
    return found;
}

} // namespace tw
