#pragma once

#include <optional>

#include "base/Record.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Sprite;
class Text;
struct GOHero;
struct GOHeroAbility;

/// A hero's figures with the bonuses of a faction event. The fields are named like the hero's, whose place they take
/// in the descriptions of abilities.
struct GOHeroWrapper : Record {
    GOHeroWrapper() = default;
    GOHeroWrapper(const GOHero& hero, float damageBuff, float healthBuff, float critChanceBuff);

    float BaseDamage = 0;
    float BaseMaxHealth = 0;
    float BaseCritChance = 0;
    TW_RECORD(GOHeroWrapper);
};

// The battle rules have a HeroAbility of their own.
namespace widgets {

/// One ability of a hero ("GUI/Widgets/HeroAbility"), which a tap explains. On any other object it is the tooltip
/// alone.
class HeroAbility : public Component {
    TW_CLASS(HeroAbility, Component);

    /// The description's placeholders are filled from the wrapper, the hero and the ability, of which the first two
    /// may be missing.
    static std::string describe(const Ptr<GOHeroAbility>& ability, const Ptr<GOHero>& hero = nullptr,
                                const Ptr<GOHeroWrapper>& wrapper = nullptr);

    void showAbility(const Ptr<Sprite>& sprite, const std::string& abilityName, Color abilityTextColor, bool extraIcon);
    void attachPopup(Ptr<GOHeroAbility> ability, Ptr<GOHero> hero = nullptr, Ptr<GOHeroWrapper> wrapper = nullptr);

private:
    void showTooltip();

    Ref<Text> _name;
    Ref<Image> _icon;
    Ref<SceneObject> _subIcon;

    Ptr<GOHeroAbility> _ability;
    // Built on the first tap after `attachPopup`.
    std::optional<std::string> _tooltipTitle;
    std::optional<std::string> _tooltipDescription;
    Ptr<GOHero> _hero;
    Ptr<GOHeroWrapper> _wrapper;
};

} // namespace widgets

} // namespace tw
