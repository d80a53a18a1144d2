/*
 * Builds the whole catalogue of abilities on construction, then answers lookups by name, each
 * passed first through a table of substitutes that can change at any time.
 */
#include "game/battle/engine/abilities/HeroAbilityFactory.h"

#include "game/core/log/ILog.h"

namespace tw {

HeroAbilityFactory::HeroAbilityFactory(Ptr<ILog> log, Ptr<RandomWithChance> rand)
    : _log(std::move(log)), _rand(std::move(rand)) {
    _log->Log(LogTag, "Load abilities");
    // These calls come back through `add`, which hands out `_log` and `_rand`, so both must be set
    // by now.
    addAttackAbilities(*this);
    addSpecialAbilities(*this);
    addBonusAbilities(*this);
    addReactiveAbilities(*this);
    _log->Log(LogTag, "Abilities loaded");
}

Ptr<IHeroAbility> HeroAbilityFactory::getAbility(const std::string& abilityName) const {
    // With a→b and b→c entered, asking for a gives b.
    const std::string* substitute = _substitutes.find(abilityName);
    return _abilities.get(substitute ? *substitute : abilityName);
}

List<std::string> HeroAbilityFactory::names() const {
    return _abilities.keys();
}

void HeroAbilityFactory::addSubstitute(const std::string& from, const std::string& to) {
    if (to.empty()) {
        removeSubstitute(from);
    } else {
        _substitutes.set(from, to);
    }
}

} // namespace tw
