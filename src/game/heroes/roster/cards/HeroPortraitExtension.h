#pragma once

#include "engine/scene/Component.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/heroes/roster/cards/HeroPortraitSettings.h"

namespace tw {

class ButtonExtended;
class HeroPortrait;
class HeroPortraitExperience;
class HeroPortraitStamina;
class LayoutElement;

/// An item of a list of player heroes. It makes its own card and add-ons, so that its template is one node:
///
///     {size: [256, 352], HeroPortraitExtension: {portraitSize: Medium, showStamina: true}}
///
/// The add-ons hang below the card: leave 56 units for the experience bar and 40 for the stamina row.
class HeroPortraitExtension : public Component, public ICarouselItem<Ptr<PlayerHero>> {
    TW_CLASS(HeroPortraitExtension, Component);

    using CardHandler = Action<const Ref<HeroPortraitExtension>&>;

    bool showExperience = false;
    bool showGear = false;
    /// Also shows what could be equipped.
    bool showGearUpg = false;
    bool showStamina = false;
    bool noColorized = false;
    bool colorizeOnlyRecovery = false;
    HeroPortraitSize portraitSize = HeroPortraitSize::Small;
    /// When set, the card takes its preferred size.
    Ref<LayoutElement> layoutElement;
    bool ignoreTextStatus = false;
    float staminaMargin = 4;

    const std::string& id() const { return _id; }
    /// The experience that the hero lacked for its next level when it was bound.
    int expDiff() const { return _expDiff; }
    const Ref<HeroPortrait>& heroPortrait() const { return _heroPortrait; }

    void SetEnvironment(CardHandler onCardClick);
    void Init(const Ptr<PlayerHero>& hero) override;
    void Clear() override;
    virtual void ItemClick();

    void changeExpParams(float height);
    void animateExperience(int start, int end);

protected:
    /// Whether a tap on the card means anything. A card that nobody answers is shown for its looks: its button takes
    /// no press (the portrait's button only reacts while heard).
    virtual bool answersTaps() const { return bool(_onCardClick); }

    Ref<ButtonExtended> heroPortraitBtn;
    Ref<HeroPortraitExperience> _portraitExperience;
    Ref<HeroPortraitStamina> _portraitStamina;
    /// Called with the hero and the card's object at each binding.
    Action<const Ptr<PlayerHero>&, const Ref<SceneObject>&> _addUpgradeNotification;

private:
    void makeElements();
    void wireTaps();
    void attachAddOns();
    void applyTint();

    /// When empty, the add-ons' own templates.
    Ref<HeroPortraitExperience> _etalonExperienceTemplate;
    Ref<HeroPortraitStamina> _etalonStaminaTemplate;
    Ref<HeroPortrait> _heroPortrait;
    CardHandler _onCardClick;
    std::string _id;
    int _expDiff = 0;
};

} // namespace tw
