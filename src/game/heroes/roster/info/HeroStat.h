#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IGUIAnimation;
class Image;
class Slider;
class Sprite;
class Text;

/// One stat of a hero or an item ("GUI/Widgets/HeroStat"): its value, that value on a range, a faction bonus, and the
/// gain that a change would bring.
class HeroStat : public Component {
    TW_CLASS(HeroStat, Component);

    // The stats' names in text keys.
    static constexpr char WeightName[] = "Weight";
    static constexpr char DamageName[] = "BaseDamage";
    static constexpr char HealthName[] = "BaseMaxHealth";
    static constexpr char CritName[] = "BaseCritChance";
    static constexpr char InitiativeName[] = "BaseInitiative";

    /// 0.1 stands for 10 % either way.
    float dispersion = 0;
    /// 0.1 stands for +10 %.
    float factionPercent = 0;

    /// Without a sprite the icon stays the template's.
    void init(Color baseColor, Color factionColor, Color additionalColor, Color imageColor, const Ptr<Sprite>& sprite,
              bool isPercent);
    /// A tap then explains the stat of that name.
    void attachPopup(std::string statName);

    const Ref<Text>& value() const { return _value; }
    /// With the faction bonus, while that shows.
    float fullValue() const;

    void showStat(float value);
    /// Needs all three sliders.
    void showStat(float value, float minimum, float maximum);
    /// Writes the value as the range of its dispersion, if it has one.
    void showDispersion();
    /// Only a gain is written out.
    void showCompare(float next);
    void hideCompare();

    void showChange(float before, float after);
    /// Leaves the faction bonus hidden until the next `hideCompare`.
    void showChangeWithDispersion(float before, float after, float newDispersion);
    void stopAnimation();

private:
    void setShowFaction(bool show);
    void applyColor();
    void showAgain(bool withFaction);
    std::string gainText(float next) const;
    void count(float from, float to, Action<float> onChange, Action<> onComplete);
    void showTooltip();

    Ref<Image> _icon;
    Ref<Text> _value;
    Ref<Text> _valueAdditional;
    Ref<Image> _additionalArrow;
    Ref<Slider> _current;
    Ref<Slider> _additional;
    Ref<Slider> _faction;

    LazyInjection<IGUIAnimation> _guiAnimation;
    bool _isPercent = false;
    bool _showFaction = true;
    float _currentValue = 0;
    Color _baseColor = Color::white();
    Color _factionColor = Color::white();
    std::string _data;
    // Built on the first tap after `attachPopup`.
    std::optional<std::string> _tooltipTitle;
    std::optional<std::string> _tooltipDescription;
};

} // namespace tw
