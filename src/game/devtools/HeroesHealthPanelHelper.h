#pragma once

#include "engine/scene/Component.h"

namespace tw {

class HeroesHealthPanel;

/// A demonstration of the battle portraits panel on its own object, outside any battle: three portraits, a re-order,
/// two hits and the order back again, a step every two seconds. Portrait and layout work is seen without a fight.
class HeroesHealthPanelHelper : public Component {
    TW_CLASS(HeroesHealthPanelHelper, Component);

    static constexpr float StepSeconds = 2;

    void createPortraits();

    /// The heroes whose pictures the portraits show: the player's, and two enemies. They are heroes of our own
    /// catalogue, and the specials are named as the battle engine keys them ("strong_attack", "stun").
    std::string playerHero = "marlow";
    std::string enemyHero = "smuggler";
    std::string thirdHero = "lookout";

protected:
    void whenStarted() override;

private:
    Routine playTurns();
    void arrange(std::initializer_list<int> heroIds);
    void hit(int heroId, float baseDamage, float modDamage, float healthLeft);

    Ref<HeroesHealthPanel> _healthPanel;
    Routine _turns;
};

} // namespace tw
