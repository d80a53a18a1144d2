#pragma once

#include "base/Event.h"
#include "engine/ui/UiComponent.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/controls/animation/IStaminaRecovery.h"

namespace tw {

class Animator;
class CanvasGroup;
class HeroPortrait;
class HorizontalLightLayoutGroup;
class IGUITimer;
class IHeroesLibrary;
class IPlayerState;
class Image;
class Text;
struct PlayerHero;

/// The stamina row under a hero card: a mark for each battle, and over the portrait a countdown or the hero's status.
/// Attach the experience bar first:
///
///     instantiate(HeroPortraitStamina::loadTemplate(), card)->init(card);
class HeroPortraitStamina : public UiComponent, public IStaminaRecovery {
    TW_CLASS(HeroPortraitStamina, UiComponent);

    static constexpr char BlinkInState[] = "BlinkIn";
    static constexpr char BlinkOutState[] = "BlinkOut";
    static constexpr char PartActive[] = "Active";
    static constexpr float DefaultMargin = 4;

    static Ref<HeroPortraitStamina> loadTemplate();

    Event<const Ref<HeroPortraitStamina>&> onAfterInitialUpdate;

    Ref<HeroPortrait> portrait;
    /// A hero of the bot's crew shows its countdown instead of that status.
    bool ignoreBotStatus = false;

    Ptr<PlayerHero> hero() const;
    /// `flashLastPart` blinks the mark that the next battle will take.
    Ref<HeroPortraitStamina> init(const Ref<HeroPortrait>& target, bool flashLastPart = false,
                                  float margin = DefaultMargin);
    /// The card calls this each time it is filled.
    void update(bool heroNameChanged);
    void Clear() { _recovered = kNoValue; }
    /// Also sets the row up, the first time that it can.
    bool initialized();
    Ref<Animator> cycledStaminaPart() const;
    int toStaminaParts(int stamina) const;

    /// From 0 to 1, or -1 before the first value.
    float recovered() const { return _recovered; }
    void setRecovered(float share) override;
    void staminaFinished() override;

protected:
    void whenEnabled() override;
    /// A card that is resized keeps its marks within its own width.
    void whenRectChanged() override { fitMarks(); }

private:
    static constexpr float kNoValue = -1;

    int partCount() const;
    int filledCount() const;
    void setStaminaParts(int count);
    void fitMarks();
    void initialUpdate();
    void updateStatus();
    void showRecoveryGroup(float alpha);
    bool hasSettled() const;
    Routine updateWhenInitialized();
    Routine waitUntilSettled();

    Ref<Text> _recoveryText;
    Ref<CanvasGroup> _recoveryGroup;
    Ref<HorizontalLightLayoutGroup> _staminaContainer;
    Ref<Image> _staminaPartTemplate;
    Ref<Animator> _animator;

    LazyInjection<IGUITimer> _guiTimer;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IHeroesLibrary> _heroesLibrary;
    List<Ref<Animator>> _staminaParts;
    float _recovered = kNoValue;
    bool _flashLastPart = false;
    bool _initialUpdateDone = false;
    bool _isSettling = false;
};

} // namespace tw
