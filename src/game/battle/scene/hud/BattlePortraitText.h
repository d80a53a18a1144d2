#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Text;

/// The texts that rise over a portrait: damage and healing, a state, or the name of a special ability. Each showing
/// puts the block at the height `positionOffset`.
class BattlePortraitText : public Component {
    TW_CLASS(BattlePortraitText, Component);

    /// A number has begun to fade, or there was none to show.
    Event<> onHideStart;

    void showDamage(int baseDamage, int qteDamage, bool isCrit, bool isHeal, float positionOffset);
    /// The numbers' clips call this.
    void hideDamage() { onHideStart(); }
    void showSpecial(const std::string& specName, const std::string& specDescription, bool isActive,
                     float positionOffset);
    void showSpecialEnd();
    void showState(const std::string& state, bool isPoisonStun, float positionOffset);

private:
    void play(const char* trigger, float positionOffset);

    Ref<Text> damageText;
    Ref<Text> plusText;
    Ref<Text> qteText;
    Ref<Text> dmgText;
    Ref<Text> hpText;
    Ref<Text> critText;
    Ref<Text> specialName;
    Ref<Text> specialDescription;
    Ref<Text> stateDescription;
    Color damageColor;
    Color healColor;
    float damageSize = 0;
    float critSize = 0;
    Color dodgeBlockFreeAttackColor;
    Color poisonStunColor;
    Ref<Animator> _animator;
};

} // namespace tw
