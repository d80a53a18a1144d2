#pragma once

#include "base/Record.h"

namespace tw {

class IHeroAbility;
class ILog;
class RandomWithChance;

/// One battle's ability objects, by name.
class HeroAbilityFactory final : public virtual Object {
public:
    static constexpr char LogTag[] = "HeroAbilityFactory";

    HeroAbilityFactory(Ptr<ILog> log, Ptr<RandomWithChance> rand);

    /// The object of that name, or of its substitute; substitutes do not chain. Nothing for an unknown name.
    Ptr<IHeroAbility> getAbility(const std::string& abilityName) const;
    List<std::string> names() const;

    /// The heroes keep their records, and the substitute works with their numbers. An empty `to` ends it.
    void addSubstitute(const std::string& from, const std::string& to);
    void removeSubstitute(const std::string& from) { _substitutes.erase(from); }

    /// Enters a class derived from `HeroAbility` into the catalogue. The name is given here, in the one list of the
    /// catalogue, since nothing of ours registers itself from a declaration on the class; the ability keeps it as the
    /// name it writes into its steps.
    template <class Ability>
    void add(const char* abilityName) {
        const Ptr<Ability> ability = make<Ability>();
        ability->enrol(abilityName, _log, _rand);
        _abilities.add(abilityName, ability);
    }

private:
    Ptr<ILog> _log;
    Ptr<RandomWithChance> _rand;
    StringMap<Ptr<IHeroAbility>> _abilities;
    StringMap<std::string> _substitutes;
};

// The catalogue: each stands at the end of the source file with its classes.
void addAttackAbilities(HeroAbilityFactory& factory);
void addSpecialAbilities(HeroAbilityFactory& factory);
void addBonusAbilities(HeroAbilityFactory& factory);
void addReactiveAbilities(HeroAbilityFactory& factory);

} // namespace tw
